#ifndef GAME_ENGINE_SPRITEKINDS_H
#define GAME_ENGINE_SPRITEKINDS_H

#include <support/SupportDefs.h>

// Four-character codes, first character in the most significant byte.
constexpr uint32 FourCharCode(const char (&code)[5])
{
	return (uint32(uint8(code[0])) << 24) | (uint32(uint8(code[1])) << 16)
		| (uint32(uint8(code[2])) << 8) | uint32(uint8(code[3]));
}

// Kinds of sprites and of the frame sets a sheet names.
constexpr uint32 kKindNom = FourCharCode("nomb");
constexpr uint32 kKindGhost = FourCharCode("ghsb");
constexpr uint32 kKindFruit = FourCharCode("frub");
constexpr uint32 kKindEyes = FourCharCode("eyeb");
constexpr uint32 kKindPoints = FourCharCode("pntb");
// The empty fruit slot: neither drawn nor tested for collisions.
constexpr uint32 kKindFake = FourCharCode("fake");

#endif
