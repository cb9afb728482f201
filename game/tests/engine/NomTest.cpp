/*
 * Plays the Nom's movement, eating, animation and death frame by frame on a small fixed maze and
 * compares the engine's state after a known number of frames. A test places sprite 0 on a cell,
 * sets a requested direction or the host's clock, random numbers and busy channels, then runs
 * frames or calls StepNom directly. The frame counts rest on one sum: a cell is 28 pixels and a
 * step is 7, so four frames carry the Nom to the next cell.
 */
#include "EngineFixture.h"

#include "engine/Directions.h"
#include "engine/MazeCells.h"
#include "engine/SheetNumbers.h"
#include "engine/SpriteKinds.h"

namespace {

// Counting from 0, row 1 is a clear run from column 1 to 18, and the food lies in row 2 at columns
// 3, 4 and 5. The tests rely on these places, so a wall or dot moved here changes what their frame
// counts reach.
const std::vector<std::string> kCorridor = {
	"####################",
	"#                  #",
	"#  ...             #",
	"#                  #",
	"####################",
	"                    ",
	"                    ",
	"                    ",
	"                    ",
	"####################",
	"                    ",
	"####################",
	"                    ",
	"                    ",
	"                    ",
};

class NomTest : public EngineTest {
protected:
	void SetUp() override
	{
		SetMaze(kCorridor);
		ParkGhosts();
	}
};

// At the end of each cycle of its sheet the Nom may switch to the alternate
// sheet of its direction and always switches back after one; standing, it
// keeps the standing sheet while the flag and the chance go on.
TEST_F(NomTest, AlternateSheetsTakeTurnsAtTheEndOfACycle)
{
	const int16 right = NomSheet(kDirRight, false);
	const int16 rightAlternate = NomSheet(kDirRight, true);
	ASSERT_EQ(right, 45);
	ASSERT_EQ(rightAlternate, 46);
	// The host is given one number, so an empty list afterwards proves that it was drawn. An odd 3
	// sets the flag and an even 4 does not; with the flag already set nothing is drawn and the 3
	// stays in the list.
	struct Case {
		const char* what;
		int16 direction, sheet;
		uint8 alternate;
		int32 random;
		uint8 alternateAfter;
		int16 sheetAfter;
		bool drawsRandom;
	} cases[] = {
		{"moving, odd chance", kDirRight, right, 0, 3, 1, rightAlternate, true},
		{"moving, even chance", kDirRight, right, 0, 4, 0, right, true},
		{"moving, back from the alternate", kDirRight, rightAlternate, 1, 3, 0, right, false},
		{"standing, odd chance", kDirNone, kSheetNomStanding, 0, 3, 1, kSheetNomStanding, true},
		{"standing, even chance", kDirNone, kSheetNomStanding, 0, 4, 0, kSheetNomStanding, true},
		{"standing, flag set", kDirNone, kSheetNomStanding, 1, 3, 0, kSheetNomStanding, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		Place(0, 5, 1, c.direction);
		fEngine.SetSheet(Nom(), c.sheet);
		Nom()->alternate = c.alternate;
		// The last step of the sheet and a clock moved on by a second make the single StepNom call
		// end a cycle.
		Nom()->frame = int16(Nom()->frameCount - 1);
		fHost.now += 1000000;
		fGame.requestedDirection = kDirNone;
		fHost.randoms = {c.random};
		fEngine.StepNom(Nom());
		EXPECT_EQ(Nom()->alternate, c.alternateAfter);
		EXPECT_EQ(Nom()->sheet, c.sheetAfter);
		EXPECT_EQ(fHost.randoms.empty(), c.drawsRandom);
	}
}

TEST_F(NomTest, StandingNomTakesRequestAndCrossesACellInFourSteps)
{
	Place(0, 2, 1, kDirNone);
	fGame.requestedDirection = kDirRight;
	RunFrame();
	EXPECT_EQ(Nom()->direction, kDirRight);
	EXPECT_EQ(fGame.requestedDirection, kDirNone);
	EXPECT_EQ(Nom()->x, X(2)) << "the turn is taken while standing; the step comes next frame";

	// These steps stand at 7, 14 and 21 pixels past X(2); the fourth frame makes it 28, which is
	// X(3).
	for (int step = 1; step <= 3; step++) {
		RunFrame();
		EXPECT_EQ(Nom()->x, X(2) + 7 * step);
		EXPECT_EQ(Nom()->column, 2) << "the cell changes only on arrival";
	}
	RunFrame();
	EXPECT_EQ(Nom()->x, X(3));
	EXPECT_EQ(Nom()->column, 3);
}

TEST_F(NomTest, ReverseRequestWaitsForTheNextCell)
{
	Place(0, 5, 1, kDirRight);
	RunFrame();
	// The request comes 7 pixels out of cell 5. Two more frames reach 21 with it still held, and
	// the fourth frame both arrives in column 6 and turns.
	fGame.requestedDirection = kDirLeft;
	RunFrames(2);
	EXPECT_EQ(Nom()->direction, kDirRight);
	EXPECT_EQ(fGame.requestedDirection, kDirLeft);
	RunFrame();
	EXPECT_EQ(Nom()->column, 6);
	EXPECT_EQ(Nom()->direction, kDirLeft);
	RunFrame();
	EXPECT_EQ(Nom()->x, X(6) - 7);
}

TEST_F(NomTest, TurnIntoWallIsKeptUntilItOpens)
{
	// Row 1 has walls above; the way down opens only at row 2's cell.
	Place(0, 1, 1, kDirRight);
	fGame.requestedDirection = kDirUp;
	RunFrames(4);
	EXPECT_EQ(Nom()->column, 2);
	EXPECT_EQ(Nom()->direction, kDirRight);
	EXPECT_EQ(fGame.requestedDirection, kDirUp);
	fGame.requestedDirection = kDirDown;
	RunFrames(4);
	EXPECT_EQ(Nom()->direction, kDirDown);
}

TEST_F(NomTest, WallStopsTheNomAndItStandsFromTheNextFrame)
{
	Place(0, 17, 1, kDirRight);
	fEngine.SetSheet(Nom(), NomSheet(kDirRight, false));
	RunFrames(4);
	ASSERT_EQ(Nom()->column, 18);
	// Column 18 is the last open cell of the row. This frame stops the Nom and keeps its old
	// direction in previousDirection; the standing sheet and its sound follow one frame later.
	RunFrame();
	EXPECT_EQ(Nom()->direction, kDirNone);
	EXPECT_EQ(Nom()->previousDirection, kDirRight);
	EXPECT_NE(Nom()->sheet, kSheetNomStanding);
	fHost.effects.clear();
	RunFrame();
	EXPECT_EQ(Nom()->sheet, kSheetNomStanding);
	EXPECT_TRUE(fHost.Played(SND_STANDING));

	fHost.effects.clear();
	fHost.channelBusy[1] = true;
	RunFrame();
	EXPECT_FALSE(fHost.Played(SND_STANDING)) << "only when channel 1 is idle";
}

TEST_F(NomTest, CrossingTheEdgeWrapsInOneStep)
{
	SetMaze(std::vector<std::string>(15, std::string(20, ' ')));
	struct Case {
		int16 column, row, direction;
		int16 endColumn, endRow;
	} cases[] = {
		{0, 10, kDirLeft, 19, 10},
		{19, 10, kDirRight, 0, 10},
		{5, 14, kDirDown, 5, 0},
		{5, 0, kDirUp, 5, 14},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.direction);
		Place(0, c.column, c.row, c.direction);
		RunFrame();
		EXPECT_EQ(Nom()->column, c.endColumn);
		EXPECT_EQ(Nom()->row, c.endRow);
		EXPECT_EQ(Nom()->x, X(c.endColumn));
		EXPECT_EQ(Nom()->y, Y(c.endRow));
		// Both flags go up on either kind of crossing, even when just the column or just the row
		// has wrapped.
		EXPECT_EQ(Nom()->wrappedX, 1);
		EXPECT_EQ(Nom()->wrappedY, 1);
		RunFrame();
		EXPECT_EQ(Nom()->wrappedX, 0) << "the flag lasts one frame";
	}
}

TEST_F(NomTest, EatingDotsScoresAndEmptiesTheCell)
{
	int16 food = fGame.foodRemaining;
	Place(0, 2, 2, kDirRight);
	// Each dot meets another sound rule. Channel 1 is busy for the first; for the second it is
	// still busy, but with a standing sound; for the third it is idle and the waka switch is off.
	// The score goes 10, 20, 30 whatever is heard.
	fHost.channelBusy[1] = true;
	RunFrames(4);
	EXPECT_EQ(CellAt(fGame, 3, 2), kCellEmpty);
	EXPECT_EQ(fGame.foodRemaining, food - 1);
	EXPECT_EQ(fGame.score, 10);
	ASSERT_EQ(fHost.clearedSquares.size(), 1u);
	EXPECT_EQ(fHost.clearedSquares[0], std::make_pair(X(3), Y(2)));
	EXPECT_FALSE(fHost.Played(SND_DOT_EATEN)) << "channel 1 busy with another sound";

	fHost.lastEffect = SND_STANDING;
	RunFrames(4);
	EXPECT_TRUE(fHost.Played(SND_DOT_EATEN)) << "a standing sound may be cut short";
	fHost.effects.clear();
	fHost.waka = false;
	fHost.channelBusy[1] = false;
	RunFrames(4);
	EXPECT_EQ(fGame.score, 30);
	EXPECT_FALSE(fHost.Played(SND_DOT_EATEN)) << "Waka Waka off";
}

TEST_F(NomTest, FoodPointsByCode)
{
	struct Case {
		uint8 code;
		int32 points;
		bool pill;
	} cases[] = {
		{46, 100, true},
		{47, 10, false},
		{48, 250, true},
		{76, 400, true},
		{77, 15, false},
		{78, 20, false},
		{79, 25, false},
		{80, 30, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(int(c.code));
		fGame.score = 0;
		// Index 26 is column 6 of row 1, one cell ahead of the Nom. The cases share one game, so a
		// powerStart left over from a pill would make the next plain dot look like a pill.
		fGame.maze[1 * 20 + 6] = c.code;
		Place(0, 5, 1, kDirRight);
		RunFrames(4);
		EXPECT_EQ(fGame.score, c.points);
		EXPECT_EQ(fGame.maze[1 * 20 + 6], 0);
		EXPECT_EQ(fGame.powerStart != 0, c.pill);
		fGame.powerStart = 0;
	}
}

TEST_F(NomTest, PillFrightensEveryGhostNotEatenAndResetsTheChain)
{
	fGame.maze[1 * 20 + 6] = 46;
	Ghost(3)->eaten = 1;
	Ghost(3)->sheet = 13;
	fGame.ghostChain = 2;
	Place(0, 5, 1, kDirRight);
	RunFrames(4);
	EXPECT_TRUE(fHost.Played(SND_PILL_EATEN));
	EXPECT_EQ(fGame.ghostChain, 0);
	EXPECT_EQ(fGame.powerStart, fHost.now);
	// Entry 0 is a filler, so that the index is the ghost's number.
	const int16 firstFright[] = {0, 70, 9, 34, 57};
	for (int i = 1; i <= 4; i++) {
		SCOPED_TRACE(i);
		if (i == 3) {
			EXPECT_EQ(Ghost(i)->frightened, 0);
			continue;
		}
		EXPECT_EQ(Ghost(i)->frightened, 1) << "also while still in the house";
		EXPECT_EQ(Ghost(i)->sheet, firstFright[i]);
		EXPECT_EQ(Ghost(i)->stateTime, fHost.now);
	}
}

TEST_F(NomTest, CaughtNomLosesALifeAndRestartsTheLevel)
{
	Place(0, 5, 1, kDirNone);
	Nom()->eaten = 1;
	fEngine.SetSheet(Nom(), kSheetNomDying);
	fGame.lives = 3;
	Ghost(1)->houseCounter = 40;
	EXPECT_FALSE(RunFrame()) << "the dying animation has not played yet";
	EXPECT_EQ(Ghost(1)->houseCounter, 39) << "house counters go on while the Nom dies";
	EXPECT_EQ(Ghost(1)->x, X(18)) << "ghosts stand still";

	fHost.now += 200000;  // two steps of ten a second: one cycle of the sheet
	RunFrame();
	fHost.now += 200000;
	// The dying sheet has now played through. The ghost's counter goes from a running value back
	// to its starting 30, which shows that the ghosts are set up again along with the Nom.
	bool ended = RunFrame();
	ASSERT_TRUE(ended);
	EXPECT_EQ(fGame.lives, 2);
	EXPECT_EQ(fHost.redraws, 1);
	EXPECT_EQ(fHost.getReadies, 1);
	EXPECT_EQ(Nom()->eaten, 0);
	EXPECT_EQ(Nom()->column, 7);
	EXPECT_EQ(Nom()->row, 8);
	EXPECT_EQ(Ghost(1)->houseCounter, 30) << "sprites back at their starts";
}

TEST_F(NomTest, LastLifeLostHidesTheNom)
{
	Place(0, 5, 1, kDirNone);
	Nom()->eaten = 1;
	fEngine.SetSheet(Nom(), kSheetNomDying);
	fGame.lives = 1;
	bool ended = false;
	// The limit of ten frames turns a death that never ends into a failed assertion instead of an
	// endless loop.
	for (int i = 0; i < 10 && !ended; i++) {
		fHost.now += 100000;
		ended = RunFrame();
	}
	ASSERT_TRUE(ended);
	EXPECT_EQ(fGame.lives, 0);
	EXPECT_EQ(Nom()->sheet, kNoSheet);
	EXPECT_EQ(fHost.redraws, 0);
	EXPECT_EQ(fHost.getReadies, 0);
}

}
