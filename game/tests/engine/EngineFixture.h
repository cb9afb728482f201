#ifndef GAME_TESTS_ENGINE_ENGINEFIXTURE_H
#define GAME_TESTS_ENGINE_ENGINEFIXTURE_H

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/SpriteFrames.h"
#include "data/XSheet.h"

#include "engine/EngineHost.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/SpriteArt.h"
#include "engine/SpriteRecord.h"

// A host whose clock, chance and sound channels the test sets, and which
// records what the rules asked of the screen.
class FakeHost : public EngineHost {
public:
	bigtime_t now = 1000000000;
	std::vector<int32> randoms;	 // handed out in turn, then `nextRandom` for ever
	int32 nextRandom = 1;
	bool channelBusy[3] = {false, false, false};
	SoundEffectId lastEffect = -1;
	bool waka = true;
	std::vector<std::pair<int16, int16>> effects;  // (effect, channel)
	std::vector<int32> scores;
	std::vector<std::pair<int16, int16>> clearedSquares;
	int32 redraws = 0;
	int32 getReadies = 0;
	std::vector<std::string> fatals;
	GameState* game = nullptr;
	std::vector<uint8> levelMaze;

	bigtime_t Now() override { return now; }
	int32 Random() override;
	void Sleep(bigtime_t) override {}
	void AddScore(int32 points) override;
	void UpdateFoodAndLives(uint32, bool) override {}
	void ClearSquare(int16 x, int16 y) override { clearedSquares.push_back({x, y}); }
	void SaveBackground(SpriteRecord*) override {}
	void RedrawPlayfield() override { redraws++; }
	void EnterGetReady() override { getReadies++; }
	const uint8* LevelMaze(int16 file, int16 level) override;
	void ShowLevelStart() override {}
	void PlayEffect(SoundEffectId effect, int16 channel) override;
	bool IsEffectPlaying(int16 channel) override;
	SoundEffectId LastEffect() override { return lastEffect; }
	bool WakaWakaOn() override { return waka; }
	void ReportFatal(const char* message) override { fatals.push_back(message); }

	bool Played(int16 effect) const;
};

// A 28-pixel maze at (40, 30) with a solid square for every sprite frame, a
// sheet of the right kind for every sheet number, and six sprite records.
class EngineTest : public ::testing::Test {
protected:
	static constexpr int16 kCell = 28;
	static constexpr int16 kLeft = 40;
	static constexpr int16 kTop = 30;

	EngineTest();
	~EngineTest() override;

	// Rows of 20 characters: '#' wall, '-' door, '.' dot, 'o' pill, ' ' empty.
	void SetMaze(const std::vector<std::string>& rows);
	// Puts a sprite exactly on a cell, moving in a direction.
	void Place(int32 index, int16 column, int16 row, int16 direction);
	// Runs the steps of one frame for all sprites, as the frame loop does.
	bool RunFrame();
	void RunFrames(int32 count);
	// Sprites the test does not watch stay out of the way.
	void ParkGhosts();

	SpriteRecord* Nom() { return &fSprites[0]; }
	SpriteRecord* Ghost(int32 index) { return &fSprites[index]; }
	SpriteRecord* Fruit() { return &fSprites[5]; }
	int16 X(int16 column) const { return int16(column * kCell + kLeft); }
	int16 Y(int16 row) const { return int16(row * kCell + kTop); }

	FakeHost fHost;
	GameState& fGame;
	SpriteArt fArt = {};
	std::vector<std::unique_ptr<SpriteFrames>> fFrames;
	std::vector<std::unique_ptr<XSheet>> fSheets;
	std::unique_ptr<SpriteRecord[]> fSprites;
	GameEngine fEngine;
};

// A sheet record of the given kind with `steps` steps at `rate` steps a second,
// step i showing frame i.
std::unique_ptr<XSheet> BuildSheet(uint32 mainKind, int32 mainId, int16 rate, int16 steps);
// A frame set of cell-sized frames all of one colour.
std::unique_ptr<SpriteFrames> BuildFrames(int32 identifier, int32 count, int32 cell,
	uint8 colour);
// Paints one frame of a set.
void PaintFrame(SpriteFrames* frames, int32 index, int32 cell, uint8 colour);

#endif
