#ifndef GAME_ENGINE_SPRITEKINDS_H
#define GAME_ENGINE_SPRITEKINDS_H

#include <support/SupportDefs.h>

// Kinds of sprites and of the frame sets a sheet names; as four-character
// codes, first character in the most significant byte.
constexpr uint32 kKindNom = 'nomb';
constexpr uint32 kKindGhost = 'ghsb';
constexpr uint32 kKindFruit = 'frub';
constexpr uint32 kKindEyes = 'eyeb';
constexpr uint32 kKindPoints = 'pntb';
// The empty fruit slot: neither drawn nor tested for collisions.
constexpr uint32 kKindFake = 'fake';

#endif
