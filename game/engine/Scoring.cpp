/*
 * Adds points to the score and keeps the top score and the extra lives in line with it.
 */
#include "engine/Scoring.h"

#include "engine/EngineConstants.h"
#include "engine/GameState.h"

ScoreChange ApplyScore(GameState& game, int32 points)
{
	ScoreChange change = {false, false};
	game.score += points;
	if (game.score > game.topScore) {
		game.topScore = game.score;
		change.topScoreChanged = true;
	}
	if (game.extraLifeStep > 0 && game.score - game.extraLifeBase >= game.extraLifeStep) {
		game.lives++;
		change.lifeAwarded = true;
		// Rounds down to a whole step: with a step of 50000, a score of 103000 gives base 100000,
		// so the next life comes at 150000.
		game.extraLifeBase = (game.score / game.extraLifeStep) * game.extraLifeStep;
		if (game.extraLifeStep < kExtraLifeStep) {
			game.extraLifeBase = 0;
			game.extraLifeStep = kExtraLifeStep;
		}
	}
	return change;
}
