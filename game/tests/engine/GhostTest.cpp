/*
 * Checks how ghosts choose their way and change state: chasing, fleeing, being eaten, going home
 * as eyes and waiting in the house. A ghost's own fields carry that state: houseCounter runs down
 * to 0, then gives -1 for leaving and -2 for outside, while frightened, eaten and stateTime tell
 * the rest. Tests set these fields by hand and then either call one rule of fEngine or run whole
 * frames. Time comes from fHost.now, which stands still unless a test moves it.
 */
#include "EngineFixture.h"

#include "engine/Directions.h"
#include "engine/MazeCells.h"
#include "engine/SheetNumbers.h"
#include "engine/SpriteKinds.h"

namespace {

// The house: inside columns 8-10 of rows 6-7, its door at (11, 6), the way
// out at column 12.
const std::vector<std::string> kHouseMaze = {
	"                    ",
	"                    ",
	"                    ",
	"                    ",
	"                    ",
	"       #####        ",
	"       #   -        ",
	"       #   #        ",
	"       #####        ",
	"                    ",
	"                    ",
	"                    ",
	"                    ",
	"                    ",
	"                    ",
};

class GhostTest : public EngineTest {
protected:
	void SetUp() override
	{
		ParkGhosts();
		Place(0, 2, 13, kDirNone);
	}

	// A ghost out of the house, chasing from a cell.
	SpriteRecord* Chaser(int32 index, int16 column, int16 row, int16 direction)
	{
		SpriteRecord* ghost = Ghost(index);
		Place(index, column, row, direction);
		// The counter of a ghost already outside. Type, eaten and frightened keep their old
		// values, so a test sets those it depends on.
		ghost->houseCounter = -2;
		return ghost;
	}

