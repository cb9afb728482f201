/*
 * Gathers the fields of every sprite present and then the game's own into one buffer, and returns
 * its checksum. The digest of the frame before is among the values, so a difference in one frame
 * carries on into the later ones.
 */
#include "replay/GameDigest.h"

#include "engine/GameState.h"
#include "engine/SpriteRecord.h"
#include "replay/ReplayChecksum.h"

namespace {

constexpr int32 kSpriteValues = 11;
constexpr int32 kGameValues = 8;

// The values of one frame, 8 bytes each, on the stack: a frame allocates nothing.
class DigestBytes {
public:
	void Add(int64 value)
	{
		// Lowest byte first, whatever the machine's own order: 258 becomes 2, 1 and six zeros.
		for (int i = 0; i < 8; i++)
			fBytes[fSize++] = uint8(uint64(value) >> (8 * i));
	}
	uint32 Checksum() const { return ReplayChecksum(fBytes, fSize); }

private:
	// Add does not check for room: the two value counts above must keep up with the lists in
	// GameDigest.
	uint8 fBytes[8 * (kSpriteCount * kSpriteValues + kGameValues)];
	size_t fSize = 0;
};

}  // namespace

uint32 GameDigest(const GameState& game, uint32 before)
{
	DigestBytes bytes;
	for (const SpriteRecord* sprite : game.sprites) {
		if (sprite == nullptr)
			continue;
		const int64 values[kSpriteValues] = {int64(sprite->kind), sprite->x, sprite->y,
			sprite->direction, sprite->sheet, sprite->frame, sprite->alternate, sprite->eaten,
			sprite->frightened, sprite->stateTime, sprite->lastFrameTime};
		for (int64 value : values)
			bytes.Add(value);
	}
	const int64 values[kGameValues] = {before, game.lives, game.score, game.levelsCompleted,
		game.foodRemaining, game.powerStart, game.lastFruitTime, game.clock};
	for (int64 value : values)
		bytes.Add(value);
	return bytes.Checksum();
}
