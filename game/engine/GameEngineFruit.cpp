/*
 * Runs the single fruit slot through a cycle: empty, on show, then eaten or run out, and empty
 * again. kind says whether a fruit is there and fruitEdible whether it can still score; an eaten
 * fruit stays a while as its points sheet. FruitLeaves ends both paths and starts the gap before
 * the next.
 */
#include "engine/GameEngine.h"

#include "engine/EngineHost.h"
#include "engine/GameState.h"
#include "engine/SheetNumbers.h"
#include "engine/SpriteKinds.h"
#include "engine/SpriteRecord.h"

namespace {

constexpr int32 kFruitPoints[4] = {500, 1000, 1500, 2000};

}

void GameEngine::StepFruitSlot(SpriteRecord* fruit)
{
	bigtime_t now = fHost.Now();
	if (fruit->kind == kKindFake) {
		// The draw comes before the gap test, so an empty slot uses one random number in each
		// call; swapping them would change the course of a seeded game.
		if (fHost.Random() % 100 != 98 || now - fGame.lastFruitTime < kFruitGap)
			return;
		int32 eatenGhosts = 0;
		for (int32 i = kFirstGhost; i <= kLastGhost; i++) {
			if (fGame.sprites[i]->eaten != 0)
				eatenGhosts++;
		}
		if (eatenGhosts >= 3)
			return;
		fruit->kind = kKindFruit;
		if (!fHost.IsEffectPlaying(2))
			fHost.PlayEffect(SND_FRUIT_SHOWN, 2);
		fruit->type = SetSheet(fruit, FruitShowSheet(int16(fHost.Random() & 3)));
		fruit->stateTime = now;
		fruit->fruitEdible = 1;
		return;
	}

	int32 cycle = AnimateSprite(fruit);
	if (fruit->fruitEdible != 0 && Touches(fruit, fGame.sprites[kNomSprite])) {
		SetSheet(fruit, int16(kSheetFirstFruitPoints + fruit->type));
		if (fruit->type >= 0 && fruit->type < 4)
			fHost.AddScore(kFruitPoints[fruit->type]);
		fHost.PlayEffect(SND_FRUIT_EATEN, 1);
		fruit->fruitEdible = 0;
		fruit->stateTime = now;
	}
	// The first -3 puts an uneaten fruit on its ending sheet; the next one, with that sheet
	// showing, takes it away.
	if (cycle == -3 && fruit->fruitEdible != 0) {
		if (fruit->sheet == FruitEndingSheet(fruit->type))
			FruitLeaves(fruit);
		else
			SetSheet(fruit, FruitEndingSheet(fruit->type));
	}
	if (fruit->fruitEdible == 0 && fruit->kind == kKindFruit
		&& now - fruit->stateTime >= kFruitPointsDisplay)
		FruitLeaves(fruit);
}

void GameEngine::FruitLeaves(SpriteRecord* fruit)
{
	fruit->fruitEdible = 0;
	fruit->kind = kKindFake;
	fruit->type = -1;
	SetSheet(fruit, kNoSheet);
	fGame.lastFruitTime = fHost.Now();
}
