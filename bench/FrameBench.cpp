// One frame of play on the big layout with all six sprites on show. The
// baseline, first in the program, is a plain memcpy of the bytes such a frame
// moves.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sys/resource.h>
#include <cstring>
#include <string>
#include <vector>

#include <interface/Bitmap.h>
#include <interface/Window.h>
#include <kernel/OS.h>

#include "base/AppFolder.h"
#include "base/GameFonts.h"
#include "base/NomPrefs.h"
#include "base/ScreenLayout.h"
#include "data/BitmapGrabber.h"
#include "data/GameGraphics.h"
#include "data/LevelList.h"
#include "engine/Directions.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/SpriteKinds.h"
#include "engine/SpriteRecord.h"
#include "replay/GameDigest.h"
#include "replay/GameRecorder.h"
#include "view/NomView.h"

namespace {

// A maze of open corridors around the house, so that everyone keeps moving.
const char* const kMaze[15] = {
	"####################",
	"#                  #",
	"# ######## ####### #",
	"# #              # #",
	"# # ############ # #",
	"# #              # #",
	"# # #  ##### ### # #",
	"#   #  #   -     # #",
	"# # #  ##### ### # #",
	"# #              # #",
	"# # ############ # #",
	"# #              # #",
	"# ######## ####### #",
	"#                  #",
	"####################",
};

class FrameSetup {
public:
	FrameSetup()
	{
		// Benchmarks run without a desktop.
		setenv("PLATFORM_BACKEND", "headless", 0);
		const char* build = getenv("NOMLY_BUILD_DIR");
		fFolder = std::string(build != nullptr ? build : ".") + "/Nomly Deluxe/";
		SetAppFolder(fFolder.c_str());
		gLayout = ScreenLayout::ForScreenWidth(1024);
		gPrefs = DefaultPrefs();
		BoldFont = *be_bold_font;
		RomanFont = *be_plain_font;
		fReady = LoadXSheets();
		BitmapGrabber* sheet = new BitmapGrabber("Nom Graphics Big", true);
		fReady = fReady && sheet->MakeBitmap(true) != nullptr;
		if (fReady) {
			GrabSheets(sheet, gLayout.cellSize);
			fReady = CreateBackgroundWorld(gLayout.contentWidth, gLayout.contentHeight);
		}
		if (!fReady)
			return;

		fWindow = new BWindow(BRect(50, 50, 50 + gLayout.contentWidth - 1,
								  50 + gLayout.contentHeight - 1),
			"Frame", B_TITLED_WINDOW, B_NOT_RESIZABLE);
		fView = new NomView(fWindow->Bounds(), "NomWindow_MainView", B_FOLLOW_ALL_SIDES,
			B_WILL_DRAW);
		fWindow->Lock();
		fWindow->AddChild(fView);
		fView->ShowMainScreenControls(false);
		fView->SetState(NOM_VIEW_GAME_SCREEN);
		fWindow->Unlock();
		StartPlay();
	}

	bool Ready() const { return fReady; }
	NomView* View() const { return fView; }

	// A fresh level with the ghosts out and a fruit on show.
	void StartPlay()
	{
		fWindow->Lock();
		for (int32 row = 0; row < 15; row++) {
			for (int32 column = 0; column < 20; column++) {
				char c = kMaze[row][column];
				gGameState.maze[row * 20 + column] = c == '#' ? 1 : c == '-' ? 45
																			 : 47;
			}
		}
		gGameState.lives = 5;
		gGameState.extraLifeStep = 10000;
		fView->ResetSprites();
		GameEngine& engine = fView->Engine();
		for (int32 i = 1; i <= 4; i++) {
			SpriteRecord* ghost = gGameState.sprites[i];
			ghost->houseCounter = -2;
			ghost->row = 1;
			ghost->column = int16(3 + 4 * i);
			ghost->x = int16(gLayout.playfield.left + ghost->column * gLayout.cellSize);
			ghost->y = int16(gLayout.playfield.top + gLayout.cellSize);
			engine.SetGhostDirection(ghost, kDirRight);
		}
		SpriteRecord* fruit = gGameState.sprites[5];
		fruit->kind = kKindFruit;
		fruit->fruitEdible = 1;
		fruit->type = engine.SetSheet(fruit, 26);
		gGameState.requestedDirection = kDirRight;
		gGameState.gameRunning = true;
		gGameState.paused = false;
		fWindow->Unlock();
	}

