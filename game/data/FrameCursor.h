#ifndef GAME_DATA_FRAMECURSOR_H
#define GAME_DATA_FRAMECURSOR_H

#include <cstdint>

// Where the next frame of a master sheet starts. Frames of a set lie side by
// side from x = 0; once the cursor reaches the sheet's right edge (its bounds'
// right, compared as a float) it wraps to x = 0 one frame height lower. The
// game's frame cutter and the content tool that paints the sheets both walk
// the sheet with this one routine, so a frame is painted where it is cut.
inline void AdvanceFrameCursor(int32_t* x, int32_t* y, int32_t width, int32_t height,
	float sheetRight)
{
	*x += width;
	if (float(*x) >= sheetRight) {
		*x = 0;
		*y += height;
	}
}

#endif
