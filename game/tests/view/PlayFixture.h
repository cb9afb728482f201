#ifndef GAME_TESTS_VIEW_PLAYFIXTURE_H
#define GAME_TESTS_VIEW_PLAYFIXTURE_H

#include <atomic>
#include <string>

#include <gtest/gtest.h>

#include <interface/Window.h>

class NomView;
struct SpriteRecord;

// A window holding the game view alone, which counts the game starts the view
// asks it for.
class PlayWindow : public BWindow {
public:
	PlayWindow();
	void MessageReceived(BMessage* message) override;

	NomView* View() const { return fView; }
	std::atomic<int32> newGameRequests{0};

private:
	NomView* fView;
};

// The game's graphics from the build's data folders on the normal layout, a
// level on the game screen and frames run one at a time by the test.
class PlayTest : public ::testing::Test {
protected:
	static void SetUpTestSuite();
	static void TearDownTestSuite();
	void SetUp() override;
	void TearDown() override;

	// Rows of 20: '#' wall, '.' dot, 'o' pill, ' ' empty.
	void StartLevelWithMaze(const char* const rows[15]);
	void RunFrames(int32 count);
	// True when the screen shows the Nom's current frame on that cell.
	bool ScreenShowsNomOn(int16 column, int16 row);
	// Pixels of a view rectangle, as the screen shows them.
	std::vector<uint32> ScreenPixels(BRect rect);
	// The same rectangle of the background world, in the screen's colours.
	std::vector<uint32> WorldPixels(BRect rect);
	// The playfield of the world as it would be with the maze alone, and with
	// the "Get Ready" banner over it; the world itself is left as it was.
	std::vector<uint32> PlayfieldOfMaze(bool withBanner);
	// Runs frames until the view waits with "Get Ready" (a death's end).
	bool RunFramesUntilGetReady();

	SpriteRecord* Nom() const;
	BRect CellRect(int16 column, int16 row) const;

	static PlayWindow* sWindow;
	NomView* fView = nullptr;
};

#endif
