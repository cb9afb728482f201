/*
 * Gives the engine's rules a world that a test can steer: a host with set draws and channels, art
 * in plain colours, and a maze written as text. EngineTest joins them around the global game
 * state, which it builds anew for each test. A test lays out a maze and places sprites, steps
 * single sprites or whole frames through fEngine, and reads the outcome from the sprite records,
 * the game state and the host's lists.
 */
#include "EngineFixture.h"

#include <algorithm>
#include <cstring>

#include <interface/Bitmap.h>

#include "data/SpriteFrames.h"
#include "data/XSheet.h"

#include "engine/Directions.h"
#include "engine/MazeCells.h"
#include "engine/Scoring.h"
#include "engine/SpriteKinds.h"

// With randoms {198, 2} the calls give 198, then 2, then nextRandom from there on.
int32 FakeHost::Random()
{
	if (randoms.empty())
		return nextRandom;
	int32 value = randoms.front();
	randoms.erase(randoms.begin());
	return value;
}

void FakeHost::AddScore(int32 points)
{
	scores.push_back(points);
	if (game != nullptr)
		ApplyScore(*game, points);
}

const uint8* FakeHost::LevelMaze(int16, int16)
{
	// A maze of any other size, the empty default included, gives nullptr, whatever file and level
	// were asked for.
	return levelMaze.size() == sizeof(GameState::maze) ? levelMaze.data() : nullptr;
}

void FakeHost::PlayEffect(SoundEffectId effect, int16 channel)
{
	effects.push_back({effect, channel});
	lastEffect = effect;
}

bool FakeHost::IsEffectPlaying(int16 channel)
{
	return channel >= 1 && channel <= 2 && channelBusy[channel];
}

// Looks through the whole record. Nothing here empties it, so an effect from an earlier case of
// the same test still counts.
bool FakeHost::Played(int16 effect) const
{
	return std::any_of(effects.begin(), effects.end(),
		[effect](const std::pair<int16, int16>& played) { return played.first == effect; });
}

std::unique_ptr<XSheet> BuildSheet(uint32 mainKind, int32 mainId, int16 rate, int16 steps)
{
	auto sheet = std::make_unique<XSheet>();
	// One step is allocated even for a count of 0, so steps points at a record.
	sheet->steps = new XSheetStep[steps > 0 ? steps : 1];
	sheet->mainKind = mainKind;
	sheet->mainId = mainId;
	sheet->rate = rate;
	sheet->stepCount = steps;
	for (int16 i = 0; i < steps; i++) {
		sheet->steps[i].mainFrame = i;
		sheet->steps[i].imposeFrame = -1;
	}
	return sheet;
}

std::unique_ptr<SpriteFrames> BuildFrames(int32 identifier, int32 count, int32 cell,
	uint8 colour)
{
	auto frames = std::make_unique<SpriteFrames>(cell, cell, count, identifier);
	for (int32 i = 0; i < count; i++) {
		// BRect includes both edges: 0 to 27 makes 28 pixels.
		frames->SetFrame(i, new BBitmap(BRect(0, 0, cell - 1, cell - 1), B_CMAP8));
		PaintFrame(frames.get(), i, cell, colour);
	}
	return frames;
}

void PaintFrame(SpriteFrames* frames, int32 index, int32 cell, uint8 colour)
{
	// One byte a pixel, rows end to end: 28 * 28 = 784 bytes.
	memset(frames->FrameBits(index), colour, size_t(cell) * size_t(cell));
}

namespace {

// The kind and identifier each sheet number carries.
struct SheetKind {
	uint32 kind;
	int32 id;
};

// The first limit that fits decides, so the limits must rise: 13 passes 1 and 12 and gives the
// eyes, 2000. The identifiers match those of the frame sets built in the constructor.
SheetKind KindOfSheet(int16 number)
{
	if (number <= 1)
		return {kKindFruit, 12000};
	if (number <= 12)
		return {kKindGhost, 1100};
	if (number <= 16)
		return {kKindEyes, 2000};
	if (number <= 24)
		return {kKindPoints, 128};
	if (number <= 26)
		return {kKindFruit, 10000};
	if (number <= 37)
		return {kKindGhost, 1200};
	if (number <= 39)
		return {kKindFruit, 11000};
	if (number <= 49)
		return {kKindNom, 3000};
	if (number <= 60)
		return {kKindGhost, 1300};
	if (number <= 62)
		return {kKindFruit, 13000};
	return {kKindGhost, 1000};
}

}

