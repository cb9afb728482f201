/*
 * Checks ApplyScore on GameState records filled in by hand: when an addition earns a life, where
 * the extra-life base and step move, and when a new top score is reported. The life cases start
 * from a fresh state, while the top-score test carries one state through successive calls.
 */
#include <gtest/gtest.h>

#include "engine/GameState.h"
#include "engine/Scoring.h"

namespace {

TEST(Scoring, ExtraLives)
{
	struct Case {
		const char* situation;
		int32 score, base, step, points;
		int32 lives;
		int32 newBase, newStep;
	} cases[] = {
		{"below the first", 9980, 0, 10000, 10, 0, 0, 10000},
		{"reaching 10000", 9990, 0, 10000, 10, 1, 0, 50000},
		{"the second comes at 50000, not 20000", 20000, 0, 50000, 10, 0, 0, 50000},
		{"reaching 50000", 49990, 0, 50000, 10, 1, 50000, 50000},
		{"reaching 100000", 99900, 50000, 50000, 200, 1, 100000, 50000},
		{"a large addition gives one life", 0, 0, 10000, 120000, 1, 0, 50000},
		{"crossing several multiples of 50000", 60000, 50000, 50000, 150000, 1, 200000, 50000},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.situation);
		GameState game = {};
		game.score = c.score;
		game.extraLifeBase = c.base;
		game.extraLifeStep = c.step;
		game.lives = 3;
		// The last row starts at 60000 with base 50000, so a life is due at 100000. Adding 150000
		// reaches 210000 and passes three multiples, yet one life is expected and the base lands
		// on 200000.
		ScoreChange change = ApplyScore(game, c.points);
		EXPECT_EQ(game.score, c.score + c.points);
		EXPECT_EQ(game.lives, 3 + c.lives);
		EXPECT_EQ(change.lifeAwarded, c.lives == 1);
		EXPECT_EQ(game.extraLifeBase, c.newBase);
		EXPECT_EQ(game.extraLifeStep, c.newStep);
	}
}

TEST(Scoring, TopScoreFollowsTheScore)
{
	GameState game = {};
	game.extraLifeStep = 10000;
	game.topScore = 100;
	EXPECT_FALSE(ApplyScore(game, 100).topScoreChanged) << "equal is not above";
	EXPECT_TRUE(ApplyScore(game, 1).topScoreChanged);
	EXPECT_EQ(game.topScore, 101);
	EXPECT_FALSE(ApplyScore(game, 0).topScoreChanged);
}

}
