// The game window on the whole screen or in its own window.
#include "window/NomWindow.h"

#include "app/FullScreenSetting.h"

#include <app/Message.h>
#include <interface/InterfaceDefs.h>

#include <cstdio>


bool
NomWindow::IsFullScreenKey(BMessage* message)
{
	// A held key toggles once, not at the keyboard's repeat rate.
	int32 key = 0;
	int8 byte = 0;
	return message->FindInt32("key", &key) == B_OK && key == B_F11_KEY
		&& message->FindInt8("byte", &byte) == B_OK && byte == B_FUNCTION_KEY
		&& !message->HasInt32("be:key_repeat");
}


void
NomWindow::ToggleFullScreen()
{
	SetFullScreen(!IsFullScreen());
	if (WriteFullScreenSetting(IsFullScreen()) != B_OK)
		fprintf(stderr, "Could not write the screen setting.\n");
}
