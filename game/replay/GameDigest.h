#ifndef GAME_REPLAY_GAMEDIGEST_H
#define GAME_REPLAY_GAMEDIGEST_H

#include <support/SupportDefs.h>

struct GameState;

// A checksum of where a game stands, chained to the digest of the frames
// before: every sprite's place, way, sheet, frame and times, the lives, the
// score and the game's clock. Taken after every frame, it tells a replay that
// went otherwise in the least (a ghost that turned another way, a sheet that
// changed a frame early) from one that went as recorded. A few hundred bytes
// a frame; with the game window locked.
uint32 GameDigest(const GameState& game, uint32 before);

#endif
