#ifndef PLATFORM_INTERFACE_INTERFACEDEFS_H
#define PLATFORM_INTERFACE_INTERFACEDEFS_H

#include <support/SupportDefs.h>
#include <interface/GraphicsDefs.h>

// Bytes of the special keys, as B_KEY_DOWN carries them in "byte" and "bytes".
enum {
	B_BACKSPACE = 0x08,
	B_RETURN = 0x0a,
	B_ENTER = 0x0a,
	B_SPACE = 0x20,
	B_TAB = 0x09,
	B_ESCAPE = 0x1b,
	B_SUBSTITUTE = 0x1a,
	B_LEFT_ARROW = 0x1c,
	B_RIGHT_ARROW = 0x1d,
	B_UP_ARROW = 0x1e,
	B_DOWN_ARROW = 0x1f,
	B_INSERT = 0x05,
	B_DELETE = 0x7f,
	B_HOME = 0x01,
	B_END = 0x04,
	B_PAGE_UP = 0x0b,
	B_PAGE_DOWN = 0x0c,
	B_FUNCTION_KEY = 0x10
};

// Raw numbers of the function keys, carried in "key" after B_FUNCTION_KEY.
enum {
	B_F1_KEY = 0x02, B_F2_KEY, B_F3_KEY, B_F4_KEY, B_F5_KEY, B_F6_KEY, B_F7_KEY,
	B_F8_KEY, B_F9_KEY, B_F10_KEY, B_F11_KEY, B_F12_KEY,
	B_PRINT_KEY = 0x0e, B_SCROLL_KEY = 0x0f, B_PAUSE_KEY = 0x10
};

// Modifier bits of modifiers() and of the "modifiers" field.
enum {
	B_SHIFT_KEY = 0x00000001,
	B_COMMAND_KEY = 0x00000002,
	B_CONTROL_KEY = 0x00000004,
	B_CAPS_LOCK = 0x00000008,
	B_SCROLL_LOCK = 0x00000010,
	B_NUM_LOCK = 0x00000020,
	B_OPTION_KEY = 0x00000040,
	B_MENU_KEY = 0x00000080,
	B_LEFT_SHIFT_KEY = 0x00000100,
	B_RIGHT_SHIFT_KEY = 0x00000200,
	B_LEFT_COMMAND_KEY = 0x00000400,
	B_RIGHT_COMMAND_KEY = 0x00000800,
	B_LEFT_CONTROL_KEY = 0x00001000,
	B_RIGHT_CONTROL_KEY = 0x00002000,
	B_LEFT_OPTION_KEY = 0x00004000,
	B_RIGHT_OPTION_KEY = 0x00008000
};

// Mouse buttons.
enum {
	B_PRIMARY_MOUSE_BUTTON = 0x01,
	B_SECONDARY_MOUSE_BUTTON = 0x02,
	B_TERTIARY_MOUSE_BUTTON = 0x04
};

// The keyboard's state: bit (7 - k % 8) of key_states[k / 8] is set while
// the key with raw number k is down.
struct key_info {
	uint32 modifiers;
	uint8 key_states[16];
};

status_t get_key_info(key_info* info);
uint32 modifiers();

// Game controllers, this platform's addition: every controller plugged in,
// folded together. The d-pad and the left stick (past a dead zone) give the
// four directions. Windows get B_CONTROLLER_PRESSED when a button goes down.
enum controller_button {
	B_CONTROLLER_LEFT = 0x0001,
	B_CONTROLLER_RIGHT = 0x0002,
	B_CONTROLLER_UP = 0x0004,
	B_CONTROLLER_DOWN = 0x0008,
	B_CONTROLLER_A = 0x0010,
	B_CONTROLLER_B = 0x0020,
	B_CONTROLLER_X = 0x0040,
	B_CONTROLLER_Y = 0x0080,
	B_CONTROLLER_BACK = 0x0100,
	B_CONTROLLER_START = 0x0200
};

struct controller_info {
	uint32 buttons;		// controller_button bits held on any controller
	int32 count;		// controllers plugged in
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
