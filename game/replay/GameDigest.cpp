#include "replay/GameDigest.h"

#include "engine/GameState.h"
#include "engine/SpriteRecord.h"
#include "replay/ReplayChecksum.h"

#include <vector>

namespace {

void Add(std::vector<uint8>& bytes, int64 value)
{
	for (int i = 0; i < 8; i++)
		bytes.push_back(uint8(uint64(value) >> (8 * i)));
}

}	// namespace

uint32 GameDigest(const GameState& game, uint32 before)
{
	std::vector<uint8> bytes;
	bytes.reserve(kSpriteCount * 11 * 8 + 8 * 8);
	Add(bytes, before);
	for (const SpriteRecord* sprite : game.sprites) {
		if (sprite == nullptr)
			continue;
		for (int64 value : {int64(sprite->kind), int64(sprite->x), int64(sprite->y),
				int64(sprite->direction), int64(sprite->sheet), int64(sprite->frame),
				int64(sprite->alternate), int64(sprite->eaten), int64(sprite->frightened),
				sprite->stateTime,
				sprite->lastFrameTime})
			Add(bytes, value);
	}
	for (int64 value : {int64(game.lives), int64(game.score), int64(game.levelsCompleted),
			int64(game.foodRemaining), game.powerStart, game.lastFruitTime, game.clock})
		Add(bytes, value);
	return ReplayChecksum(bytes.data(), bytes.size());
}