	// The same code that SetMaze writes for '#'.
	void Wall(int16 column, int16 row) { fGame.maze[row * 20 + column] = 1; }
};

// Each type's choice at (10, 7) in the situations its rule tells apart.
TEST_F(GhostTest, ChaseRulesByType)
{
	struct Wall2 {
		int16 column, row;
	};
	// Read by type: type 1 goes straight on in each row where the way ahead is open, type 0 turns
	// up once the Nom is behind and above, and type 2 turns up even with the Nom still ahead. With
	// (11, 7) walled and the Nom above, type 1 turns down, away from it.
	struct Case {
		const char* situation;
		int16 direction;
		int16 nomColumn, nomRow;
		std::vector<Wall2> walls;
		int16 expected[3];	// types 0, 1, 2
	} cases[] = {
		{"open crossing, Nom ahead and above", kDirRight, 15, 3, {}, {kDirRight, kDirRight, kDirUp}},
		{"open crossing, Nom behind and above", kDirRight, 5, 3, {}, {kDirUp, kDirRight, kDirUp}},
		{"way ahead blocked, Nom behind and above", kDirRight, 5, 3, {{11, 7}},
			{kDirUp, kDirDown, kDirUp}},
		{"ahead and above blocked, Nom ahead and above", kDirRight, 15, 3, {{11, 7}, {10, 6}},
			{kDirDown, kDirDown, kDirDown}},
		{"above blocked, Nom behind and above", kDirRight, 5, 3, {{10, 6}},
			{kDirRight, kDirRight, kDirRight}},
		{"moving down, Nom below and left", kDirDown, 5, 12, {}, {kDirDown, kDirDown, kDirLeft}},
		{"moving down, Nom in the same column below", kDirDown, 10, 12, {},
			{kDirDown, kDirDown, kDirDown}},
	};
	for (const Case& c : cases) {
		for (int16 type = 0; type < 3; type++) {
			SCOPED_TRACE(std::string(c.situation) + ", type " + std::to_string(type));
			// A fresh maze for each run, or the walls of the case before would still stand.
			SetMaze(std::vector<std::string>(15, std::string(20, ' ')));
			for (const Wall2& w : c.walls)
				Wall(w.column, w.row);
			Place(0, c.nomColumn, c.nomRow, kDirNone);
			SpriteRecord* ghost = Chaser(1, 10, 7, c.direction);
			ghost->type = type;
			fEngine.ChaseRule(ghost);
			EXPECT_EQ(ghost->direction, c.expected[type]);
			// Chaser asks for no sheet, so the sheet is checked where the rule made a turn.
			if (c.expected[type] != c.direction) {
				EXPECT_EQ(ghost->sheet, GhostNormalSheet(type, c.expected[type]));
			}
		}
	}
}

TEST_F(GhostTest, TypeZeroLeavesADeadEndInTwoFrames)
{
	// A dead end open only to the left, the Nom in another row.
	SetMaze(std::vector<std::string>(15, std::string(20, ' ')));
	// Walls ahead, above and below leave the way back, to the left.
	Wall(11, 7);
	Wall(10, 6);
	Wall(10, 8);
	Place(0, 15, 12, kDirNone);
	SpriteRecord* ghost = Chaser(1, 10, 7, kDirRight);
	ghost->type = 0;
	RunFrame();
	EXPECT_EQ(ghost->direction, kDirDown) << "toward the Nom's row, blocked as it is";
	EXPECT_EQ(ghost->x, X(10));
	RunFrame();
	EXPECT_EQ(ghost->direction, kDirLeft);
	// The two frames before went into turning; this one is the first to move the ghost, by a
	// quarter cell: 28 / 4 = 7 pixels.
	RunFrame();
	EXPECT_EQ(ghost->x, X(10) - 7);
}

TEST_F(GhostTest, TypeThreeDrawsAmongUntriedWaysButNeverBack)
{
	struct Case {
		std::vector<int32> draws;
		int16 expected;
	} cases[] = {
		// Untried ways in the order left, right, down, up; a draw picks by index.
		{{0, 0}, kDirRight},  // left is the way back, then right
		{{2}, kDirDown},
		{{3}, kDirUp},
		{{1}, kDirRight},
	};
	for (const Case& c : cases) {
		SetMaze(std::vector<std::string>(15, std::string(20, ' ')));
		SpriteRecord* ghost = Chaser(4, 10, 7, kDirRight);
		ghost->type = 3;
		fHost.randoms = c.draws;
		fEngine.ChaseRule(ghost);
		EXPECT_EQ(ghost->direction, c.expected);
	}

	// A dead end: only the way back is left.
	SetMaze(std::vector<std::string>(15, std::string(20, ' ')));
	Wall(11, 7);
	Wall(10, 6);
	Wall(10, 8);
	SpriteRecord* ghost = Chaser(4, 10, 7, kDirRight);
	ghost->type = 3;
	// No draws are set here: whatever comes, the three walls leave one answer.
	fEngine.ChaseRule(ghost);
	EXPECT_EQ(ghost->direction, kDirLeft);
}

TEST_F(GhostTest, ChaserCatchesTheNom)
{
	SetMaze(std::vector<std::string>(15, std::string(20, ' ')));
	Place(0, 8, 3, kDirNone);
	SpriteRecord* ghost = Chaser(1, 6, 3, kDirRight);
	ghost->type = 0;
	// Two cells apart is 56 pixels. At 7 a frame the squares touch after four moves and overlap by
	// 7 after five, so the sixth frame is the first to find the overlap.
	RunFrames(5);
	EXPECT_EQ(Nom()->eaten, 0) << "squares that only meet along an edge";
	RunFrame();
	EXPECT_EQ(Nom()->eaten, 1) << "a quarter cell of overlap in the same row";
	EXPECT_EQ(Nom()->sheet, kSheetNomDying);
	EXPECT_TRUE(fHost.Played(SND_NOM_CAUGHT));
	// The catch stops the Nom and all four ghosts, not just the one that caught it.
	for (int i = 0; i <= 4; i++)
		EXPECT_EQ(fEngine.Sprite(i)->direction, kDirNone);
}

TEST_F(GhostTest, FleeRule)
{
	// The ghost stands at (10, 7). With the Nom ahead in row 3, the ways across are up, which
	// leads toward it, and down, which leads away.
	struct Case {
		const char* situation;
		int16 direction;
		int16 nomColumn, nomRow;
		int16 expected;
	} cases[] = {
		{"Nom behind: keep going away", kDirRight, 5, 7, kDirRight},
		{"Nom ahead in the same row: no way across, the last resort turns up", kDirRight, 15, 7,
			kDirUp},
		{"Nom ahead and above: across and away, down", kDirRight, 15, 3, kDirDown},
		{"moving up with the Nom above and right: across to the left", kDirUp, 15, 3, kDirLeft},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.situation);
		SetMaze(std::vector<std::string>(15, std::string(20, ' ')));
		Place(0, c.nomColumn, c.nomRow, kDirNone);
		SpriteRecord* ghost = Chaser(1, 10, 7, c.direction);
		ghost->type = 0;
		ghost->frightened = 1;
		// Two seconds into the fright, so that the sheet already shows the direction.
		ghost->stateTime = fHost.now - 2000000;
		fEngine.SetSheet(ghost, GhostFirstFrightSheet(0));
		fEngine.FleeRule(ghost);
		EXPECT_EQ(ghost->direction, c.expected);
		EXPECT_EQ(ghost->sheet, GhostFrightenedSheet(0, c.expected))
			<< "after the first second a frightened ghost shows its way";
	}
}

