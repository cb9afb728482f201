#ifndef PLATFORM_GRAPHICS_GRAPHICSDEFS_H
#define PLATFORM_GRAPHICS_GRAPHICSDEFS_H

#include <cstdint>

// Colours, colour spaces and the fixed system palette of 8-bit bitmaps.

struct rgb_color {
	uint8_t red;
	uint8_t green;
	uint8_t blue;
	uint8_t alpha;
};

enum color_space {
	B_NO_COLOR_SPACE = 0,
	B_CMAP8 = 0x0004,
	B_RGB32 = 0x0008,
	B_RGBA32 = 0x2008,
	B_RGB32_BIG = 0x1008,
	B_COLOR_8_BIT = B_CMAP8,
	B_RGB_32_BIT = B_RGB32
};

// Index of the transparent pixel in B_CMAP8 bitmaps.
constexpr uint8_t B_TRANSPARENT_8_BIT = 0xFF;
constexpr rgb_color B_TRANSPARENT_32_BIT = {0x77, 0x74, 0x77, 0x00};

// The system colour map: 256 colours and, for every 15-bit colour
// (5 bits each of red, green, blue, red highest), the nearest index.
struct color_map {
	int32_t id;
	rgb_color color_list[256];
	uint8_t inversion_table[32768];
};

// The palette, made once: indices 0-215 are the 6 x 6 x 6 colour cube
// (index = 36 r + 6 g + b over the levels 0, 51, 102, 153, 204, 255, so 0 is
// black), 216-254 a ramp of greys between black and white, and 255 the
// transparent index. The inversion table never answers 255 nor 0x3F, the two
// indices that sprite sheets reserve for transparency.
const color_map* system_colors();

// Nearest palette index of a colour, never 0xFF nor 0x3F.
uint8_t index_for_color(uint8_t red, uint8_t green, uint8_t blue);

#endif
