#include "view/NomViewHost.h"

#include <cstring>

#include <kernel/OS.h>

#include "audio/NomSounds.h"
#include "base/NomPrefs.h"
#include "base/ReportFatal.h"
#include "base/ScreenLayout.h"
#include "data/GameGraphics.h"
#include "data/LevelList.h"
#include "data/NomBitmap.h"
#include "engine/GameState.h"
#include "engine/MazeCells.h"
#include "engine/SpriteRecord.h"
#include "replay/ReplayDeck.h"
#include "view/NomView.h"

bigtime_t NomViewHost::Now()
{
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
		gBackgroundWorld->SaveBlock(sprite->x, sprite->y, gLayout.spriteMargin,
			gLayout.cellSize, sprite->background);
	}
}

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

void NomViewHost::LoadLevel(int16 file, int16 level)
{
	const ReplayDeck* replay = fView->Replay();
	if (replay != nullptr) {
		LoadMaze(replay->MazeAfter(gGameState.levelsCompleted));
		return;
	}
	if (file < 0 || file >= gLevelList.FileCount()) {
		::ReportFatal("Bad level file selected.");
		return;
	}
	if (level < 0 || level >= gLevelList.LevelCount(file)) {
		::ReportFatal("Bad level number selected.");
		return;
	}
	if (LoadMaze(gLevelList.Maze(file, level)))
		gLevelList.MarkLevelPlayed(file, level);
}

bool NomViewHost::LoadMaze(const uint8* maze)
{
	if (maze == nullptr)
		return false;
	memcpy(gGameState.maze, maze, sizeof(gGameState.maze));
	gGameState.foodRemaining = gGameState.foodAtStart = CountFood(gGameState.maze);
	return true;
}

void NomViewHost::ShowLevelStart()
{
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
