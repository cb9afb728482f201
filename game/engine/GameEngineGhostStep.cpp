/*
 * Advances one ghost by one frame. StepGhost counts down the house wait and hands over to one of
 * four modes, chosen by houseCounter, frightened and eaten: pacing in the house, fright, eyes or
 * chase. Outside the house a mode works out the next move, only applies its direction rule if a
 * wall is ahead, and otherwise moves and turns on arriving in a cell. stateTime serves two clocks
 * in turn, the start of a fright and then the moment of being eaten.
 */
#include "engine/GameEngine.h"

#include <cstring>

#include "engine/Directions.h"
#include "engine/EngineHost.h"
#include "engine/GameState.h"
#include "engine/MazeCells.h"
#include "engine/SheetNumbers.h"
#include "engine/SpriteRecord.h"

namespace {

void ClearRoute(SpriteRecord* ghost)
{
	memset(ghost->route, 0, sizeof(ghost->route));
}

}

void GameEngine::StepGhost(SpriteRecord* ghost)
{
	AnimateSprite(ghost);
	if (ghost->houseCounter >= 0)
		ghost->houseCounter--;
	if (fGame.sprites[kNomSprite]->eaten != 0)
		return;
	// The house comes first: a frightened ghost that is still inside goes on pacing until it is
	// let out.
	if (ghost->houseCounter >= kHouseReleased)
		StepInHouse(ghost);
	else if (ghost->frightened != 0)
		StepFrightened(ghost);
	else if (ghost->eaten != 0)
		StepEyes(ghost);
	else
		StepChasing(ghost);
}

void GameEngine::StepInHouse(SpriteRecord* ghost)
{
	bool released = ghost->houseCounter == kHouseReleased;
	if (released)
		SetDirection(ghost, kDirRight);

	int16 step = fGeometry.step;
	int16 x = int16(ghost->x + ghost->dx);
	int16 column = ghost->column;
	if (ghost->direction == kDirLeft)
		column--;
	else if (ghost->direction == kDirRight)
		column++;
	// A waiting ghost turns at a wall; a released one was set to the right above and goes on
	// through it until the exit column.
	if (IsWall(CellAt(fGame, column, ghost->row)) || released) {
		if (ghost->direction == kDirLeft) {
			x = int16(x + step);
			// column was already moved one cell left, so adding 2 makes the target the cell right
			// of the ghost's: from 9 it goes to 8, then 10.
			column = int16(column + 2);
			SetDirection(ghost, kDirRight);
		} else if (ghost->direction == kDirRight && !released) {
			x = int16(x - step);
			column = int16(column - 2);
			SetDirection(ghost, kDirLeft);
		}
	}

	ghost->lastDx = int16(x - ghost->x);
	ghost->x = x;
	if (x != fGeometry.CellX(column))
		return;
	ghost->column = column;
	if (column != kHouseExitColumn)
		return;

	ghost->houseCounter = kHouseOut;
	bigtime_t now = fHost.Now();
	// A fright that began in the house goes on outside only while the pill works.
	bool powered = fGame.powerStart != 0 && now - fGame.powerStart < kPowerDuration;
	if (powered) {
		ghost->frightened = 1;
		ClearRoute(ghost);
		// The fright is timed from the pill, not from leaving the house, so it ends when the
		// pill's power does.
		ghost->stateTime = fGame.powerStart;
	} else if (ghost->frightened != 0) {
		ghost->frightened = 0;
		ClearRoute(ghost);
	}
	if (ghost->frightened == 0)
		SetSheet(ghost, GhostNormalSheet(ghost->type, kDirRight));
	else
		SetFrightenedDirection(ghost, ghost->direction);
}

void GameEngine::StepChasing(SpriteRecord* ghost)
{
	ghost->lastDx = ghost->dx;
	ghost->lastDy = ghost->dy;
	Move move = CandidateMove(ghost, true);
	if (IsWall(CellAt(fGame, move.column, move.row))) {
		ChaseRule(ghost);
		return;
	}
	SpriteRecord* nom = fGame.sprites[kNomSprite];
	if (Touches(ghost, nom)) {
		nom->eaten = 1;
		SetSheet(nom, kSheetNomDying);
		fHost.PlayEffect(SND_NOM_CAUGHT, 2);
		for (int32 i = kNomSprite; i <= kLastGhost; i++)
			SetDirection(fGame.sprites[i], kDirNone);
	}
	// move was worked out before the directions were cleared, so the ghost that caught the Nom
	// still finishes its step.
	MoveTo(ghost, move);
	if (Arrived(ghost, move)) {
		ghost->column = move.column;
		ghost->row = move.row;
		ChaseRule(ghost);
	}
}

