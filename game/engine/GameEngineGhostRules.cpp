/*
 * Chooses which way a ghost turns while chasing, fleeing or going home as eyes. The rules weigh
 * the open neighbours of the ghost's cell, usually against a target: the Nom, its mirror image or
 * the home cell. Where walls block the favoured ways they fall back on other open ones. They
 * change direction through the setter for the ghost's mode, which also looks after its sheet. Only
 * the eyes' rule keeps a memory, the ghost's route, to get out of loops.
 */
#include "engine/GameEngine.h"

#include "engine/Directions.h"
#include "engine/EngineHost.h"
#include "engine/GameState.h"
#include "engine/MazeCells.h"
#include "engine/SheetNumbers.h"
#include "engine/SpriteRecord.h"

namespace {

// This order settles which way wins when several are open, so changing it changes how ghosts move.
constexpr int16 kTurnOrder[4] = {kDirLeft, kDirRight, kDirDown, kDirUp};

// Moving along `direction` brings (column, row) nearer the target.
bool Toward(int16 direction, int16 column, int16 row, int16 targetColumn, int16 targetRow)
{
	switch (direction) {
		case kDirLeft: return targetColumn < column;
		case kDirRight: return column < targetColumn;
		case kDirDown: return row < targetRow;
		case kDirUp: return targetRow < row;
		default: return false;
	}
}

// The turn off `direction` that leads nearer the target, or none.
int16 Across(int16 direction, int16 column, int16 row, int16 targetColumn, int16 targetRow)
{
	if (IsHorizontal(direction)) {
		if (row < targetRow)
			return kDirDown;
		if (targetRow < row)
			return kDirUp;
	} else if (IsVertical(direction)) {
		if (column < targetColumn)
			return kDirRight;
		if (targetColumn < column)
			return kDirLeft;
	}
	return kDirNone;
}

}

bool GameEngine::Open(const SpriteRecord* ghost, int16 direction) const
{
	if (direction == kDirNone)
		return false;
	Neighbour next = NeighbourCell(ghost->column, ghost->row, direction);
	uint8 code = CellAt(fGame, next.column, next.row);
	// Only eyes go through the house's door.
	return ghost->eaten != 0 ? !IsEyesWall(code) : !IsWall(code);
}

int16 GameEngine::FirstFreeTurn(const SpriteRecord* ghost) const
{
	// Only going back is ruled out: straight on counts as a free turn too, and loses only to an
	// open way earlier in kTurnOrder. A ghost moving down with left and down open gets left.
	int16 reverse = ReverseDirection(ghost->direction);
	for (int16 direction : kTurnOrder) {
		if (direction != reverse && Open(ghost, direction))
			return direction;
	}
	return kDirNone;
}

int16 GameEngine::LastResort(const SpriteRecord* ghost) const
{
	int16 current = ghost->direction;
	for (int16 direction : kTurnOrder) {
		// Skips the current direction and those numbered one above or below it, so the result
		// hangs on the values of the kDir constants.
		if (direction != current && direction != current + 1 && direction != current - 1
			&& Open(ghost, direction))
			return direction;
	}
	return kDirNone;
}

void GameEngine::ChaseRule(SpriteRecord* ghost)
{
	const SpriteRecord* nom = fGame.sprites[kNomSprite];
	switch (ghost->type) {
		case 0: ChaseAheadThenAcross(ghost, nom->column, nom->row); break;
		case 1: ChaseAheadThenAnyTurn(ghost, nom->column, nom->row); break;
		case 2: ChaseAcrossThenAhead(ghost, nom->column, nom->row); break;
		default: WanderAtRandom(ghost); break;
	}
}

// The steps every chase rule ends with: the first free turn when nothing
// was chosen, the last resort when the choice is blocked after all.
bool GameEngine::TakeFirstFreeTurn(const SpriteRecord* ghost, int16* candidate) const
{
	int16 turn = FirstFreeTurn(ghost);
	if (turn == kDirNone)
		return false;
	*candidate = turn;
	return true;
}

void GameEngine::SettleDirection(SpriteRecord* ghost, int16 current, int16 candidate,
	bool chosen)
{
	// If the last resort finds nothing, the candidate stands even when blocked; StepChasing tests
	// for the wall before it moves, so the ghost waits and the rule runs again next frame.
	if (!chosen || !Open(ghost, candidate)) {
		int16 last = LastResort(ghost);
		if (last != kDirNone)
			candidate = last;
	}
	if (candidate != current)
		SetGhostDirection(ghost, candidate);
}

