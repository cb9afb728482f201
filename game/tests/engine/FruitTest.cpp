/*
 * Follows the fruit through its life: coming out on a draw, ending uneaten or being eaten, and the
 * gap before the next one. The tests set the host's clock and draws and then step sprite 5 by
 * itself, so the ghosts and the Nom stay where they were put.
 */
#include "EngineFixture.h"

#include "engine/Directions.h"
#include "engine/SheetNumbers.h"
#include "engine/SpriteKinds.h"

namespace {

class FruitTest : public EngineTest {
protected:
	void SetUp() override
	{
		ParkGhosts();
		Place(0, 2, 2, kDirNone);
		// The gap of 4 s has just run out, so the right draw is enough to bring the fruit out.
		fGame.lastFruitTime = fHost.now - 4000000;
	}

	void Step() { fEngine.StepSprite(5); }
};

TEST_F(FruitTest, ComesOutOnlyOnItsDrawAfterTheGapWithFewGhostsEaten)
{
	// The rows sit on both sides of each limit: 4,000,000 microseconds are enough and 3,999,999
	// are not; two eaten ghosts still allow a fruit, three do not. A draw of 198 works as 98 does.
	struct Case {
		const char* situation;
		int32 draw;
		bigtime_t sinceLastFruit;
		int32 eatenGhosts;
		bool shows;
	} cases[] = {
		{"draw 98 after 4 s", 198, 4000000, 0, true},
		{"another draw", 97, 4000000, 0, false},
		{"within the gap", 98, 3999999, 0, false},
		{"two ghosts eaten", 98, 5000000, 2, true},
		{"three ghosts eaten", 98, 5000000, 3, false},
		{"four ghosts eaten", 98, 5000000, 4, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.situation);
		fEngine.ResetSprites();
		ParkGhosts();
		for (int32 i = 1; i <= 4; i++)
			Ghost(i)->eaten = i <= c.eatenGhosts ? 1 : 0;
		fGame.lastFruitTime = fHost.now - c.sinceLastFruit;
		// The first draw decides whether a fruit comes, the second gives its type.
		fHost.randoms = {c.draw, 2};
		Step();
		EXPECT_EQ(Fruit()->kind == kKindFruit, c.shows);
		if (c.shows) {
			EXPECT_EQ(Fruit()->sheet, FruitShowSheet(2));
			EXPECT_EQ(Fruit()->type, 2);
			EXPECT_EQ(Fruit()->fruitEdible, 1);
			EXPECT_TRUE(fHost.Played(SND_FRUIT_SHOWN));
		}
	}
}

TEST_F(FruitTest, UneatenFruitEndsAfterTwoCyclesAndTheGapStartsAgain)
{
	fHost.randoms = {98, 0};
	Step();
	ASSERT_EQ(Fruit()->kind, kKindFruit);
	// Two waits of 100 ms make one run of the two-step sheet; the next pair does the same for the
	// ending sheet.
	for (int i = 0; i < 2; i++) {
		fHost.now += 100000;
		Step();
	}
	EXPECT_EQ(Fruit()->sheet, FruitEndingSheet(0));
	for (int i = 0; i < 2; i++) {
		fHost.now += 100000;
		Step();
	}
	EXPECT_EQ(Fruit()->kind, kKindFake);
	EXPECT_EQ(Fruit()->sheet, kNoSheet);
	EXPECT_EQ(Fruit()->type, -1);
	EXPECT_EQ(fGame.lastFruitTime, fHost.now);
	// The draw is right, but no time has passed since the fruit ended.
	fHost.randoms = {98};
	Step();
	EXPECT_EQ(Fruit()->kind, kKindFake) << "no new fruit within 4 s";
}

TEST_F(FruitTest, EatenFruitScoresAndShowsItsPoints)
{
	const int32 points[] = {500, 1000, 1500, 2000};
	for (int16 type = 0; type < 4; type++) {
		SCOPED_TRACE(type);
		fEngine.ResetSprites();
		ParkGhosts();
		fGame.score = 0;
		fGame.lastFruitTime = fHost.now - 4000000;
		fHost.randoms = {98, type};
		Step();
		Place(0, 7, 8, kDirNone);
		Nom()->x = int16(X(7) + 14);  // half a cell into the fruit, on its row
		Step();
		EXPECT_EQ(fGame.score, points[type]);
		EXPECT_EQ(Fruit()->sheet, kSheetFirstFruitPoints + type);
		EXPECT_EQ(Fruit()->fruitEdible, 0);
		EXPECT_TRUE(fHost.Played(SND_FRUIT_EATEN));

		fHost.now += 2499999;
		Step();
		EXPECT_EQ(Fruit()->kind, kKindFruit) << "points stay 2.5 s";
		fHost.now += 1;
		Step();
		EXPECT_EQ(Fruit()->kind, kKindFake);
	}
}

TEST_F(FruitTest, GrazingTheFruitDoesNotEatIt)
{
	fHost.randoms = {98, 1};
	Step();
	Place(0, 7, 8, kDirNone);
	// A shift of 22 leaves 28 - 22 = 6 pixels of overlap, under the quarter cell of 7. At (10, 10)
	// the squares overlap by 18 both ways and still do not count.
	struct Case {
		const char* situation;
		int16 dx, dy;
	} cases[] = {
		{"less than a quarter cell", 22, 0},
		{"diagonal, sharing no row or column", 10, 10},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.situation);
		Nom()->x = int16(X(7) + c.dx);
		Nom()->y = int16(Y(8) + c.dy);
		Step();
		EXPECT_EQ(Fruit()->fruitEdible, 1);
		EXPECT_EQ(fGame.score, 0);
	}
}

}
