/*
 * Puts the sprites and the maze into their starting state for a level and hands each sprite's step
 * to the code for its slot. StartLevel copies the maze, shows the level start, then calls
 * ResetSprites, which fills the shared records from a table through InitSprite. StepSprite later
 * works on those same records, one per call.
 */
#include "engine/GameEngine.h"

#include <cstring>

#include "engine/Directions.h"
#include "engine/EngineHost.h"
#include "engine/GameState.h"
#include "engine/MazeCells.h"
#include "engine/SpriteKinds.h"
#include "engine/SpriteRecord.h"

namespace {

struct SpriteStart {
	uint32 kind;
	int16 sheet;
	int16 column;
	int16 row;
	int16 direction;
};

// Indexed by sprite slot, so the rows must keep the order of the slot numbers. Sheet -1 leaves the
// last slot without frames.
constexpr SpriteStart kSpriteStarts[kSpriteCount] = {
	{kKindNom, 47, 7, 8, kDirNone},
	{kKindGhost, 65, 9, 6, kDirRight},
	{kKindGhost, 4, 10, 6, kDirLeft},
	{kKindGhost, 29, 9, 7, kDirRight},
	{kKindGhost, 52, 10, 7, kDirLeft},
	{kKindFake, -1, 7, 8, kDirNone},
};

}

GameEngine::GameEngine(GameState& game, EngineHost& host, const SpriteArt& art,
	MazeGeometry geometry)
	: fGame(game),
	  fHost(host),
	  fArt(art),
	  fGeometry(geometry)
{
}

SpriteRecord* GameEngine::Sprite(int32 index) const
{
	return index >= 0 && index < kSpriteCount ? fGame.sprites[index] : nullptr;
}

void GameEngine::ResetSprites()
{
	// InitSprite leaves some fields alone, such as route, stateTime and a Nom's eaten, so they get
	// their starting zero here.
	for (int32 i = 0; i < kSpriteCount; i++)
		memset(fGame.sprites[i], 0, sizeof(SpriteRecord));
	for (int32 i = 0; i < kSpriteCount; i++) {
		const SpriteStart& start = kSpriteStarts[i];
		InitSprite(start.kind, fGame.sprites[i], start.sheet, start.column, start.row,
			start.direction);
		if (i == kNomSprite)
			fGame.requestedDirection = kDirNone;
	}
}

void GameEngine::StartLevel(int16 file, int16 level)
{
	fHost.PlayEffect(SND_LEVEL_START, 2);
	// Without a maze from the host, the old maze and both food counts stay as they are.
	if (const uint8* maze = fHost.LevelMaze(file, level)) {
		memcpy(fGame.maze, maze, sizeof(fGame.maze));
		fGame.foodRemaining = fGame.foodAtStart = CountFood(fGame.maze);
	}
	fHost.ShowLevelStart();
	fHost.Sleep(10000);
	ResetSprites();
	fGame.ghostChain = 0;
	fGame.frameCounter = 1;
	fGame.lastFruitTime = fHost.Now();
	fGame.powerStart = 0;
}

bool GameEngine::StepSprite(int32 index)
{
	SpriteRecord* sprite = Sprite(index);
	if (sprite == nullptr)
		return false;
	// StepNom returns early for an eaten Nom, which then counts as not having moved.
	sprite->wrappedX = sprite->wrappedY = 0;
	sprite->lastDx = sprite->lastDy = 0;
	sprite->oldX = sprite->x;
	sprite->oldY = sprite->y;
	if (index == kNomSprite)
		return StepNom(sprite);
	if (index == kFruitSprite)
		StepFruitSlot(sprite);
	else
		StepGhost(sprite);
	return false;
}
