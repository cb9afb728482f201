/*
 * Builds what dialogs have in common: a grey view filling the window, and a pair of buttons placed
 * from the lower right corner of a parent view.
 */
#include "dialogs/DialogButtons.h"

#include "base/GameFonts.h"
#include "dialogs/DialogLook.h"

#include <app/Message.h>
#include <interface/Button.h>
#include <interface/Window.h>

namespace {

const float kMargin = 16;
const float kButtonWidth = 70;
const float kButtonHeight = 24;

BButton* MakeButton(BRect frame, const char* label, uint32 what)
{
	BButton* button = new BButton(frame, label, label, new BMessage(what));
	button->SetFont(&RomanFont);
	button->SetFontSize(10);
	return button;
}

}  // namespace

BView* AddDialogBackground(BWindow* window, const char* name)
{
	BView* main = new BView(window->Bounds(), name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
	main->SetViewColor(kDialogGrey);
	// Text edges blend into the low colour, so it matches the view colour.
	main->SetLowColor(kDialogGrey);
	window->AddChild(main);
	return main;
}

BRect AddOkayAndCancel(BWindow* window, BView* parent, uint32 cancelWhat)
{
	BRect bounds = parent->Bounds();
	// In a parent with right 299 and bottom 199, Okay spans 213 to 283 across and 159 to 183 down;
	// Cancel, moved 86 left, spans 127 to 197.
	BRect okay(bounds.right - kMargin - kButtonWidth, bounds.bottom - kMargin - kButtonHeight,
		bounds.right - kMargin, bounds.bottom - kMargin);
	BRect cancel = okay;
	cancel.OffsetBy(-(kButtonWidth + kMargin), 0);
	BButton* okayButton = MakeButton(okay, "Okay", B_QUIT_REQUESTED);
	parent->AddChild(MakeButton(cancel, "Cancel", cancelWhat));
	parent->AddChild(okayButton);
	window->SetDefaultButton(okayButton);
	return okay;
}