TEST_F(GhostTest, FrightenedGhostMovesAtHalfSpeedFlashesThenRecovers)
{
	SetMaze(std::vector<std::string>(15, std::string(20, ' ')));
	Place(0, 2, 13, kDirNone);
	SpriteRecord* ghost = Chaser(1, 5, 3, kDirRight);
	ghost->type = 0;
	ghost->frightened = 1;
	ghost->stateTime = fHost.now;
	fEngine.SetSheet(ghost, GhostFirstFrightSheet(0));

	int16 startX = ghost->x;
	// The clock stands still here, so the fright does not age. 28 pixels in eight frames are 3.5 a
	// frame on average, half of a chaser's 7.
	RunFrames(8);
	EXPECT_EQ(ghost->x, startX + 28) << "a cell in eight frames";

	// One microsecond before 5.5 s the ghost must not flash yet, at 5.5 s it must, and at 7 s the
	// fright ends.
	fHost.now = ghost->stateTime + 5499999;
	RunFrame();
	EXPECT_NE(ghost->sheet, GhostFlashingSheet(0));
	fHost.now = ghost->stateTime + 5500000;
	RunFrame();
	EXPECT_EQ(ghost->sheet, GhostFlashingSheet(0));
	EXPECT_EQ(ghost->frightened, 1);

	fHost.now = ghost->stateTime + 7000000;
	RunFrames(2);
	EXPECT_EQ(ghost->frightened, 0);
	EXPECT_EQ(ghost->sheet, GhostNormalSheet(0, ghost->direction));
}

TEST_F(GhostTest, EatingFrightenedGhostsScoresAlongTheChain)
{
	SetMaze(std::vector<std::string>(15, std::string(20, ' ')));
	// The points double along the chain and start again after four, so the fifth ghost gives 200.
	const int32 expected[] = {200, 400, 800, 1600, 200};
	Place(0, 10, 10, kDirNone);
	for (int32 eaten = 0; eaten < 5; eaten++) {
		SCOPED_TRACE(eaten);
		// Ghosts 1, 2, 3, 4 and then 1 again, which is why eaten is set back to 0 below.
		int32 index = 1 + eaten % 4;
		SpriteRecord* ghost = Chaser(index, 10, 10, kDirRight);
		ghost->eaten = 0;
		ghost->frightened = 1;
		ghost->stateTime = fHost.now;
		int32 score = fGame.score;
		fEngine.StepFrightened(ghost);
		EXPECT_EQ(fGame.score - score, expected[eaten]);
		EXPECT_EQ(ghost->eaten, 1);
		EXPECT_EQ(ghost->frightened, 0);
		EXPECT_EQ(ghost->sheet, kSheetFirstGhostPoints + eaten % 4);
		ParkGhosts();
	}
	EXPECT_TRUE(fHost.Played(SND_GHOST_EATEN));
}

TEST_F(GhostTest, HouseWaitDependsOnType)
{
	SetMaze(kHouseMaze);
	// Puts the ghosts back in the house with their real counters in place of the huge ones from
	// ParkGhosts. The Nom is placed again after it.
	fEngine.ResetSprites();
	Place(0, 2, 13, kDirNone);
	// Ghost 4 waits 4 * 30 = 120 frames and is released one later, so 121 frames cover all four.
	for (int32 frame = 1; frame <= 121; frame++) {
		RunFrame();
		for (int32 index = 1; index <= 4; index++) {
			int32 wait = 30 * index;
			SpriteRecord* ghost = Ghost(index);
			if (frame == wait) {
				EXPECT_EQ(ghost->houseCounter, 0) << index;
			}
			if (frame == wait + 1) {
				EXPECT_EQ(ghost->houseCounter, -1) << index;
			}
		}
	}
}

TEST_F(GhostTest, WaitingGhostsWalkBetweenTheHouseWalls)
{
	SetMaze(kHouseMaze);
	fEngine.ResetSprites();
	Place(0, 2, 13, kDirNone);
	SpriteRecord* ghost = Ghost(2);	 // at (10, 6), going left
	int16 minX = ghost->x;
	int16 maxX = ghost->x;
	// Ghost 2 waits 60 frames, so these 50 fall within its wait. It has to reach both ends, X(8) =
	// 264 and X(10) = 320, without leaving row 6.
	for (int i = 0; i < 50; i++) {
		RunFrame();
		minX = std::min(minX, ghost->x);
		maxX = std::max(maxX, ghost->x);
	}
	EXPECT_EQ(minX, X(8));
	EXPECT_EQ(maxX, X(10));
	EXPECT_EQ(ghost->y, Y(6));
}

