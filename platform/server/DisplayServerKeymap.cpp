/*
 * Maps raw key numbers to characters and modifier bits by walking two constant tables. CharForKey
 * and KeyForChar read the same table in opposite directions, so one entry serves both typing a key
 * and finding the key for a character. Modifier keys have a table of their own. Nothing here holds
 * state: the caller tracks which keys are down and passes in whether shift applies.
 */
#include <server/DisplayServerKeymap.h>

#include <graphics/InputDefs.h>

namespace DisplayServerKeymap {

namespace {

struct KeyChars {
	int32 key;
	char normal;
	char shifted;
};

// The order matters to KeyForChar, which takes the first match: '7' must give 0x18, not the later
// 0x37. That is why 0x23 to 0x25 stand at the end, out of numeric order; placed by number, 0x23
// would win '/' over 0x55.
constexpr KeyChars kKeys[] = {
	{0x01, B_ESCAPE, B_ESCAPE},
	{0x11, '`', '~'},
	{0x12, '1', '!'},
	{0x13, '2', '@'},
	{0x14, '3', '#'},
	{0x15, '4', '$'},
	{0x16, '5', '%'},
	{0x17, '6', '^'},
	{0x18, '7', '&'},
	{0x19, '8', '*'},
	{0x1a, '9', '('},
	{0x1b, '0', ')'},
	{0x1c, '-', '_'},
	{0x1d, '=', '+'},
	{0x1e, B_BACKSPACE, B_BACKSPACE},
	{0x1f, B_INSERT, B_INSERT},
	{0x20, B_HOME, B_HOME},
	{0x21, B_PAGE_UP, B_PAGE_UP},
	{0x26, B_TAB, B_TAB},
	{0x27, 'q', 'Q'},
	{0x28, 'w', 'W'},
	{0x29, 'e', 'E'},
	{0x2a, 'r', 'R'},
	{0x2b, 't', 'T'},
	{0x2c, 'y', 'Y'},
	{0x2d, 'u', 'U'},
	{0x2e, 'i', 'I'},
	{0x2f, 'o', 'O'},
	{0x30, 'p', 'P'},
	{0x31, '[', '{'},
	{0x32, ']', '}'},
	{0x33, '\\', '|'},
	{0x34, B_DELETE, B_DELETE},
	{0x35, B_END, B_END},
	{0x36, B_PAGE_DOWN, B_PAGE_DOWN},
	{0x37, '7', '7'},
	{0x38, '8', '8'},
	{0x39, '9', '9'},
	{0x3a, '+', '+'},
	{0x3c, 'a', 'A'},
	{0x3d, 's', 'S'},
	{0x3e, 'd', 'D'},
	{0x3f, 'f', 'F'},
	{0x40, 'g', 'G'},
	{0x41, 'h', 'H'},
	{0x42, 'j', 'J'},
	{0x43, 'k', 'K'},
	{0x44, 'l', 'L'},
	{0x45, ';', ':'},
	{0x46, '\'', '"'},
	{0x47, B_ENTER, B_ENTER},
	{0x48, '4', '4'},
	{0x49, '5', '5'},
	{0x4a, '6', '6'},
	{0x4c, 'z', 'Z'},
	{0x4d, 'x', 'X'},
	{0x4e, 'c', 'C'},
	{0x4f, 'v', 'V'},
	{0x50, 'b', 'B'},
	{0x51, 'n', 'N'},
	{0x52, 'm', 'M'},
	{0x53, ',', '<'},
	{0x54, '.', '>'},
	{0x55, '/', '?'},
	{0x57, B_UP_ARROW, B_UP_ARROW},
	{0x58, '1', '1'},
	{0x59, '2', '2'},
	{0x5a, '3', '3'},
	{0x5b, B_ENTER, B_ENTER},
	{0x5e, ' ', ' '},
	{0x61, B_LEFT_ARROW, B_LEFT_ARROW},
	{0x62, B_DOWN_ARROW, B_DOWN_ARROW},
	{0x63, B_RIGHT_ARROW, B_RIGHT_ARROW},
	{0x64, '0', '0'},
	{0x65, '.', '.'},
	{0x23, '/', '/'},
	{0x24, '*', '*'},
	{0x25, '-', '-'},
};

struct KeyModifier {
	int32 key;
	uint32 modifiers;
};

// Keys that come in pairs set a general bit and one for their side, so releasing one side can be
// told from releasing both. B_MENU_KEY has no sides.
constexpr KeyModifier kModifiers[] = {
	{KEY_LEFT_SHIFT, B_SHIFT_KEY | B_LEFT_SHIFT_KEY},
	{KEY_RIGHT_SHIFT, B_SHIFT_KEY | B_RIGHT_SHIFT_KEY},
	{KEY_LEFT_CONTROL, B_CONTROL_KEY | B_LEFT_CONTROL_KEY},
	{KEY_RIGHT_CONTROL, B_CONTROL_KEY | B_RIGHT_CONTROL_KEY},
	{KEY_LEFT_COMMAND, B_COMMAND_KEY | B_LEFT_COMMAND_KEY},
	{KEY_RIGHT_COMMAND, B_COMMAND_KEY | B_RIGHT_COMMAND_KEY},
	{0x66, B_OPTION_KEY | B_LEFT_OPTION_KEY},
	{0x67, B_OPTION_KEY | B_RIGHT_OPTION_KEY},
	{0x68, B_MENU_KEY},
};

}  // namespace

uint32 ModifierForKey(int32 key)
{
	for (const KeyModifier& m : kModifiers) {
		if (m.key == key)
			return m.modifiers;
	}
	return 0;
}

char CharForKey(int32 key, bool shifted)
{
	for (const KeyChars& k : kKeys) {
		if (k.key == key)
			return shifted ? k.shifted : k.normal;
	}
	return 0;
}

bool KeyForChar(char c, int32* key, bool* shifted)
{
	// The main block comes before the keypad keys in the table, so it wins.
	for (const KeyChars& k : kKeys) {
		// '!' is found as the shifted character of 0x12 and sets shifted. A key with the same
		// character in both columns, such as space, reports shifted as false.
		if (k.normal == c || k.shifted == c) {
			*key = k.key;
			*shifted = k.normal != c;
			return true;
		}
	}
	// Neither output has been written here, so callers must check the result first.
	return false;
}

}  // namespace DisplayServerKeymap
