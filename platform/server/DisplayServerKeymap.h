#ifndef PLATFORM_SERVER_DISPLAYSERVERKEYMAP_H
#define PLATFORM_SERVER_DISPLAYSERVERKEYMAP_H

#include <support/SupportDefs.h>

// The standard keyboard map: raw key numbers, their characters on a US
// layout, and the modifier bits of the modifier keys.
namespace DisplayServerKeymap {

// Raw key numbers that the platform itself refers to.
enum : int32 {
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

// Modifier bits a modifier key sets while down (0 for other keys).
uint32 ModifierForKey(int32 key);

// The key's character (shifted or not), or 0 when it has none.
char CharForKey(int32 key, bool shifted);

// The key and shift state that type c; false when no key does.
bool KeyForChar(char c, int32* key, bool* shifted);

}	// namespace DisplayServerKeymap

#endif
