#ifndef GAME_BASE_SCREENLAYOUT_H
#define GAME_BASE_SCREENLAYOUT_H

#include <interface/Rect.h>
#include <support/SupportDefs.h>

// The display geometry, fixed once at start-up from the screen's width.
// The maze is 20 x 15 square cells centred in the content area.
struct ScreenLayout {
	bool bigGraphics;
	int32 contentWidth;
	int32 contentHeight;
	int16 cellSize;
	int16 step;			 // pixels a sprite moves per step
	int16 spriteMargin;	 // width of a saved sprite background, in 32-bit words
	BRect playfield;	 // right and bottom lie one past the last pixel

	// The big layout (800 x 600, 36-pixel cells) on screens wider than 800
	// pixels, else the normal one (640 x 480, 28-pixel cells).
	static ScreenLayout ForScreenWidth(int32 screenWidth);
};

// Chosen by the application's thread at start-up, before any window; read-only
// after, by any thread.
extern ScreenLayout gLayout;

#endif
