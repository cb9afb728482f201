#ifndef GAME_ENGINE_SCORING_H
#define GAME_ENGINE_SCORING_H

#include <support/SupportDefs.h>

struct GameState;

// What a score change touched, for the displays to follow.
struct ScoreChange {
	bool topScoreChanged;
	bool lifeAwarded;
};

// Adds points to the score, raises the top score with it and awards at most
// one extra life: the first at 10000 points, then one at every multiple of 50000.
ScoreChange ApplyScore(GameState& game, int32 points);

#endif
