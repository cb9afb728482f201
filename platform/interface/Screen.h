/*
 * Declares a stateless handle for the screen: however it is constructed, it describes the same
 * one, so it is cheap to make on the spot.
 */
#ifndef PLATFORM_INTERFACE_SCREEN_H
#define PLATFORM_INTERFACE_SCREEN_H

#include <support/SupportDefs.h>
#include <interface/GraphicsDefs.h>
#include <interface/Rect.h>

class BWindow;

// A type of its own, so that a bare int32 doesn't convert to a screen id by itself.
struct screen_id {
	int32 id;
};

constexpr screen_id B_MAIN_SCREEN_ID = {0};

// The desktop's screen as the display server reports it.
class BScreen {
public:
	explicit BScreen(screen_id id = B_MAIN_SCREEN_ID);
	explicit BScreen(BWindow* window);

	bool IsValid() const;
	status_t SetToNext();
	screen_id ID() const;

	color_space ColorSpace() const;
	BRect Frame() const;
	const color_map* ColorMap() const;
	uint8 IndexForColor(rgb_color color) const;
	uint8 IndexForColor(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255) const;
	rgb_color ColorForIndex(uint8 index) const;
};

#endif
