#ifndef GAME_DATA_XSHEET_H
#define GAME_DATA_XSHEET_H

#include <support/SupportDefs.h>

class BDataIO;

// Kinds of frames a sheet shows; the same codes name the sprite kinds.
enum {
	SHEET_KIND_POINTS = 'pntb',
	SHEET_KIND_FRUIT = 'frub',
	SHEET_KIND_GHOST = 'ghsb',
	SHEET_KIND_EYES = 'eyeb',
	SHEET_KIND_NOM = 'nomb'
};

// One step of an animation sheet: a frame of the main set and one drawn over
// it; a negative index draws nothing for that layer.
struct XSheetStep {
	int16 mainFrame;
	int16 imposeFrame;
};

// An animation sheet, "Nom Anim/XSheet <128 + index>": which frames a sprite
// shows, step by step, and how many steps a second.
struct XSheet {
	uint32 mainKind;
	uint32 imposeKind;	// 0 when nothing is drawn over the main frame
	int32 mainId;		// frame set of 'frub' and 'ghsb' sheets
	int16 unused1;
	int32 imposeId;
	int16 unused2;
	int16 unused3;
	int16 unused4;
	int16 rate;	 // steps per second, always positive
	int16 stepCount;
	XSheetStep* steps;

	~XSheet() { delete[] steps; }

	// Microseconds one step is shown.
	bigtime_t StepDuration() const { return 1000000 / rate; }
};

const int32 kXSheetCount = 74;
const int32 kFirstXSheetNumber = 128;

// The sheets, entry i read from the file numbered 128 + i. Read in by the
// application's thread while the game window is built; read-only after.
extern XSheet* gXSheets[kXSheetCount];

// Reads one sheet file into entry index of the table (replacing what was
// there). False on a short file, a rate that is not positive, a negative
// step count or no memory.
bool ReadXSheet(BDataIO& file, int32 index);

#endif