void GameEngine::ChaseAheadThenAcross(SpriteRecord* ghost, int16 column, int16 row)
{
	int16 current = ghost->direction;
	int16 candidate = current;
	bool chosen = false;
	// Take a ghost at (5, 5) going left with the Nom at (8, 2): left doesn't lead nearer, so
	// Across gives up; if up is walled, it carries on left while that is open.
	if (Toward(current, ghost->column, ghost->row, column, row))
		chosen = Open(ghost, current);
	if (!chosen) {
		int16 across = Across(current, ghost->column, ghost->row, column, row);
		if (across != kDirNone) {
			candidate = across;
			chosen = Open(ghost, across);
		}
	}
	if (!chosen) {
		chosen = Open(ghost, current);
		if (chosen)
			candidate = current;
	}
	if (!chosen)
		chosen = TakeFirstFreeTurn(ghost, &candidate);
	SettleDirection(ghost, current, candidate, chosen);
}

void GameEngine::ChaseAheadThenAnyTurn(SpriteRecord* ghost, int16 column, int16 row)
{
	int16 current = ghost->direction;
	int16 candidate = current;
	bool chosen = false;
	if (Toward(current, ghost->column, ghost->row, column, row))
		chosen = Open(ghost, current);
	if (!chosen)
		chosen = TakeFirstFreeTurn(ghost, &candidate);
	if (!chosen) {
		int16 across = Across(current, ghost->column, ghost->row, column, row);
		if (across != kDirNone) {
			candidate = across;
			chosen = Open(ghost, across);
		}
	}
	SettleDirection(ghost, current, candidate, chosen);
}

void GameEngine::ChaseAcrossThenAhead(SpriteRecord* ghost, int16 column, int16 row)
{
	int16 current = ghost->direction;
	int16 candidate = current;
	bool chosen = false;
	int16 across = Across(current, ghost->column, ghost->row, column, row);
	if (across != kDirNone) {
		candidate = across;
		chosen = Open(ghost, across);
	}
	// Straight on is weighed only when Across found nothing, because a blocked turn is still the
	// candidate and fails Open again.
	if (!chosen && Toward(candidate, ghost->column, ghost->row, column, row))
		chosen = Open(ghost, candidate);
	if (!chosen)
		chosen = TakeFirstFreeTurn(ghost, &candidate);
	SettleDirection(ghost, current, candidate, chosen);
}

void GameEngine::WanderAtRandom(SpriteRecord* ghost)
{
	int16 current = ghost->direction;
	int16 reverse = ReverseDirection(current);
	// Untried directions in turn order; a draw picks one of them with equal chance.
	int16 untried[4];
	int32 count = 0;
	for (int16 direction : kTurnOrder)
		untried[count++] = direction;
	int16 candidate = kDirNone;
	while (count > 0) {
		// A draw of 6 with four left picks index 2, down; if down is closed it is removed and the
		// next draw is taken modulo 3. The number of draws depends on the walls, and changing it
		// would change the course of a seeded game.
		int32 pick = int32(uint32(fHost.Random()) % uint32(count));
		int16 direction = untried[pick];
		if (direction != reverse && Open(ghost, direction)) {
			candidate = direction;
			break;
		}
		for (int32 i = pick; i + 1 < count; i++)
			untried[i] = untried[i + 1];
		count--;
	}
	// Every way but back is closed by now, so the first open one is the way back.
	if (candidate == kDirNone) {
		for (int16 direction : kTurnOrder) {
			if (Open(ghost, direction)) {
				candidate = direction;
				break;
			}
		}
	}
	if (candidate == kDirNone)
		candidate = current;
	if (candidate != current)
		SetGhostDirection(ghost, candidate);
}

