#ifndef GAME_DIALOGS_DIALOGBUTTONS_H
#define GAME_DIALOGS_DIALOGBUTTONS_H

#include <interface/Rect.h>
#include <support/SupportDefs.h>

class BView;
class BWindow;

// The grey background view filling a dialog, named as the dialog names it.
BView* AddDialogBackground(BWindow* window, const char* name);

// "Okay" (the default button, closing the window) in the lower right corner
// and "Cancel" (sending cancelWhat) to its left; returns Okay's frame.
BRect AddOkayAndCancel(BWindow* window, BView* parent, uint32 cancelWhat);

#endif
