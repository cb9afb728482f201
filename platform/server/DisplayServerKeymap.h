#ifndef PLATFORM_SERVER_DISPLAYSERVERKEYMAP_H
#define PLATFORM_SERVER_DISPLAYSERVERKEYMAP_H

#include <graphics/InputDefs.h>
#include <support/SupportDefs.h>

// The standard keyboard map: raw key numbers, their characters on a US
// layout, and the modifier bits of the modifier keys.
namespace DisplayServerKeymap {

// The raw key numbers the platform itself refers to.
using namespace raw_key;

// Modifier bits a modifier key sets while down (0 for other keys).
uint32 ModifierForKey(int32 key);

// The key's character (shifted or not), or 0 when it has none.
char CharForKey(int32 key, bool shifted);

// The key and shift state that type c; false when no key does.
bool KeyForChar(char c, int32* key, bool* shifted);

}  // namespace DisplayServerKeymap

#endif
