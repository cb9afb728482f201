#ifndef GAME_DIALOGS_DIALOGLOOK_H
#define GAME_DIALOGS_DIALOGLOOK_H

#include <interface/GraphicsDefs.h>
#include <interface/Rect.h>

// What the game's dialogs share of their look.
const rgb_color kDialogGrey = {222, 222, 222, 255};
const rgb_color kDialogWhite = {255, 255, 255, 255};
const rgb_color kDialogRed = {255, 0, 0, 255};
const rgb_color kDialogBlack = {0, 0, 0, 255};
// Behind the row of a list that is selected.
const rgb_color kDialogSelection = {64, 64, 96, 255};

// Dialogs open 50 pixels right of and below the game window's frame origin.
const float kDialogOffset = 50;

// A window frame of width × height pixels at a top-left corner.
inline BRect DialogFrame(BPoint topLeft, float width, float height)
{
	return BRect(topLeft.x, topLeft.y, topLeft.x + width - 1, topLeft.y + height - 1);
}

#endif
