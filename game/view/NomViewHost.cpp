/*
 * Carries the engine's requests to the view, the background world, the level list and the sound
 * set. The methods are thin and hold no state but the view pointer. Where the world, the sounds or
 * the preferences are absent, drawing and effects are skipped and queries give a neutral answer.
 */
#include "view/NomViewHost.h"

#include <kernel/OS.h>

#include "audio/NomSounds.h"
#include "base/NomPrefs.h"
#include "base/ReportFatal.h"
#include "base/ScreenLayout.h"
#include "data/GameGraphics.h"
#include "data/LevelList.h"
#include "data/NomBitmap.h"
#include "engine/GameState.h"
#include "engine/SpriteRecord.h"
#include "replay/ReplayDeck.h"
#include "view/NomView.h"

bigtime_t NomViewHost::Now()
{
	// This is the clock kept in the game state, not the system's; Sleep below waits in real time
	// and does not advance it.
	return gGameState.clock;
}

int32 NomViewHost::Random()
{
	return gGameState.rules.Next();
}

void NomViewHost::Sleep(bigtime_t microseconds)
{
	snooze(microseconds);
}

void NomViewHost::AddScore(int32 points)
{
	fView->AddScore(points);
}

void NomViewHost::UpdateFoodAndLives(uint32 mask, bool showNow)
{
	fView->UpdateFoodAndLives(mask, showNow);
}

void NomViewHost::ClearSquare(int16 x, int16 y)
{
	if (gBackgroundWorld != nullptr)
		gBackgroundWorld->ClearSquare(x, y, gLayout.cellSize);
}

void NomViewHost::SaveBackground(SpriteRecord* sprite)
{
	if (gBackgroundWorld != nullptr) {
		// Position, margin and cell must be those RunFrame passes to RestoreBlock, or the wrong
		// area would come back.
		gBackgroundWorld->SaveBlock(sprite->x, sprite->y, gLayout.spriteMargin,
			gLayout.cellSize, sprite->background);
	}
}

// Draw is called without locking here, so the caller must hold the window's lock, as RunFrame does
// while it steps the sprites.
void NomViewHost::RedrawPlayfield()
{
	fView->ClearArea(fView->Playfield());
	fView->DrawMaze();
	fView->Draw(fView->Playfield());
}

void NomViewHost::EnterGetReady()
{
	fView->EnterGetReady();
}

// A replay plays the mazes it recorded; a game those of the level list,
// which marks them played.
const uint8* NomViewHost::LevelMaze(int16 file, int16 level)
{
	// In a replay the number of completed levels picks the maze; file and level are ignored.
	if (const ReplayDeck* replay = fView->Replay())
		return replay->MazeAfter(gGameState.levelsCompleted);
	if (file < 0 || file >= gLevelList.FileCount()) {
		::ReportFatal("Bad level file selected.");
		return nullptr;
	}
	if (level < 0 || level >= gLevelList.LevelCount(file)) {
		::ReportFatal("Bad level number selected.");
		return nullptr;
	}
	const uint8* maze = gLevelList.Maze(file, level);
	// A level is marked played only once its maze was found.
	if (maze != nullptr)
		gLevelList.MarkLevelPlayed(file, level);
	return maze;
}

void NomViewHost::ShowLevelStart()
{
	// BRect edges are inclusive, so a content width of 640 ends at 639.
	fView->ClearArea(BRect(0, 0, gLayout.contentWidth - 1, gLayout.contentHeight - 1));
	fView->DrawMaze();
	fView->StartLevelDisplay();
	fView->UpdateFoodAndLives(kShowFood | kShowLives, false);
	fView->AddScore(0);
}

void NomViewHost::PlayEffect(SoundEffectId effect, int16 channel)
{
	if (gSounds != nullptr)
		gSounds->PlayEffect(effect, channel);
}

bool NomViewHost::IsEffectPlaying(int16 channel)
{
	return gSounds != nullptr && gSounds->IsEffectPlaying(channel);
}

SoundEffectId NomViewHost::LastEffect()
{
	// -1 stands for no effect when there is no sound set.
	return gSounds != nullptr ? gSounds->LastEffect() : -1;
}

bool NomViewHost::WakaWakaOn()
{
	return gPrefs != nullptr && gPrefs->wakaWaka != 0;
}

void NomViewHost::ReportFatal(const char* message)
{
	::ReportFatal(message);
}