EngineTest::EngineTest()
	: fGame(gGameState),
	  fSprites(new SpriteRecord[kSpriteCount]()),
	  fEngine(gGameState, fHost, fArt, MazeGeometry{kCell, kCell / 4, kLeft, kTop})
{
	// Rebuilt in place, so that nothing is left from an earlier test while references to the
	// global state stay good.
	fGame.~GameState();
	new (&fGame) GameState();
	fHost.game = &fGame;
	for (int32 i = 0; i < kSpriteCount; i++)
		fGame.sprites[i] = &fSprites[i];

	for (int32 type = 0; type < 4; type++) {
		fFrames.push_back(BuildFrames(1000 + 100 * type, 18, kCell, 5));
		fArt.ghosts[type] = fFrames.back().get();
		fFrames.push_back(BuildFrames(10000 + 1000 * type, 12, kCell, 6));
		fArt.fruits[type] = fFrames.back().get();
	}
	fFrames.push_back(BuildFrames(128, 8, kCell, 7));
	fArt.points = fFrames.back().get();
	fFrames.push_back(BuildFrames(2000, 58, kCell, 8));
	fArt.eyes = fFrames.back().get();
	fFrames.push_back(BuildFrames(3000, 57, kCell, 9));
	fArt.nom = fFrames.back().get();

	for (int16 number = 0; number < kSheetCount; number++) {
		SheetKind kind = KindOfSheet(number);
		// Two steps at 10 a second: one run of a sheet takes 200 ms, which tests rely on when they
		// move the clock.
		fSheets.push_back(BuildSheet(kind.kind, kind.id, 10, 2));
		fArt.sheets[number] = fSheets.back().get();
	}

	fGame.lives = 5;
	fGame.extraLifeStep = 10000;
	fGame.frameCounter = 1;
	std::vector<std::string> empty(15, std::string(20, ' '));
	SetMaze(empty);
	fEngine.ResetSprites();
}

EngineTest::~EngineTest() = default;

void EngineTest::SetMaze(const std::vector<std::string>& rows)
{
	memset(fGame.maze, 0, sizeof(fGame.maze));
	for (size_t row = 0; row < rows.size() && row < 15; row++) {
		for (size_t column = 0; column < rows[row].size() && column < 20; column++) {
			uint8 code = 0;
			switch (rows[row][column]) {
				case '#': code = 1; break;
				case '-': code = kCellDoor; break;
				case '.': code = 47; break;
				case 'o': code = 46; break;
				// Blanks and unknown characters both leave the cell empty, as do rows that are
				// short or left out.
				default: break;
			}
			fGame.maze[row * 20 + column] = code;
		}
	}
	fGame.foodRemaining = fGame.foodAtStart = CountFood(fGame.maze);
}

void EngineTest::Place(int32 index, int16 column, int16 row, int16 direction)
{
	SpriteRecord* sprite = &fSprites[index];
	// Pixels and cell must agree: column 7 gives x = 7 * 28 + 40 = 236.
	sprite->x = sprite->oldX = X(column);
	sprite->y = sprite->oldY = Y(row);
	sprite->column = column;
	sprite->row = row;
	fEngine.SetDirection(sprite, direction);
	sprite->previousDirection = direction;
}

bool EngineTest::RunFrame()
{
	fGame.frameCounter++;
	for (int32 i = 0; i < kSpriteCount; i++) {
		// A step that answers true ends the frame at once, and the sprites after it are not
		// stepped.
		if (fEngine.StepSprite(i))
			return true;
	}
	return false;
}

void EngineTest::RunFrames(int32 count)
{
	for (int32 i = 0; i < count; i++)
		RunFrame();
}

void EngineTest::ParkGhosts()
{
	for (int32 i = 1; i <= 4; i++) {
		SpriteRecord* ghost = Ghost(i);
		// Far more frames than the tests run, so a parked ghost is not released.
		ghost->houseCounter = 1000000;
		ghost->x = ghost->oldX = X(18);
		ghost->y = ghost->oldY = Y(14);
		ghost->column = 18;
		ghost->row = 14;
		fEngine.SetDirection(ghost, kDirNone);
	}
}
