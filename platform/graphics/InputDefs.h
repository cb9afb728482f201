#ifndef PLATFORM_GRAPHICS_INPUTDEFS_H
#define PLATFORM_GRAPHICS_INPUTDEFS_H

// The codes input events carry: key bytes, raw function key numbers,
// modifier bits, mouse and controller buttons.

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
	B_F1_KEY = 0x02,
	B_F2_KEY,
	B_F3_KEY,
	B_F4_KEY,
	B_F5_KEY,
	B_F6_KEY,
	B_F7_KEY,
	B_F8_KEY,
	B_F9_KEY,
	B_F10_KEY,
	B_F11_KEY,
	B_F12_KEY,
	B_PRINT_KEY = 0x0e,
	B_SCROLL_KEY = 0x0f,
	B_PAUSE_KEY = 0x10
};

// Raw key numbers of the standard keyboard map, as "key" of B_KEY_DOWN
// carries them and key_info's states index them: the one table that the
// backends, the automation of tests and the programs' default bindings share.
namespace raw_key {
enum : int {
	KEY_ESCAPE = 0x01,
	KEY_BACKSPACE = 0x1e,
	KEY_TAB = 0x26,
	KEY_ENTER = 0x47,
	KEY_LEFT_SHIFT = 0x4b,
	KEY_RIGHT_SHIFT = 0x56,
	KEY_UP = 0x57,
	KEY_KEYPAD_ENTER = 0x5b,
	KEY_LEFT_CONTROL = 0x5c,
	KEY_LEFT_COMMAND = 0x5d,
	KEY_SPACE = 0x5e,
	KEY_RIGHT_COMMAND = 0x5f,
	KEY_RIGHT_CONTROL = 0x60,
	KEY_LEFT = 0x61,
	KEY_DOWN = 0x62,
	KEY_RIGHT = 0x63
};
}  // namespace raw_key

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

// Buttons of the game controllers (see get_controller_info()).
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

#endif
