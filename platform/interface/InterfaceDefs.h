#ifndef PLATFORM_INTERFACE_INTERFACEDEFS_H
#define PLATFORM_INTERFACE_INTERFACEDEFS_H

#include <support/SupportDefs.h>
#include <interface/GraphicsDefs.h>
// The key, modifier and button codes live below, where the display server reads them.
#include <graphics/InputDefs.h>

// The keyboard's state: bit (7 - k % 8) of key_states[k / 8] is set while
// the key with raw number k is down.
struct key_info {
	uint32 modifiers;
	uint8 key_states[16];
};

status_t get_key_info(key_info* info);

// The "be:opcode" of a B_INPUT_METHOD_EVENT.
enum {
	B_INPUT_METHOD_STARTED = 0,
	B_INPUT_METHOD_STOPPED = 1,
	B_INPUT_METHOD_CHANGED = 2
};
uint32 modifiers();

// Game controllers, this platform's addition: every controller plugged in,
// folded together. The d-pad and the left stick (past a dead zone) give the
// four directions. Windows get B_CONTROLLER_PRESSED when a button goes down.
struct controller_info {
	uint32 buttons;	 // controller_button bits held on any controller
	int32 count;	 // controllers plugged in
};

// As get_key_info: while none of the program's windows is active, nothing
// is held.
status_t get_controller_info(controller_info* info);

// A short warning sound. Headless runs count them instead (see platform/testing).
status_t beep();

enum alignment {
	B_ALIGN_LEFT,
	B_ALIGN_RIGHT,
	B_ALIGN_CENTER
};

enum border_style {
	B_PLAIN_BORDER,
	B_FANCY_BORDER,
	B_NO_BORDER
};

enum orientation {
	B_HORIZONTAL,
	B_VERTICAL
};

enum drawing_mode {
	B_OP_COPY,
	B_OP_OVER,
	B_OP_ERASE,
	B_OP_INVERT,
	B_OP_ADD,
	B_OP_SUBTRACT,
	B_OP_BLEND,
	B_OP_MIN,
	B_OP_MAX,
	B_OP_SELECT,
	B_OP_ALPHA
};

// Standard widths of control labels and the like.
constexpr float B_CONTROL_SPACING = 6;

// The colours controls and windows are drawn with.
rgb_color ui_background_color();
rgb_color ui_shadow_color();
rgb_color ui_highlight_color();
rgb_color ui_selection_color();

inline bool operator==(const rgb_color& a, const rgb_color& b)
{
	return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}
inline bool operator!=(const rgb_color& a, const rgb_color& b) { return !(a == b); }
inline rgb_color make_color(uint8 r, uint8 g, uint8 b, uint8 a = 255) { return {r, g, b, a}; }

#endif
