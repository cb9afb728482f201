/*
 * Shows a scrolling, read-only text in its own window. The words are read from a resource in the
 * program's executable each time a window is made; when they can't be had, HelpText returns an
 * empty string and the window shows a short notice instead.
 */
#include "editor/MazeHelpWindow.h"

#include "base/GameFonts.h"
#include "dialogs/DialogLook.h"

#include <app/AppInfo.h>
#include <app/Application.h>
#include <interface/ScrollBar.h>
#include <interface/ScrollView.h>
#include <interface/TextView.h>
#include <storage/File.h>
#include <storage/Resources.h>

#include <string>

namespace {

const float kWidth = 520;
const float kHeight = 460;

std::string HelpText()
{
	app_info info;
	if (be_app == nullptr || be_app->GetAppInfo(&info) != B_OK)
		return {};
	BFile file(&info.ref, B_READ_ONLY);
	BResources resources(&file);
	size_t size = 0;
	const void* data = resources.LoadResource('TEXT', MazeHelpWindow::kHelpResource, &size);
	// The data belongs to resources and goes with it on return, so it is copied; size is passed
	// because the bytes need not end in a zero.
	return data != nullptr ? std::string(static_cast<const char*>(data), size)
						   : std::string();
}

}  // namespace

MazeHelpWindow::MazeHelpWindow(BPoint topLeft)
	: BWindow(DialogFrame(topLeft, kWidth, kHeight), "Maze Editor Help", B_TITLED_WINDOW,
		B_NOT_ZOOMABLE)
{
	BRect frame = Bounds();
	frame.right -= B_V_SCROLL_BAR_WIDTH;
	BRect textRect = frame.OffsetToCopy(0, 0).InsetByCopy(8, 8);
	BTextView* text = new BTextView(frame, "MazeHelpText", textRect, &RomanFont, nullptr,
		B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
	text->SetFontSize(12);
	text->SetWordWrap(true);
	text->MakeEditable(false);
	const std::string help = HelpText();
	text->SetText(
		help.empty() ? "The help text is missing from this program." : help.c_str());
	AddChild(new BScrollView("MazeHelpScroll", text, B_FOLLOW_ALL_SIDES, 0, false, true,
		B_NO_BORDER));
}
