#ifndef GAME_BASE_GAMEFONTS_H
#define GAME_BASE_GAMEFONTS_H

#include <interface/Font.h>

// The game's two text fonts, "Swis721 BT" Bold and Roman, set by the
// application's thread at start-up, before any window; read-only after.
extern BFont BoldFont;
extern BFont RomanFont;

#endif