void GameEngine::FleeRule(SpriteRecord* ghost)
{
	const SpriteRecord* nom = fGame.sprites[kNomSprite];
	int16 current = ghost->direction;
	int16 candidate = current;
	bool chosen = false;
	// Away from the Nom is toward the Nom's mirror image through the ghost.
	int16 mirrorColumn = int16(2 * ghost->column - nom->column);
	int16 mirrorRow = int16(2 * ghost->row - nom->row);
	// With the ghost at (10, 7) and the Nom at (8, 7) the mirror is (12, 7), so a ghost going
	// right keeps on while right is open.
	if (Toward(current, ghost->column, ghost->row, mirrorColumn, mirrorRow))
		chosen = Open(ghost, current);
	if (!chosen) {
		int16 across = Across(current, ghost->column, ghost->row, mirrorColumn, mirrorRow);
		if (across != kDirNone) {
			candidate = across;
			chosen = Open(ghost, across);
		}
	}
	if (!chosen) {
		// chosen stays false here, so LastResort is asked as well and its answer replaces this
		// turn; the turn stands only when it has none.
		int16 turn = FirstFreeTurn(ghost);
		if (turn != kDirNone)
			candidate = turn;
	}
	if (!chosen || !Open(ghost, candidate)) {
		int16 last = LastResort(ghost);
		if (last != kDirNone)
			candidate = last;
	}
	// Even without a turn the first fright sheet has to give way once its second is over, and
	// SetFrightenedDirection is what changes it.
	if (candidate == current) {
		if (ghost->sheet == GhostFirstFrightSheet(ghost->type)
			&& fHost.Now() - ghost->stateTime >= kFirstFrightDisplay)
			SetFrightenedDirection(ghost, current);
	} else
		SetFrightenedDirection(ghost, candidate);
}

void GameEngine::HomeRule(SpriteRecord* ghost)
{
	int16 current = ghost->direction;
	int16 homeColumn = ghost->homeColumn;
	int16 homeRow = ghost->homeRow;
	int16 candidate = current;
	bool chosen = false;
	if (Toward(current, ghost->column, ghost->row, homeColumn, homeRow))
		chosen = Open(ghost, current);
	if (!chosen) {
		int16 across = Across(current, ghost->column, ghost->row, homeColumn, homeRow);
		if (across != kDirNone) {
			candidate = across;
			chosen = Open(ghost, across);
		}
		if (!chosen) {
			candidate = current;
			chosen = Open(ghost, current);
		}
	}
	if (!chosen)
		chosen = TakeFirstFreeTurn(ghost, &candidate);
	if (!chosen) {
		int16 last = LastResort(ghost);
		if (last != kDirNone)
			candidate = last;
	}
	// Unchanged directions go through here too, so that the route holds each recent decision.
	candidate = LoopBreaker(ghost, candidate);
	if (candidate != current)
		SetEyesDirection(ghost, candidate);
}

// Eyes that came back to a cell the way they came before go round in a loop:
// leave it by the other way, or across toward the home row or column.
int16 GameEngine::BreakLoop(const SpriteRecord* ghost, int16 candidate) const
{
	int16 reverse = ReverseDirection(candidate);
	int16 current = ghost->direction;
	// Eyes going left that chose up now try down. Had they chosen left, the other way would be
	// straight back, which is refused, and the home row or column decides below.
	if (Open(ghost, reverse) && reverse != ReverseDirection(current))
		return reverse;
	int16 first = kDirNone;
	int16 second = kDirNone;
	if (IsHorizontal(current)) {
		bool homeBelow = ghost->row < ghost->homeRow;
		first = homeBelow ? kDirDown : kDirUp;
		second = homeBelow ? kDirUp : kDirDown;
	} else if (IsVertical(current)) {
		bool homeLeft = ghost->homeColumn < ghost->column;
		first = homeLeft ? kDirLeft : kDirRight;
		second = homeLeft ? kDirRight : kDirLeft;
	}
	if (Open(ghost, first))
		return first;
	if (Open(ghost, second))
		return second;
	return candidate;
}

int16 GameEngine::LoopBreaker(SpriteRecord* ghost, int16 candidate)
{
	RouteEntry* route = ghost->route;
	// Shifts from the far end so that no entry is overwritten before it is copied; the newest goes
	// to index 0 and the oldest drops off.
	for (int32 i = kRouteLength - 1; i > 0; i--)
		route[i] = route[i - 1];
	int16 current = ghost->direction;
	route[0] = {uint8(ghost->column), uint8(ghost->row), uint8(current), uint8(candidate)};

	for (int32 i = 1; i < kRouteLength; i++) {
		const RouteEntry& entry = route[i];
		// ClearRoute fills the route with zeros, so a zero direction marks the end of what was
		// recorded.
		if (entry.directionBefore == 0 || entry.directionChosen == 0)
			break;
		if (entry.column != route[0].column || entry.row != route[0].row
			|| entry.directionBefore != route[0].directionBefore
			|| entry.directionChosen != route[0].directionChosen)
			continue;
		candidate = BreakLoop(ghost, candidate);
		break;
	}
	// Records the way settled on, since later visits are compared with it.
	route[0].directionChosen = uint8(candidate);
	return candidate;
}
