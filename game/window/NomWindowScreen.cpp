// The game window on the whole screen or in its own window.
#include "window/NomWindow.h"

#include "base/FullScreenSetting.h"

#include <app/Message.h>
#include <interface/InterfaceDefs.h>

#include <cstdio>


bool NomWindow::IsFullScreenKey(BMessage* message)
{
	// A held key toggles once, not at the keyboard's repeat rate.
	if (message->HasInt32("be:key_repeat"))
		return false;
	int32 key = 0;
	int8 byte = 0;
	int32 modifierKeys = 0;
	message->FindInt32("key", &key);
	message->FindInt8("byte", &byte);
	message->FindInt32("modifiers", &modifierKeys);
	if (byte == B_FUNCTION_KEY)
		return key == B_F11_KEY;
	// Return with the command key (Alt), or with Control, which works as it.
	return byte == B_ENTER && (modifierKeys & (B_COMMAND_KEY | B_CONTROL_KEY)) != 0;
}


void NomWindow::ToggleFullScreen()
{
	SetFullScreen(!IsFullScreen());
	if (WriteFullScreenSetting(IsFullScreen()) != B_OK)
		fprintf(stderr, "Could not write the screen setting.\n");
}
