/*
 * Puts the game view in a window of its own and lets a test step the game by hand, then compare
 * the background world with what the screen shows. Fonts, sheets, graphics, levels and the window
 * are made once for the suite. A test calls StartLevelWithMaze, which puts its own cells over a
 * started level, and then RunFrames. The game state is global, so SetUp and TearDown reset the
 * parts that would carry over. World and screen pixels both come row by row in one colour format,
 * so they compare directly.
 */
#include "PlayFixture.h"
#include "TestWindows.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <app/Message.h>
#include <interface/Bitmap.h>
#include <interface/Font.h>
#include <kernel/OS.h>
#include <testing/Automation.h>

#include "base/AppFolder.h"
#include "base/GameFonts.h"
#include "base/GameMessages.h"
#include "base/NomPrefs.h"
#include "base/ScreenLayout.h"
#include "data/BitmapGrabber.h"
#include "data/GameGraphics.h"
#include "data/LevelList.h"
#include "data/NomBitmap.h"
#include "data/SpriteFrames.h"
#include "data/XSheet.h"
#include "engine/GameState.h"
#include "engine/MazeCells.h"
#include "engine/SpriteRecord.h"
#include "view/NomView.h"

PlayWindow* PlayTest::sWindow = nullptr;

PlayWindow::PlayWindow()
	: BWindow(BRect(50, 50, 50 + gLayout.contentWidth - 1, 50 + gLayout.contentHeight - 1),
		"Play", B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE)
{
	fView = new NomView(Bounds(), "NomWindow_MainView", B_FOLLOW_ALL_SIDES,
		B_WILL_DRAW | B_PULSE_NEEDED);
	AddChild(fView);
	// Key events go to the focus view; without this the tests' key presses would not reach the
	// game view.
	fView->MakeFocus();
}

// Counts the request and starts no game. It runs in the window's thread while the tests read the
// count from theirs, hence the atomic.
void PlayWindow::MessageReceived(BMessage* message)
{
	if (message->what == MSG_NEW_GAME)
		newGameRequests++;
	else
		BWindow::MessageReceived(message);
}

void PlayTest::SetUpTestSuite()
{
	const char* build = getenv("NOMLY_BUILD_DIR");
	ASSERT_NE(build, nullptr);
	// Static, so the text behind c_str() stays valid after this function returns.
	static std::string folder = std::string(build) + "/Nomly Deluxe/";
	SetAppFolder(folder.c_str());
	// The layout has to be set first: the cell size, the world's size and the window's frame are
	// taken from it below.
	gLayout = ScreenLayout::ForScreenWidth(800);
	gPrefs = DefaultPrefs();
	BoldFont.SetFamilyAndStyle("Swis721 BT", "Bold");
	RomanFont.SetFamilyAndStyle("Swis721 BT", "Roman");
	ASSERT_TRUE(LoadXSheets());
	gGraphicsSource = new BitmapGrabber("Nom Graphics", true);
	ASSERT_NE(gGraphicsSource->MakeBitmap(true), nullptr);
	GrabSheets(gGraphicsSource, gLayout.cellSize);
	ASSERT_TRUE(CreateBackgroundWorld(gLayout.contentWidth, gLayout.contentHeight));
	ASSERT_TRUE(ScanLevels());

	sWindow = new PlayWindow();
	sWindow->Show();
	ASSERT_TRUE(automation::WaitForWindow("Play"));
	sWindow->Activate();
	ASSERT_TRUE(automation::WaitUntil([] { return sWindow->IsActive(); }));
}

void PlayTest::TearDownTestSuite()
{
	gGameState.gameRunning = false;
	QuitAndWait(sWindow);
	sWindow = nullptr;
}

void PlayTest::SetUp()
{
	fView = sWindow->View();
	sWindow->newGameRequests = 0;
	gGameState.gameRunning = false;
	gGameState.paused = false;
	// A test that stopped half-way may have left a key down, which the next one would see as held.
	automation::ReleaseAllKeys();
}

void PlayTest::TearDown()
{
	automation::ReleaseAllKeys();
	gGameState.gameRunning = false;
	ASSERT_TRUE(automation::WaitForIdle(sWindow));
	sWindow->Lock();
	fView->ResetFlags();
	fView->ShowMainScreenControls(true);
	fView->SetState(NOM_VIEW_MAIN_SCREEN);
	fView->Invalidate();
	sWindow->Unlock();
}

void PlayTest::StartLevelWithMaze(const char* const rows[15])
{
	sWindow->Lock();
	gGameState.score = 0;
	gGameState.lives = 5;
	gGameState.extraLifeBase = 0;
	gGameState.extraLifeStep = 10000;
	gGameState.gameRunning = true;
	fView->ShowMainScreenControls(false);
	fView->StartLevel(0, 0);
	// A cell's index is row * 20 + column, so column 7 of row 8 is cell 167. Each row needs its
	// full 20 characters; one other than '#', '.' and 'o' counts as empty.
	for (int32 row = 0; row < 15; row++) {
		for (int32 column = 0; column < 20; column++) {
			char c = rows[row][column];
			gGameState.maze[row * 20 + column] = c == '#' ? 1 : c == '.' ? 47
				: c == 'o'												 ? 46
																		 : 0;
		}
	}
	gGameState.foodRemaining = gGameState.foodAtStart = CountFood(gGameState.maze);
	fView->ClearArea(fView->Playfield());
	fView->DrawMaze();
	fView->ResetSprites();
	fView->SetState(NOM_VIEW_GAME_SCREEN);
	fView->Invalidate();
	sWindow->Unlock();
	// The redraw asked for by Invalidate runs in the window's thread and needs its lock, so the
	// wait can only come after Unlock.
	ASSERT_TRUE(automation::WaitForIdle(sWindow));
}

