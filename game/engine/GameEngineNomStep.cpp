/*
 * Moves the Nom one step and applies what follows from it: turning, eating, frightening the ghosts
 * and losing a life. StepNom animates first, then works out a candidate move, tests its cell for a
 * wall and only then commits it. The column and row name the last cell reached and change only on
 * arrival, while x and y change with each step. A requested direction waits in the game state
 * until TryTurn can use it.
 */
#include "engine/GameEngine.h"

#include <cstring>

#include "engine/Directions.h"
#include "engine/EngineHost.h"
#include "engine/GameState.h"
#include "engine/MazeCells.h"
#include "engine/SheetNumbers.h"
#include "engine/SpriteKinds.h"
#include "engine/SpriteRecord.h"

GameEngine::Move GameEngine::CandidateMove(SpriteRecord* sprite, bool advance)
{
	// The target is the neighbour of the last cell reached, so it stays the same for all the steps
	// between two cells.
	Neighbour next = NeighbourCell(sprite->column, sprite->row, sprite->direction);
	Move move = {sprite->x, sprite->y, next.column, next.row, next.wrapped};
	if (advance) {
		move.x = int16(sprite->x + sprite->dx);
		move.y = int16(sprite->y + sprite->dy);
	}
	// Crossing the maze's edge lands on the far cell in one step.
	if (next.wrapped) {
		if (IsHorizontal(sprite->direction))
			move.x = fGeometry.CellX(next.column);
		else
			move.y = fGeometry.CellY(next.row);
	}
	return move;
}

void GameEngine::MoveTo(SpriteRecord* sprite, const Move& move)
{
	sprite->x = move.x;
	sprite->y = move.y;
	if (move.wrapped)
		sprite->wrappedX = sprite->wrappedY = 1;
}

bool GameEngine::Arrived(const SpriteRecord* sprite, const Move& move) const
{
	// The match is exact, so steps must land on the cell's position. With 16-pixel cells, a step
	// of 4 arrives on the fourth move, while a step of 5 would pass from 15 to 20 and miss it.
	return sprite->x == fGeometry.CellX(move.column) && sprite->y == fGeometry.CellY(move.row);
}

bool GameEngine::StepSoundAllowed()
{
	return fHost.WakaWakaOn()
		&& (!fHost.IsEffectPlaying(1) || fHost.LastEffect() == SND_STANDING);
}

bool GameEngine::StepNom(SpriteRecord* nom)
{
	int32 cycle = AnimateSprite(nom);
	// An eaten Nom stays in place until its animation has run through once (-3); only then is the
	// life taken.
	if (nom->eaten != 0) {
		if (cycle != -3)
			return false;
		return NomDied(nom);
	}

	// A standing Nom keeps its sheet, but the flag and the chance go on as
	// for a moving one.
	if (cycle == -3) {
		bool moving = nom->direction != kDirNone;
		if (nom->alternate == 0) {
			// Going to the alternate sheet is an even chance at the end of each round, going back
			// is certain.
			if ((fHost.Random() & 1) != 0) {
				nom->alternate = 1;
				if (moving)
					SetSheet(nom, NomSheet(nom->direction, true));
			}
		} else {
			nom->alternate = 0;
			if (moving)
				SetSheet(nom, NomSheet(nom->direction, false));
		}
	}

	nom->lastDx = nom->dx;
	nom->lastDy = nom->dy;
	Move move = CandidateMove(nom, true);

	if (nom->direction == kDirNone) {
		if (fGame.requestedDirection != kDirNone)
			TryTurn(nom, fGame.requestedDirection);
		if (nom->direction == kDirNone && !fHost.IsEffectPlaying(1))
			fHost.PlayEffect(SND_STANDING, 1);
		// SetSheet restarts at frame 0, so the standing sheet is set only on the change; setting
		// it at every step would freeze the animation.
		if (nom->direction != nom->previousDirection) {
			if (nom->direction == kDirNone)
				SetSheet(nom, kSheetNomStanding);
			nom->previousDirection = nom->direction;
		}
		return false;
	}

	if (IsWall(CellAt(fGame, move.column, move.row))) {
		// Keeping the old direction here lets the next standing step notice the change and switch
		// the sheet.
		nom->previousDirection = nom->direction;
		SetDirection(nom, kDirNone);
		if (fGame.requestedDirection != kDirNone)
			TryTurn(nom, fGame.requestedDirection);
		return false;
	}

	MoveTo(nom, move);
	if (Arrived(nom, move)) {
		EatCell(CellAt(fGame, move.column, move.row), move.column, move.row);
		// TryTurn looks at the neighbours of the stored cell, so the arrival has to be recorded
		// before it is called.
		nom->column = move.column;
		nom->row = move.row;
		if (fGame.requestedDirection != kDirNone)
			TryTurn(nom, fGame.requestedDirection);
	}
	return false;
}

void GameEngine::EatCell(uint8 code, int16 column, int16 row)
{
	int32 points = FoodPoints(code);
	if (code == kCellEmpty || points == 0) {
		if (code == kCellEmpty && StepSoundAllowed())
			fHost.PlayEffect(SND_STEP, 1);
		return;
	}
	bool pill = IsPill(code);
	if (pill)
		fHost.PlayEffect(SND_PILL_EATEN, 2);
	else if (StepSoundAllowed())
		fHost.PlayEffect(SND_DOT_EATEN, 1);
	SetCell(fGame, column, row, kCellEmpty);
	fHost.ClearSquare(fGeometry.CellX(column), fGeometry.CellY(row));
	fGame.foodRemaining--;
	fHost.AddScore(points);
	fHost.UpdateFoodAndLives(kShowFood, false);
	if (pill)
		FrightenGhosts();
}

void GameEngine::FrightenGhosts()
{
	bigtime_t now = fHost.Now();
	for (int32 i = kFirstGhost; i <= kLastGhost; i++) {
		SpriteRecord* ghost = fGame.sprites[i];
		// Ghosts already eaten keep their sheet and state; a new pill does not frighten them.
		if (ghost->eaten != 0)
			continue;
		SetSheet(ghost, GhostFirstFrightSheet(ghost->type));
		ghost->frightened = 1;
		memset(ghost->route, 0, sizeof(ghost->route));
		ghost->stateTime = now;
	}
	fGame.ghostChain = 0;
	fGame.powerStart = now;
}

bool GameEngine::NomDied(SpriteRecord* nom)
{
	// The last life takes the count from 1 to 0 and ends here without a reset. Otherwise only the
	// sprites and the requested direction start over, and food already eaten stays eaten.
	if (fGame.lives > 0)
		fGame.lives--;
	fHost.UpdateFoodAndLives(kShowLives, true);
	if (fGame.lives == 0) {
		SetSheet(nom, kNoSheet);
		return true;
	}
	fHost.RedrawPlayfield();
	fHost.Sleep(10000);
	ResetSprites();
	fHost.EnterGetReady();
	return true;
}

void GameEngine::TryTurn(SpriteRecord* nom, int16 requested)
{
	Neighbour next = NeighbourCell(nom->column, nom->row, requested);
	// The request is kept when a wall is in the way, so it is tried again at later cells until it
	// fits or is replaced.
	if (IsWall(CellAt(fGame, next.column, next.row)))
		return;
	SetDirection(nom, requested);
	fGame.requestedDirection = kDirNone;
	if ((fHost.Random() & 1) == 0) {
		nom->alternate = 1;
		SetSheet(nom, NomSheet(requested, true));
	} else
		SetSheet(nom, NomSheet(requested, false));
}