TEST_F(GhostTest, ReleasedGhostLeavesAtColumnTwelve)
{
	struct Case {
		const char* situation;
		bigtime_t pillAge;	// 0: no pill in this level
		bool frightenedOutside;
	} cases[] = {
		{"no pill", 0, false},
		{"pill of 3 s", 3000000, true},
		{"pill of 7 s", 7000000, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.situation);
		SetMaze(kHouseMaze);
		fEngine.ResetSprites();
		Place(0, 2, 13, kDirNone);
		SpriteRecord* ghost = Ghost(1);	 // type 0 at (9, 6)
		// Released by hand, which spares the test the frames of waiting.
		ghost->houseCounter = -1;
		fGame.powerStart = 0;
		// The pill was taken while the ghost was in the house. Its fright counts from the pill's
		// start, not from the way out, so after 3 s some is left and after 7 s none.
		if (c.pillAge != 0) {
			fGame.powerStart = fHost.now - c.pillAge;
			ghost->frightened = 1;
			ghost->stateTime = fGame.powerStart;
			fEngine.SetSheet(ghost, GhostFirstFrightSheet(0));
		}
		// Twelve calls cover the three cells from column 9 to 12, 84 pixels or 7 a call; after 11
		// it has gone 77 and is still in column 11.
		for (int i = 0; i < 11; i++)
			fEngine.StepInHouse(ghost);
		EXPECT_EQ(ghost->column, 11);
		EXPECT_EQ(ghost->houseCounter, -1);
		fEngine.StepInHouse(ghost);
		EXPECT_EQ(ghost->column, 12);
		EXPECT_EQ(ghost->houseCounter, -2);
		EXPECT_EQ(ghost->frightened != 0, c.frightenedOutside);
		if (c.frightenedOutside) {
			EXPECT_EQ(ghost->stateTime, fGame.powerStart);
			EXPECT_EQ(ghost->sheet, GhostFrightenedSheet(0, kDirRight));
		} else
			EXPECT_EQ(ghost->sheet, GhostNormalSheet(0, kDirRight));
	}
}

TEST_F(GhostTest, EyesPassTheDoorThatStopsOtherGhosts)
{
	SetMaze(kHouseMaze);
	SpriteRecord* ghost = Chaser(1, 12, 6, kDirLeft);
	ghost->type = 0;
	ghost->homeColumn = 9;
	ghost->homeRow = 6;
	RunFrame();
	EXPECT_NE(ghost->direction, kDirLeft) << "a chaser turns away from the door";

	// Put back on the same cell and direction, since the frame before has changed them.
	ghost = Chaser(1, 12, 6, kDirLeft);
	ghost->eaten = 1;
	// Long enough ago that the points are over and the ghost is on its way as eyes.
	ghost->stateTime = fHost.now - 2000000;
	int32 frames = 0;
	// The limit keeps a ghost that does not get home from hanging the test. Three cells at four
	// frames each make the 12 expected.
	while (ghost->eaten != 0 && frames < 100) {
		RunFrame();
		frames++;
	}
	EXPECT_EQ(frames, 12) << "three cells straight home through the door";
	EXPECT_EQ(ghost->column, 9);
	// The wait starts over at the 30 frames of ghost 1.
	EXPECT_EQ(ghost->houseCounter, 30);
	EXPECT_EQ(ghost->direction, kDirRight) << "its first direction again";
	EXPECT_EQ(ghost->sheet, GhostHouseSheet(0));
}

TEST_F(GhostTest, EyesShowPointsForASecondThenEyes)
{
	SetMaze(std::vector<std::string>(15, std::string(20, ' ')));
	SpriteRecord* ghost = Chaser(1, 3, 3, kDirRight);
	ghost->homeColumn = 9;
	ghost->homeRow = 6;
	ghost->eaten = 1;
	ghost->stateTime = fHost.now;
	fEngine.SetSheet(ghost, kSheetFirstGhostPoints);
	// Exactly one second still shows the points; one microsecond more brings the eyes.
	fHost.now += 1000000;
	RunFrame();
	EXPECT_EQ(ghost->sheet, kSheetFirstGhostPoints);
	fHost.now += 1;
	RunFrame();
	EXPECT_EQ(ghost->sheet, EyesSheet(ghost->direction));
}

