/*
 * Drives the game view with key presses, direct calls and single frames, then checks the game
 * state, the requests the window counted and the pixels. Most tests lay out the same small maze
 * first, so positions and scores can be foretold. Calls that draw or change the view from the
 * test's thread are made under the window's lock, and a wait for idle comes before results that
 * the window's thread has to produce. The Get Ready and death tests compare three pictures: the
 * world, the screen and a freshly drawn maze.
 */
#include "PlayFixture.h"

#include <cstring>

#include <kernel/OS.h>
#include <testing/Automation.h>

#include "base/NomPrefs.h"
#include "base/ScreenLayout.h"
#include "data/GameGraphics.h"
#include "data/NomBitmap.h"
#include "engine/Directions.h"
#include "engine/EngineConstants.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/SheetNumbers.h"
#include "engine/SpriteRecord.h"
#include "view/NomView.h"

namespace {

// A corridor along row 8 from the Nom's start, dots on its right, below the
// ghosts' house.
const char* const kCorridor[15] = {
	"####################",
	"#                  #",
	"#                  #",
	"#                  #",
	"#                  #",
	"#       ####       #",
	"#       #  #       #",
	"#       #  #       #",
	"#      ......      #",
	"####################",
	"#                  #",
	"#                  #",
	"#                  #",
	"#                  #",
	"####################",
};

// Each case presses one key with the game running or not. The case with a running game has to stay
// last, because the check after the loop reads the pause state it leaves and each pass clears that
// state.
TEST_F(PlayTest, SpaceOrEnterAsksForAGameOnlyWhileNoneRuns)
{
	struct Case {
		int32 key;
		bool running;
		int32 requests;
	} cases[] = {
		{automation::KEY_SPACE, false, 1},
		{automation::KEY_ENTER, false, 1},
		{automation::KEY_SPACE, true, 0},
	};
	for (const Case& c : cases) {
		sWindow->newGameRequests = 0;
		gGameState.gameRunning = c.running;
		gGameState.paused = false;
		automation::PressKey(c.key);
		ASSERT_TRUE(automation::WaitForIdle(sWindow));
		// The first wait covers the key press, this one the MSG_NEW_GAME that the view sends on to
		// the window in answer.
		ASSERT_TRUE(automation::WaitForIdle(sWindow));
		EXPECT_EQ(sWindow->newGameRequests, c.requests) << c.key;
	}
	EXPECT_TRUE(gGameState.paused) << "space is the pause key while a game runs";
	gGameState.paused = false;
}

TEST_F(PlayTest, KeysTurnIntoDirectionsByTheirBindings)
{
	StartLevelWithMaze(kCorridor);
	// The preferences are shared by the whole suite, so the bindings are copied here and put back
	// at the end.
	int16 saved[NOM_KEY_COUNT];
	memcpy(saved, gPrefs->keyChars, sizeof(saved));
	// 'a' is bound twice: the earlier binding, right, wins; Enter steers up.
	gPrefs->keyChars[NOM_KEY_RIGHT] = 'a';
	gPrefs->keyChars[NOM_KEY_DOWN] = 'a';
	gPrefs->keyChars[NOM_KEY_UP] = 0x0A;
	struct Case {
		char key;
		bool running;
		int16 direction;
		int32 newGames;
	} cases[] = {
		{0x1C, true, kDirLeft, 0},
		{'a', true, kDirRight, 0},
		{0x0A, true, kDirUp, 0},
		{0x0A, false, kDirNone, 1},
		{'z', true, kDirNone, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(int(c.key));
		sWindow->newGameRequests = 0;
		gGameState.gameRunning = c.running;
		// Cleared each time, so a direction left by the case before cannot pass for this one's
		// result.
		gGameState.requestedDirection = kDirNone;
		char bytes[2] = {c.key, 0};
		sWindow->Lock();
		fView->KeyDown(bytes, 1);
		sWindow->Unlock();
		ASSERT_TRUE(automation::WaitForIdle(sWindow));
		EXPECT_EQ(gGameState.requestedDirection, c.direction);
		EXPECT_EQ(sWindow->newGameRequests, c.newGames);
	}
	memcpy(gPrefs->keyChars, saved, sizeof(saved));
}

TEST_F(PlayTest, HeldArrowMovesTheNomCellByCellOnTheScreen)
{
	StartLevelWithMaze(kCorridor);
	RunFrames(1);
	ASSERT_TRUE(ScreenShowsNomOn(7, 8));

	automation::KeyDown(automation::KEY_RIGHT);
	// Starts from column 7, so the first pass waits for column 8. The limit of eight frames is
	// twice the four steps of a cell, which leaves room for the poll and the turn.
	for (int16 column = 8; column <= 10; column++) {
		// One frame polls the key, the next takes the turn or moves on;
		// a cell is four steps.
		for (int32 frame = 0; frame < 8 && Nom()->column != column; frame++)
			RunFrames(1);
		ASSERT_EQ(Nom()->column, column);
		// The column alone does not say that the Nom stands squarely on the cell; the pixel
		// comparison below needs its left edge exactly there.
		ASSERT_EQ(Nom()->x, gLayout.playfield.left + column * gLayout.cellSize);
		EXPECT_TRUE(ScreenShowsNomOn(column, 8)) << "column " << column;
		// The cell just left must have been drawn anew, or the Nom would leave a trail.
		EXPECT_FALSE(ScreenShowsNomOn(int16(column - 1), 8));
	}
	automation::KeyUp(automation::KEY_RIGHT);
	EXPECT_GT(gGameState.score, 0) << "the dots on the way were eaten";
}

TEST_F(PlayTest, FramesCopyOnlyWhatChanged)
{
	StartLevelWithMaze(kCorridor);
	RunFrames(1);
	// A mark in the world where no sprite is reaches the screen only with a
	// full redraw.
	BRect far = CellRect(2, 12);
	sWindow->Lock();
	uint8* bits = static_cast<uint8*>(gBackgroundWorld->Bits());
	int32 bpr = gBackgroundWorld->BytesPerRow();
	// Written straight into the bitmap, so the view is not told of any change there.
	bits[int32(far.top) * bpr + int32(far.left)] = 0x23;
	sWindow->Unlock();
	// Taken after the mark is in the world: the screen does not have it yet, and three frames must
	// not bring it there.
	std::vector<uint32> before = ScreenPixels(far);
	RunFrames(3);
	EXPECT_EQ(ScreenPixels(far), before);

	sWindow->Lock();
	fView->Draw(fView->Bounds());
	sWindow->Unlock();
	EXPECT_NE(ScreenPixels(far), before);
	sWindow->Lock();
	// The world outlives this test, so the mark is taken out again.
	bits[int32(far.top) * bpr + int32(far.left)] = 0;
	sWindow->Unlock();
}

TEST_F(PlayTest, PauseKeyShowsAndRemovesTheBanner)
{
	StartLevelWithMaze(kCorridor);
	RunFrames(1);
	BRect field = fView->Playfield();
	BRect middle(field.left + 100, field.top + field.Height() / 2 - 30, field.right - 100,
		field.top + field.Height() / 2 + 5);
	constexpr rgb_color kWhite = {255, 255, 255, 255};
	// The maze may have white pixels of its own, so the banner is judged by the increase, and its
	// removal by a return to exactly this count.
	int32 whiteBefore = automation::CountPixels(fView, middle, kWhite);

	automation::PressKey(automation::KEY_SPACE);
	ASSERT_TRUE(automation::WaitForIdle(sWindow));
	EXPECT_TRUE(gGameState.paused);
	EXPECT_GT(automation::CountPixels(fView, middle, kWhite), whiteBefore + 50)
		<< "\"Game Paused\" over the playfield";

	automation::PressKey(automation::KEY_SPACE);
	ASSERT_TRUE(automation::WaitForIdle(sWindow));
	EXPECT_FALSE(gGameState.paused);
	EXPECT_EQ(automation::CountPixels(fView, middle, kWhite), whiteBefore);
}

TEST_F(PlayTest, GetReadyWaitsForAKeyThatWasPressedAfterIt)
{
	StartLevelWithMaze(kCorridor);
	sWindow->Lock();
	fView->EnterGetReady();
	sWindow->Unlock();
	EXPECT_TRUE(fView->IsGetReady());
	// No frame is run after this, so the key event alone has to end the wait.
	automation::PressKey(automation::KEY_LEFT);
	ASSERT_TRUE(automation::WaitForIdle(sWindow));
	EXPECT_FALSE(fView->IsGetReady());
	EXPECT_EQ(gGameState.requestedDirection, kDirLeft) << "the key that ends the wait steers too";
}

TEST_F(PlayTest, StatusLineShowsTheScoreOfADot)
{
	StartLevelWithMaze(kCorridor);
	RunFrames(1);
	BRect field = fView->Playfield();
	BRect scoreArea(field.right - 84, field.bottom + 1, field.right, field.bottom + 20);
	std::vector<uint32> before = ScreenPixels(scoreArea);
	// Set directly, leaving the keyboard out of this test. The loop stops at the first frame that
	// scores, so exactly one dot's 10 points are expected.
	gGameState.requestedDirection = kDirRight;
	for (int32 i = 0; i < 24 && gGameState.score == 0; i++)
		RunFrames(1);
	ASSERT_EQ(gGameState.score, 10);
	EXPECT_NE(ScreenPixels(scoreArea), before);
}

// The frame in which a death ends with lives left draws no sprite: the maze
// is already drawn anew with the "Get Ready" banner over it, and so the
// screen shows it.
TEST_F(PlayTest, TheFrameThatEndsADeathDrawsNoSprite)
{
	StartLevelWithMaze(kCorridor);
	gGameState.requestedDirection = kDirRight;
	RunFrames(6);
	sWindow->Lock();
	gGameState.lives = 3;
	// The death is staged by hand, with no ghost needed: the Nom is marked as eaten and given its
	// dying sheet, and the frames that follow play it to the end. Starting from 3 lives, 2 must be
	// left.
	Nom()->eaten = 1;
	fView->Engine().SetSheet(Nom(), kSheetNomDying);
	sWindow->Unlock();
	ASSERT_TRUE(RunFramesUntilGetReady());
	EXPECT_EQ(gGameState.lives, 2);

	BRect field = fView->Playfield();
	BRect shown(field.left, field.top, field.right - 1, field.bottom - 1);
	std::vector<uint32> world = WorldPixels(shown);
	// The comparison picture is drawn from the current cells, so dots eaten before the death are
	// missing from both.
	EXPECT_TRUE(world == PlayfieldOfMaze(true)) << "the maze and the banner, no sprite";
	EXPECT_TRUE(ScreenPixels(shown) == world) << "the screen shows the same";
}

// "Get Ready": the banner over the level, the sprites animated under it by
// the game thread's steps, and on a key the maze alone again.
TEST_F(PlayTest, GetReadyShowsTheBannerOverTheSpritesUntilAKey)
{
	StartLevelWithMaze(kCorridor);
	RunFrames(1);
	BRect field = fView->Playfield();
	BRect shown(field.left, field.top, field.right - 1, field.bottom - 1);
	sWindow->Lock();
	fView->EnterGetReady();
	// Draws the banner once more to learn the rectangle it covers, which the checks below look at.
	BRect banner = fView->DrawTitle(fView->GetReadyBanner());
	sWindow->Unlock();
	ASSERT_TRUE(automation::WaitForIdle(sWindow));
	std::vector<uint32> withBanner = PlayfieldOfMaze(true);
	// Were the two pictures alike, the comparisons with the maze alone could not tell whether the
	// banner is gone.
	ASSERT_FALSE(withBanner == PlayfieldOfMaze(false));
	EXPECT_TRUE(ScreenPixels(banner) == WorldPixels(banner)) << "phase 1: the banner shows";

	int16 firstFrames[kLastGhost + 1];
	for (int32 i = 0; i <= kLastGhost; i++)
		firstFrames[i] = gGameState.sprites[i]->frame;
	bool animated = false;
	// Twenty steps add 1.2 seconds to the clock at most. One sprite changing its frame is enough,
	// as the sheets need not change together.
	for (int32 step = 0; step < 20 && !animated; step++) {
		gGameState.clock += 60000;
		fView->AnimateUnderBanner();
		ASSERT_TRUE(automation::WaitForIdle(sWindow));
		for (int32 i = 0; i <= kLastGhost; i++)
			animated = animated || gGameState.sprites[i]->frame != firstFrames[i];
	}
	EXPECT_TRUE(animated) << "phase 2: the sprites go on with their sheets";
	EXPECT_TRUE(ScreenPixels(banner) == WorldPixels(banner));
	std::vector<uint32> underBanner = WorldPixels(banner);
	sWindow->Lock();
	// Drawing the banner again must change no pixel. A sprite drawn over it would have covered
	// part of it, and this would show as a difference.
	BRect covered = fView->DrawTitle(fView->GetReadyBanner());
	sWindow->Unlock();
	EXPECT_TRUE(WorldPixels(covered) == underBanner) << "the banner stays on top";
	EXPECT_TRUE(fView->IsGetReady());

	automation::PressKey(automation::KEY_UP);
	ASSERT_TRUE(automation::WaitForIdle(sWindow));
	EXPECT_FALSE(fView->IsGetReady());
	// Goes over the whole sprite list, not just the Nom and the ghosts watched above.
	for (SpriteRecord* sprite : gGameState.sprites)
		EXPECT_EQ(sprite->frame, 0) << "phase 3: every sheet from its first step";
	std::vector<uint32> world = WorldPixels(shown);
	EXPECT_TRUE(world == PlayfieldOfMaze(false)) << "the maze alone";
	EXPECT_TRUE(ScreenPixels(shown) == world);
}

}
