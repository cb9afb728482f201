/*
 * Keeps the food, lives, score and high score figures in step with the game state. A changed
 * figure is formatted into a shared text buffer and drawn into the background world; it then
 * reaches the window either at once or through a bit in fDirtyMask, which FlushStatus turns into
 * one copy per marked figure. StartLevelDisplay redraws the four figures together and names the
 * level in the window title.
 */
#include "view/NomView.h"

#include <cstdio>

#include <interface/Window.h>

#include "data/LevelList.h"
#include "data/GameGraphics.h"
#include "data/NomBitmap.h"
#include "engine/EngineHost.h"
#include "engine/GameState.h"
#include "engine/Scoring.h"

namespace {

// The status line's texts.
char sFoodText[16];
char sLivesText[16];
char sScoreText[16];
char sHighScoreText[16];
char sLevelTitle[512];

// Whole percent, rounded down: 199 of 200 pieces left gives 99. A level without food gives 0
// instead of a division by zero.
int32 FoodPercentage()
{
	if (gGameState.foodAtStart == 0)
		return 0;
	return gGameState.foodRemaining * 100 / gGameState.foodAtStart;
}

}

// Both texts are formatted whatever the mask holds; the mask picks which are drawn. With showNow
// the figure is copied to the window here, otherwise only its dirty bit is set and FlushStatus
// copies it.
void NomView::UpdateFoodAndLives(uint32 mask, bool showNow)
{
	snprintf(sFoodText, sizeof(sFoodText), "%3d", int(FoodPercentage()));
	snprintf(sLivesText, sizeof(sLivesText), "%2d", int(gGameState.lives));
	if (gBackgroundWorld == nullptr)
		return;
	if ((mask & kShowFood) != 0) {
		gBackgroundWorld->DrawDigits(fFoodDigits, sFoodText);
		if (showNow)
			CopyToScreen(fFoodDigits);
		else
			fDirtyMask |= DIRTY_FOOD;
	}
	if ((mask & kShowLives) != 0) {
		gBackgroundWorld->DrawDigits(fLivesDigits, sLivesText);
		if (showNow)
			CopyToScreen(fLivesDigits);
		else
			fDirtyMask |= DIRTY_LIVES;
	}
}

void NomView::AddScore(int32 points)
{
	// ApplyScore changes the game state first, so the texts below already read the new score and
	// top score.
	ScoreChange change = ApplyScore(gGameState, points);
	snprintf(sScoreText, sizeof(sScoreText), "%7ld", long(gGameState.score));
	if (change.topScoreChanged && gBackgroundWorld != nullptr) {
		snprintf(sHighScoreText, sizeof(sHighScoreText), "%7ld", long(gGameState.topScore));
		gBackgroundWorld->DrawDigits(fHighScoreDigits, sHighScoreText);
		fDirtyMask |= DIRTY_HIGH_SCORE;
	}
	if (change.lifeAwarded) {
		// An extra life is shown at once, while the score figures wait for the flush.
		UpdateFoodAndLives(kShowLives, true);
		fHost.PlayEffect(SND_EXTRA_LIFE, 2);
	}
	fDirtyMask |= DIRTY_SCORE;
	if (gBackgroundWorld != nullptr)
		gBackgroundWorld->DrawDigits(fScoreDigits, sScoreText);
}

void NomView::StartLevelDisplay()
{
	fDirtyMask = DIRTY_FOOD | DIRTY_LIVES | DIRTY_SCORE | DIRTY_HIGH_SCORE;
	// A level starts with its food complete, so 100 is written without asking FoodPercentage.
	snprintf(sFoodText, sizeof(sFoodText), "%3d", 100);
	snprintf(sLivesText, sizeof(sLivesText), "%2d", int(gGameState.lives));
	snprintf(sScoreText, sizeof(sScoreText), "%7ld", long(gGameState.score));
	snprintf(sHighScoreText, sizeof(sHighScoreText), "%7ld", long(gGameState.topScore));
	if (gBackgroundWorld != nullptr) {
		gBackgroundWorld->DrawDigits(fFoodDigits, sFoodText);
		gBackgroundWorld->DrawDigits(fLivesDigits, sLivesText);
		gBackgroundWorld->DrawDigits(fHighScoreDigits, sHighScoreText);
		gBackgroundWorld->DrawDigits(fScoreDigits, sScoreText);
	}

	// A replay's level may come from a list that has changed since: it names
	// only the level's number.
	const LevelFile* file = gLevelList.FileAt(gGameState.currentLevelFile);
	// Levels count from 0 inside the game and from 1 in the title: currentLevel 0 reads "Level 1".
	if (fReplay != nullptr)
		snprintf(sLevelTitle, sizeof(sLevelTitle), "Level %d",
			int(gGameState.currentLevel + 1));
	else {
		snprintf(sLevelTitle, sizeof(sLevelTitle), "Level %d, \"%s\"",
			int(gGameState.currentLevel + 1), file != nullptr ? file->name : "");
	}
	if (Window() != nullptr) {
		// Room for the longest case: 22 characters up to the level title, 511 of the title and the
		// terminator make 534.
		char title[600];
		snprintf(title, sizeof(title), "%s @ %s",
			fReplay != nullptr ? "Nomly Deluxe Replay" : "Nomly Deluxe", sLevelTitle);
		Window()->SetTitle(title);
	}
}

void NomView::FlushStatus()
{
	if ((fDirtyMask & DIRTY_FOOD) != 0)
		CopyToScreen(fFoodDigits);
	if ((fDirtyMask & DIRTY_LIVES) != 0)
		CopyToScreen(fLivesDigits);
	if ((fDirtyMask & DIRTY_HIGH_SCORE) != 0)
		CopyToScreen(fHighScoreDigits);
	if ((fDirtyMask & DIRTY_SCORE) != 0)
		CopyToScreen(fScoreDigits);
}