TEST_F(GhostTest, LoopBreaker)
{
	// The ghost is at (3, 3) and its home at (9, 6), below and to the right. Going straight in a
	// loop it therefore turns down toward row 6, or up when (3, 4) is walled; moving down it turns
	// right toward column 9.
	struct Case {
		const char* situation;
		int16 direction;
		int16 candidate;
		bool seenBefore;
		bool gapBefore;
		std::vector<std::pair<int16, int16>> walls;
		int16 expected;
	} cases[] = {
		{"a new place", kDirRight, kDirDown, false, false, {}, kDirDown},
		{"a loop: the other way of the turn", kDirRight, kDirDown, true, false, {}, kDirUp},
		{"a loop going straight: toward the home row", kDirRight, kDirRight, true, false, {},
			kDirDown},
		{"a loop going straight, the home side blocked", kDirRight, kDirRight, true, false,
			{{3, 4}}, kDirUp},
		{"moving down in a loop: toward the home column", kDirDown, kDirDown, true, false, {},
			kDirRight},
		{"an empty entry ends the history", kDirRight, kDirDown, true, true, {}, kDirDown},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.situation);
		SetMaze(std::vector<std::string>(15, std::string(20, ' ')));
		for (auto [column, row] : c.walls)
			Wall(column, row);
		SpriteRecord* ghost = Chaser(1, 3, 3, c.direction);
		ghost->eaten = 1;
		ghost->homeColumn = 9;
		ghost->homeRow = 6;
		memset(ghost->route, 0, sizeof(ghost->route));
		// A loop is known by an entry with the same cell, direction and candidate.
		RouteEntry same = {3, 3, uint8(c.direction), uint8(c.candidate)};
		RouteEntry other = {5, 5, kDirLeft, kDirUp};
		if (c.seenBefore) {
			ghost->route[0] = other;
			// The newest entry comes first and the search ends at an empty one: with a gap at 1,
			// the match at 2 is not reached and the candidate stands.
			ghost->route[1] = c.gapBefore ? RouteEntry{} : other;
			ghost->route[2] = same;
		}
		int16 result = fEngine.LoopBreaker(ghost, c.candidate);
		EXPECT_EQ(result, c.expected);
		EXPECT_EQ(ghost->route[0].column, 3);
		EXPECT_EQ(ghost->route[0].directionBefore, c.direction);
		// The way finally taken is recorded, not the candidate that was passed in.
		EXPECT_EQ(ghost->route[0].directionChosen, c.expected);
		if (c.seenBefore) {
			EXPECT_EQ(ghost->route[3].column, 3) << "older entries move back one place";
		}
	}
}

}

namespace {

// Rings around the house where going straight for home keeps eyes circling.
const std::vector<std::string> kRingMaze = {
	"####################",
	"#                  #",
	"# ################ #",
	"# #              # #",
	"# #  ##########  # #",
	"# #  #        #  # #",
	"#    #        #    #",
	"# #  #        #  # #",
	"# #  #####-####  # #",
	"# #              # #",
	"# ################ #",
	"#                  #",
	"####################",
	"####################",
	"####################",
};

TEST_F(GhostTest, EyesBreakOutOfLoopsAndReachHome)
{
	// The starts all lie in the outer ring. The way home leads through a gap in the inner ring, at
	// column 2 or 17 of row 6, and then through the door at (10, 8).
	struct Case {
		int16 column, row, direction;
	} cases[] = {
		{1, 1, kDirRight},
		{1, 9, kDirDown},
		{5, 1, kDirRight},
		{1, 11, kDirRight},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
		SetMaze(kRingMaze);
		ParkGhosts();
		Place(0, 1, 1, kDirNone);
		SpriteRecord* ghost = Chaser(1, c.column, c.row, c.direction);
		ghost->type = 0;
		ghost->homeColumn = 9;
		ghost->homeRow = 6;
		ghost->eaten = 1;
		// Starts with an empty route, so that an entry from the case before cannot pass for a
		// loop.
		memset(ghost->route, 0, sizeof(ghost->route));
		int32 frames = 0;
		// Eyes that circle without end stop at 2000 frames, and the message below then tells where
		// they were.
		while (ghost->eaten != 0 && frames < 2000) {
			RunFrame();
			frames++;
		}
		EXPECT_EQ(ghost->eaten, 0) << "still going round at " << ghost->column << ","
								   << ghost->row;
		EXPECT_EQ(ghost->column, 9);
		EXPECT_EQ(ghost->row, 6);
	}
}

}