void PlayTest::RunFrames(int32 count)
{
	for (int32 i = 0; i < count; i++) {
		// The game's clock goes on by a turn of the game thread at 30 a second.
		gGameState.clock += 33333;
		fView->RunFrame();
		ASSERT_TRUE(automation::WaitForIdle(sWindow));
	}
}

SpriteRecord* PlayTest::Nom() const
{
	return gGameState.sprites[0];
}

BRect PlayTest::CellRect(int16 column, int16 row) const
{
	float left = gLayout.playfield.left + column * gLayout.cellSize;
	float top = gLayout.playfield.top + row * gLayout.cellSize;
	// The edges of a BRect are inclusive, hence the - 1: a cell of 24 pixels would run from left
	// to left + 23.
	return BRect(left, top, left + gLayout.cellSize - 1, top + gLayout.cellSize - 1);
}

std::vector<uint32> PlayTest::ScreenPixels(BRect rect)
{
	std::vector<uint32> pixels;
	int32 width = 0;
	int32 height = 0;
	BRect inWindow = fView->ConvertToWindow(rect);
	automation::ReadPixels(sWindow, inWindow, &pixels, &width, &height);
	return pixels;
}

std::vector<uint32> PlayTest::WorldPixels(BRect rect)
{
	const color_map* map = system_colors();
	const uint8* bits = static_cast<const uint8*>(gBackgroundWorld->Bits());
	int32 bpr = gBackgroundWorld->BytesPerRow();
	std::vector<uint32> pixels;
	sWindow->Lock();
	// One byte a pixel, looked up in the system palette. Rows are stepped by BytesPerRow, which
	// may be more than the width.
	for (int32 y = int32(rect.top); y <= int32(rect.bottom); y++) {
		for (int32 x = int32(rect.left); x <= int32(rect.right); x++) {
			rgb_color c = map->color_list[bits[y * bpr + x]];
			pixels.push_back((uint32(c.red) << 16) | (uint32(c.green) << 8) | c.blue);
		}
	}
	sWindow->Unlock();
	return pixels;
}

std::vector<uint32> PlayTest::PlayfieldOfMaze(bool withBanner)
{
	sWindow->Lock();
	uint8* bits = static_cast<uint8*>(gBackgroundWorld->Bits());
	// The picture is drawn in the world itself, so its bytes are saved and put back. The lock is
	// held throughout, which keeps the window's thread from drawing in between; WorldPixels locks
	// again, which a looper allows its owner.
	std::vector<uint8> saved(bits, bits + gBackgroundWorld->BitsLength());
	fView->ClearArea(fView->Playfield());
	fView->DrawMaze();
	if (withBanner)
		fView->DrawTitle(fView->GetReadyBanner());
	BRect field = fView->Playfield();
	std::vector<uint32> pixels = WorldPixels(BRect(field.left, field.top, field.right - 1,
		field.bottom - 1));
	std::copy(saved.begin(), saved.end(), bits);
	sWindow->Unlock();
	return pixels;
}

// Looks before each frame, so a view already waiting runs none. Giving up after 3000 frames, about
// 100 seconds of game clock, returns false.
bool PlayTest::RunFramesUntilGetReady()
{
	// Far more frames than any death lasts.
	for (int32 i = 0; i < 3000 && !fView->IsGetReady(); i++)
		RunFrames(1);
	return fView->IsGetReady();
}

bool PlayTest::ScreenShowsNomOn(int16 column, int16 row)
{
	const SpriteRecord* nom = Nom();
	if (nom->sheetRecord == nullptr || nom->mainFrames == nullptr)
		return false;
	int16 index = nom->sheetRecord->steps[nom->frame].mainFrame;
	const uint8* frame = nom->mainFrames->FrameBits(index);
	if (frame == nullptr)
		return false;
	std::vector<uint32> pixels = ScreenPixels(CellRect(column, row));
	int32 cell = gLayout.cellSize;
	// The loop below reads cell * cell pixels, so a read of another size has to end here.
	if (int32(pixels.size()) != cell * cell)
		return false;
	const color_map* map = system_colors();
	for (int32 i = 0; i < cell * cell; i++) {
		// The Nom's square is cleared before it is drawn: black shows through.
		uint8 index8 = frame[i] == B_TRANSPARENT_8_BIT ? 0 : frame[i];
		rgb_color c = map->color_list[index8];
		uint32 expected = (uint32(c.red) << 16) | (uint32(c.green) << 8) | c.blue;
		if (pixels[i] != expected)
			return false;
	}
	return true;
}
