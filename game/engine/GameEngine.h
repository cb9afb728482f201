#ifndef GAME_ENGINE_GAMEENGINE_H
#define GAME_ENGINE_GAMEENGINE_H

#include <support/SupportDefs.h>

#include "engine/MazeGeometry.h"

class EngineHost;
struct GameState;
struct SpriteArt;
struct SpriteRecord;

// The rules of play: how the Nom, the ghosts and the fruit move and what they
// do to each other, one frame at a time. All state lives in the GameState and
// the sprite records; everything else comes from the host.
class GameEngine {
public:
	GameEngine(GameState& game, EngineHost& host, const SpriteArt& art,
		MazeGeometry geometry);

	SpriteRecord* Sprite(int32 index) const;

	// Level set-up.
	void StartLevel(int16 file, int16 level);
	void ResetSprites();

	// One step of sprite `index`; true only when the Nom's death has just
	// played out, after which no other sprite steps in this frame.
	bool StepSprite(int32 index);

	// Sprite records.
	int16 SetSheet(SpriteRecord* sprite, int16 sheet);
	void SetDirection(SpriteRecord* sprite, int16 direction);
	int32 AnimateSprite(SpriteRecord* sprite);
	void InitSprite(uint32 kind, SpriteRecord* sprite, int16 sheet, int16 column,
		int16 row, int16 direction);
	bool SpritesCollide(const SpriteRecord* a, const SpriteRecord* b);
	// A collision that counts: the squares overlap by a quarter cell or more
	// on a shared row or column.
	bool Touches(const SpriteRecord* sprite, const SpriteRecord* nom);

	// The Nom and the fruit slot.
	bool StepNom(SpriteRecord* nom);
	void TryTurn(SpriteRecord* nom, int16 requested);
	void StepFruitSlot(SpriteRecord* fruit);

	// The ghosts.
	void StepGhost(SpriteRecord* ghost);
	void StepInHouse(SpriteRecord* ghost);
	void StepChasing(SpriteRecord* ghost);
	void StepFrightened(SpriteRecord* ghost);
	void StepEyes(SpriteRecord* ghost);
	void SetGhostDirection(SpriteRecord* ghost, int16 direction);
	void SetFrightenedDirection(SpriteRecord* ghost, int16 direction);
	void SetEyesDirection(SpriteRecord* ghost, int16 direction);

	// Direction rules; each sets the ghost's new direction.
	void ChaseRule(SpriteRecord* ghost);
	void FleeRule(SpriteRecord* ghost);
	void HomeRule(SpriteRecord* ghost);
	int16 LoopBreaker(SpriteRecord* ghost, int16 candidate);

private:
	struct Move {
		int16 x;
		int16 y;
		int16 column;
		int16 row;
		bool wrapped;
	};

	Move CandidateMove(SpriteRecord* sprite, bool advance);
	void MoveTo(SpriteRecord* sprite, const Move& move);
	bool Arrived(const SpriteRecord* sprite, const Move& move) const;

	void EatCell(uint8 code, int16 column, int16 row);
	void FrightenGhosts();
	bool NomDied(SpriteRecord* nom);
	void FruitLeaves(SpriteRecord* fruit);
	bool StepSoundAllowed();

	bool Open(const SpriteRecord* ghost, int16 direction) const;
	int16 FirstFreeTurn(const SpriteRecord* ghost) const;
	int16 LastResort(const SpriteRecord* ghost) const;
	bool TakeFirstFreeTurn(const SpriteRecord* ghost, int16* candidate) const;
	void SettleDirection(SpriteRecord* ghost, int16 current, int16 candidate, bool chosen);
	int16 BreakLoop(const SpriteRecord* ghost, int16 candidate) const;
	// The chase rules of the four ghost types, toward the Nom at (column, row).
	// Type 0: on while that leads nearer, else across toward it, else straight on.
	void ChaseAheadThenAcross(SpriteRecord* ghost, int16 column, int16 row);
	// Type 1: on while that leads nearer, else any free turn before across.
	void ChaseAheadThenAnyTurn(SpriteRecord* ghost, int16 column, int16 row);
	// Type 2: across toward the Nom first, then on along that way.
	void ChaseAcrossThenAhead(SpriteRecord* ghost, int16 column, int16 row);
	// Type 3: a random open way, never back unless nothing else is open.
	void WanderAtRandom(SpriteRecord* ghost);

	GameState& fGame;
	EngineHost& fHost;
	const SpriteArt& fArt;
	MazeGeometry fGeometry;
};

#endif