void GameEngine::StepFrightened(SpriteRecord* ghost)
{
	bigtime_t now = fHost.Now();
	int16 flashing = GhostFlashingSheet(ghost->type);
	// Flashing starts 7000000 - 1500000 = 5500000 microseconds into the fright.
	if (now - ghost->stateTime >= kPowerDuration - kFlashTime && ghost->sheet != flashing)
		SetSheet(ghost, flashing);

	ghost->lastDx = ghost->dx;
	ghost->lastDy = ghost->dy;
	// Half speed: a step only in odd frames; the jump across the edge in any.
	Move move = CandidateMove(ghost, (fGame.frameCounter & 1) != 0);
	if (IsWall(CellAt(fGame, move.column, move.row))) {
		FleeRule(ghost);
		return;
	}
	if (Touches(ghost, fGame.sprites[kNomSprite])) {
		// The chain runs from 0 to 3, for 200, 400, 800 and 1600 points, and then starts at 200
		// again.
		ghost->chainIndex = fGame.ghostChain;
		fGame.ghostChain = int16((fGame.ghostChain + 1) % 4);
		ghost->frightened = 0;
		ghost->eaten = 1;
		ClearRoute(ghost);
		fHost.AddScore(200 << ghost->chainIndex);
		fHost.PlayEffect(SND_GHOST_EATEN, 1);
		SetSheet(ghost, int16(kSheetFirstGhostPoints + ghost->chainIndex));
		ghost->stateTime = now;
	}
	MoveTo(ghost, move);
	if (Arrived(ghost, move)) {
		ghost->column = move.column;
		ghost->row = move.row;
		// A ghost eaten in this very step keeps its direction; StepEyes steers it from the next
		// frame.
		if (ghost->frightened != 0)
			FleeRule(ghost);
	}
	if (ghost->frightened != 0 && now - ghost->stateTime >= kPowerDuration) {
		ghost->frightened = 0;
		ClearRoute(ghost);
		SetGhostDirection(ghost, ghost->direction);
	}
}

void GameEngine::StepEyes(SpriteRecord* ghost)
{
	bigtime_t now = fHost.Now();
	if (now - ghost->stateTime > kPointsDisplay && ghost->sheet >= kSheetFirstGhostPoints
		&& ghost->sheet <= kSheetLastGhostPoints)
		SetEyesDirection(ghost, ghost->direction);

	ghost->lastDx = ghost->dx;
	ghost->lastDy = ghost->dy;
	Move move = CandidateMove(ghost, true);
	if (IsEyesWall(CellAt(fGame, move.column, move.row))) {
		HomeRule(ghost);
		return;
	}
	MoveTo(ghost, move);
	if (!Arrived(ghost, move))
		return;
	ghost->column = move.column;
	ghost->row = move.row;
	HomeRule(ghost);
	if (ghost->column == ghost->homeColumn && ghost->row == ghost->homeRow) {
		ghost->frightened = 0;
		ghost->eaten = 0;
		ClearRoute(ghost);
		// Types 0 to 3 wait again from 30, 60, 90 and 120, counted down in StepGhost.
		ghost->houseCounter = kHouseUnit * (ghost->type + 1);
		SetDirection(ghost, ghost->initialDirection);
		SetSheet(ghost, GhostHouseSheet(ghost->type));
	}
}

void GameEngine::SetGhostDirection(SpriteRecord* ghost, int16 direction)
{
	SetDirection(ghost, direction);
	SetSheet(ghost, GhostNormalSheet(ghost->type, direction));
}

void GameEngine::SetFrightenedDirection(SpriteRecord* ghost, int16 direction)
{
	SetDirection(ghost, direction);
	if (ghost->sheet == GhostFlashingSheet(ghost->type))
		return;
	if (ghost->sheet == GhostFirstFrightSheet(ghost->type)
		&& fHost.Now() - ghost->stateTime < kFirstFrightDisplay)
		return;
	SetSheet(ghost, GhostFrightenedSheet(ghost->type, direction));
}

void GameEngine::SetEyesDirection(SpriteRecord* ghost, int16 direction)
{
	SetDirection(ghost, direction);
	// Until the points have been shown for a second the sheet is left alone; StepEyes brings in
	// the eyes later even if no turn comes.
	if (fHost.Now() - ghost->stateTime >= kPointsDisplay)
		SetSheet(ghost, EyesSheet(direction));
}
