/*
 * Shows help pages, stored as text resources, one at a time. The constructor places the buttons
 * and the title, gives the text the space between them, and loads the first page. The buttons send
 * messages to this window, which steps the page number and has ShowPage load the title and text
 * again.
 */
#include "dialogs/NomAboutWindow.h"

#include "base/GameFonts.h"
#include "base/GameMessages.h"
#include "dialogs/DialogLook.h"
#include "dialogs/StringControl.h"

#include <app/Message.h>
#include <interface/StringView.h>
#include <interface/TextView.h>
#include <storage/File.h>
#include <storage/Resources.h>

namespace {

const type_code kHelpPageType = 'TEXT';
// Page numbers count from 0, so page 3 is resource 131.
const int32 kFirstHelpPage = 128;
const float kMargin = 16;

float LineHeight(const BFont& font)
{
	font_height height;
	font.GetHeight(&height);
	return height.ascent + height.descent + height.leading;
}

// The control is made at the origin; the constructor moves it once its final size is known.
StringControl* MakePageButton(const char* label, uint32 what, const BFont& font)
{
	float height = LineHeight(font);
	StringControl* control = new StringControl(BRect(0, 0, font.StringWidth(label), height),
		label, label, new BMessage(what), &kDialogRed, &kDialogWhite, &font,
		B_FOLLOW_LEFT | B_FOLLOW_BOTTOM, B_WILL_DRAW | B_NAVIGABLE);
	return control;
}

}  // namespace

// firstPage counts from 0 and is not checked against pageCount.
NomAboutWindow::NomAboutWindow(BPoint topLeft, int16 firstPage, int16 pageCount,
	const char* resourceFile, BMessenger owner)
	: BWindow(DialogFrame(topLeft, 500, 425), "About Nomly Deluxe", B_TITLED_WINDOW,
		B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
	  fPage(firstPage),
	  fPageCount(pageCount),
	  fResourceFile(resourceFile),
	  fOwner(owner),
	  fTitle(nullptr),
	  fText(nullptr)
{
	BRect bounds = Bounds();
	BView* main = new BView(bounds, "About_MainView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
	main->SetViewColor(kDialogBlack);
	main->SetLowColor(kDialogBlack);
	main->SetHighColor(kDialogWhite);
	AddChild(main);

	BFont buttonFont(BoldFont);
	buttonFont.SetSize(20);
	StringControl* next = MakePageButton("Next", MSG_NEXT_HELP_PAGE, buttonFont);
	StringControl* previous = MakePageButton("Previous", MSG_PREVIOUS_HELP_PAGE, buttonFont);
	main->AddChild(next);
	main->AddChild(previous);
	next->SetTarget(this);
	previous->SetTarget(this);
	// The sizes must be final before the frames are read below: both buttons are placed by their
	// size, and the text ends above Next.
	next->ResizeToPreferred();
	previous->ResizeToPreferred();
	BRect nextFrame = next->Frame();
	// The window's bounds end at 499, so a Next button of width 50 starts at 433 and ends at 483,
	// 16 from the edge.
	next->MoveTo(bounds.right - kMargin - nextFrame.Width(),
		bounds.bottom - kMargin - nextFrame.Height());
	previous->MoveTo(kMargin, bounds.bottom - kMargin - previous->Frame().Height());

	BFont titleFont(BoldFont);
	titleFont.SetSize(32);
	// A BRect includes both its edges, hence the -1: a line height of 38 gives rows 16 to 53.
	float titleBottom = kMargin + LineHeight(titleFont) - 1;
	fTitle = new BStringView(BRect(kMargin, kMargin, bounds.right - kMargin, titleBottom),
		"Title", "Help");
	fTitle->SetFont(&titleFont);
	fTitle->SetAlignment(B_ALIGN_CENTER);
	fTitle->SetViewColor(kDialogBlack);
	fTitle->SetLowColor(kDialogBlack);
	fTitle->SetHighColor(kDialogWhite);
	main->AddChild(fTitle);

	BFont textFont(BoldFont);
	textFont.SetSize(12);
	BRect textFrame(kMargin, titleBottom + 8, bounds.right - kMargin,
		next->Frame().top - 8);
	// The text rectangle is in the text view's own coordinates, so it starts at 0, 0.
	BRect textRect = textFrame.OffsetToCopy(0, 0);
	rgb_color white = kDialogWhite;
	fText = new BTextView(textFrame, "HelpText", textRect, &textFont, &white,
		B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
	fText->SetViewColor(kDialogBlack);
	fText->SetLowColor(kDialogBlack);
	fText->SetAlignment(B_ALIGN_CENTER);
	fText->SetWordWrap(true);
	fText->MakeSelectable(false);
	fText->MakeEditable(false);
	main->AddChild(fText);

	ShowPage();
}

// Wraps past the end: of 5 pages, 2 leads to 3 and 4 leads to 0.
int16 NomAboutWindow::NextPage(int16 page, int16 count)
{
	page++;
	return page < count ? page : 0;
}

// Wraps the other way: of 5 pages, 0 leads to 4. The count must be at least 1, or the result is
// negative.
int16 NomAboutWindow::PreviousPage(int16 page, int16 count)
{
	page--;
	return page >= 0 ? page : int16(count - 1);
}

void NomAboutWindow::ShowPage()
{
	BFile file(fResourceFile.Path(), B_READ_ONLY);
	BResources resources(&file);
	size_t size;
	const char* name;
	// Both lookups come before either view is changed, so a page that cannot be loaded leaves the
	// previous title and text together on screen, though fPage has already moved on.
	if (!resources.GetResourceInfo(kHelpPageType, kFirstHelpPage + fPage, &name, &size))
		return;
	const void* data = resources.LoadResource(kHelpPageType, kFirstHelpPage + fPage, &size);
	if (data == nullptr)
		return;
	fTitle->SetText(name);
	// The name and data belong to the local BResources, and the views keep copies of their own.
	// The length is passed because resource data need not end in a terminator.
	fText->SetText(static_cast<const char*>(data), int32(size));
}

void NomAboutWindow::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case MSG_NEXT_HELP_PAGE:
			fPage = NextPage(fPage, fPageCount);
			ShowPage();
			break;
		case MSG_PREVIOUS_HELP_PAGE:
			fPage = PreviousPage(fPage, fPageCount);
			ShowPage();
			break;
		default:
			BWindow::MessageReceived(message);
	}
}

bool NomAboutWindow::QuitRequested()
{
	// Sent before returning true, which lets the window quit and delete itself; the owner may read
	// the message after the window is gone.
	fOwner.SendMessage(MSG_ABOUT_CLOSED);
	return true;
}
