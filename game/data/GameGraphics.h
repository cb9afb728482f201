#ifndef GAME_DATA_GAMEGRAPHICS_H
#define GAME_DATA_GAMEGRAPHICS_H

#include <support/SupportDefs.h>

class BitmapGrabber;
class NomBitmap;
class SpriteFrames;

// Identifiers of the frame sets cut from the master sheet.
enum {
	FRAMES_GHOST_0 = 1000,
	FRAMES_GHOST_1 = 1100,
	FRAMES_GHOST_2 = 1200,
	FRAMES_GHOST_3 = 1300,
	FRAMES_FRUIT_0 = 10000,
	FRAMES_FRUIT_1 = 11000,
	FRAMES_FRUIT_2 = 12000,
	FRAMES_FRUIT_3 = 13000,
	FRAMES_POINTS = 128,
	FRAMES_EYES = 2000,
	FRAMES_NOM = 3000,
	FRAMES_MAZE_TILES = 4000,  // cell code k is drawn with frame k - 1
	FRAMES_DIGITS = 5000	   // 0-9 the digits, 10 the blank
};

const int32 kDigitGlyphsId = FRAMES_DIGITS;
const int32 kFrameSetCount = 13;

// The game's graphics, made while the game window is built and kept until the
// process ends: the master sheet's grabber (start-up), the 13 frame sets in
// cutting order, and the background world. All are set by the application's
// thread before the window shows; then only the thread that holds the
// window's lock reads them and draws into the background world.
extern BitmapGrabber* gGraphicsSource;
extern SpriteFrames* gFrameSets[kFrameSetCount];
extern NomBitmap* gBackgroundWorld;

// The frame set of that identifier, or null when it is unknown or its cutting
// failed.
SpriteFrames* FindFrameSet(int32 identifier);
// Keeps the set under its identifier, deleting the one it replaces; a set of
// an unknown identifier is deleted.
void SetFrameSet(int32 identifier, SpriteFrames* frames);

// Each reports its failures through ReportFatal as the game window,
// "NomWindow $ ...", and returns false.
bool LoadXSheets();
void GrabSheets(BitmapGrabber* masterSheet, int16 cellSize);
bool CreateBackgroundWorld(int32 contentWidth, int32 contentHeight);

#endif