	// Bytes a frame moves: every sprite's square erased, saved and drawn in
	// the world, and its changed area copied to the 32-bit screen.
	size_t FrameBytes() const
	{
		size_t cell = size_t(gLayout.cellSize);
		size_t step = size_t(gLayout.step);
		size_t world = 3 * cell * cell;
		size_t screen = (cell + 2 * step + 1) * (cell + 1) * 4;
		return kSpriteCount * (world + screen);
	}

private:
	std::string fFolder;
	bool fReady = false;
	BWindow* fWindow = nullptr;
	NomView* fView = nullptr;
};

bigtime_t Microseconds(const rusage& usage)
{
	return bigtime_t(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000
		+ usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

FrameSetup& Setup()
{
	static FrameSetup setup;
	return setup;
}

void BM_MemcpyFrameBytes(benchmark::State& state)
{
	size_t bytes = Setup().FrameBytes();
	std::vector<uint8> from(bytes, 7);
	std::vector<uint8> to(bytes);
	for (auto _ : state) {
		memcpy(to.data(), from.data(), bytes);
		benchmark::DoNotOptimize(to.data());
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void BM_RunFrameBigLayout(benchmark::State& state)
{
	FrameSetup& setup = Setup();
	if (!setup.Ready()) {
		state.SkipWithError("the game's data folders are missing: build the game first");
		return;
	}
	for (auto _ : state) {
		// A lost life or an emptied level starts the play again.
		if (gGameState.sprites[0]->eaten != 0 || !gGameState.gameRunning
			|| setup.View()->IsGetReady()) {
			state.PauseTiming();
			setup.View()->ResetFlags();
			setup.StartPlay();
			state.ResumeTiming();
		}
		// The game's clock goes on by a period, as a turn of the game thread moves it.
		gGameState.clock += 33333;
		setup.View()->RunFrame();
	}
	state.counters["frame_bytes"] = double(setup.FrameBytes());
}

// What recording adds to a frame: its turn kept (at worst a new run every
// frame, as when the player changes direction each frame) and its digest.
void BM_RecordFrame(benchmark::State& state)
{
	FrameSetup& setup = Setup();
	if (!setup.Ready()) {
		state.SkipWithError("the game's data folders are missing: build the game first");
		return;
	}
	GameRecorder recorder;
	recorder.Begin(GameRecording());
	uint32 digest = 0;
	int32 frames = 0;
	for (auto _ : state) {
		if (++frames == 100000) {
			state.PauseTiming();
			recorder.Begin(GameRecording());
			frames = 0;
			state.ResumeTiming();
		}
		recorder.Tick(kTickFrame, int16(frames % 5), 33333);
		digest = GameDigest(gGameState, digest);
		benchmark::DoNotOptimize(digest);
	}
}

}

// Twenty seconds of play as the game thread runs it, 30 frames a second:
// the whole process's processor time (getrusage) over the wall time.
void BM_PlayTwentySecondsAtThirtyFrames(benchmark::State& state)
{
	FrameSetup& setup = Setup();
	if (!setup.Ready()) {
		state.SkipWithError("the game's data folders are missing: build the game first");
		return;
	}
	for (auto _ : state) {
		rusage before;
		getrusage(RUSAGE_SELF, &before);
		bigtime_t start = system_time();
		while (system_time() - start < 20000000) {
			snooze(33333);
			if (gGameState.sprites[0]->eaten != 0 || setup.View()->IsGetReady()) {
				setup.View()->ResetFlags();
				setup.StartPlay();
			}
			gGameState.clock += 33333;
			setup.View()->RunFrame();
		}
		bigtime_t wall = system_time() - start;
		rusage after;
		getrusage(RUSAGE_SELF, &after);
		state.counters["cpu_percent"] = 100.0 * double(Microseconds(after) - Microseconds(before))
			/ double(wall);
	}
}

BENCHMARK(BM_MemcpyFrameBytes);
BENCHMARK(BM_RunFrameBigLayout);
BENCHMARK(BM_RecordFrame);
BENCHMARK(BM_PlayTwentySecondsAtThirtyFrames)->Iterations(1)->Unit(benchmark::kSecond);
