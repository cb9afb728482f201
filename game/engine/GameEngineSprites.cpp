/*
 * Binds sprites to animation sheets, runs their frames and decides when two of them meet. SetSheet
 * looks up a sheet and the frame sets it names; AnimateSprite then counts through its steps, and
 * the collision test reads the image of the current step. InitSprite combines these with a cell
 * and a direction to set up a record. SpritesCollide leaves the overlap in the game state, where
 * Touches reads it straight afterwards.
 */
#include "engine/GameEngine.h"

#include <cstring>

#include <interface/GraphicsDefs.h>
#include "data/SpriteFrames.h"
#include "data/XSheet.h"

#include "engine/EngineHost.h"
#include "engine/GameState.h"
#include "engine/SpriteArt.h"
#include "engine/SpriteKinds.h"
#include "engine/SpriteRecord.h"

namespace {

// The frame set a sheet's kind and identifier name, with the type it gives.
struct FrameChoice {
	// A null error means a kind and identifier were matched; type is -1 for kinds that have no
	// types.
	SpriteFrames* frames;
	int16 type;
	const char* error;
};

// The identifier matters only for fruits and ghosts: fruit 12000 = 10000 + 1000 * 2 gives type 2,
// ghost 1300 gives type 3. The caller passes the text for an unmatched kind, so that it can tell
// main from impose.
FrameChoice ChooseFrames(const SpriteArt& art, uint32 kind, int32 identifier,
	const char* otherKindError)
{
	if (kind == kKindPoints)
		return {art.points, -1, nullptr};
	if (kind == kKindEyes)
		return {art.eyes, -1, nullptr};
	if (kind == kKindNom)
		return {art.nom, -1, nullptr};
	if (kind == kKindFruit) {
		for (int16 type = 0; type < 4; type++) {
			if (identifier == 10000 + 1000 * type)
				return {art.fruits[type], type, nullptr};
		}
		return {nullptr, -1, "SetSheet: Unknow fruit type."};
	}
	if (kind == kKindGhost) {
		for (int16 type = 0; type < 4; type++) {
			if (identifier == 1000 + 100 * type)
				return {art.ghosts[type], type, nullptr};
		}
		return {nullptr, -1, "SetSheet: Unknown ghost type."};
	}
	return {nullptr, -1, otherKindError};
}

// Black is the maze's floor and the transparent index is no pixel at all:
// only other colours can meet.
bool Solid(uint8 pixel)
{
	return pixel != 0 && pixel != B_TRANSPARENT_8_BIT;
}

// The main image of a sprite's current frame, or null when it shows none.
const uint8* MainImage(const SpriteRecord* sprite)
{
	if (sprite->mainFrames == nullptr || sprite->sheetRecord == nullptr)
		return nullptr;
	const XSheet* sheet = sprite->sheetRecord;
	if (sprite->frame < 0 || sprite->frame >= sheet->stepCount)
		return nullptr;
	// A step with a negative mainFrame has no main image.
	int16 index = sheet->steps[sprite->frame].mainFrame;
	if (index < 0)
		return nullptr;
	return sprite->mainFrames->FrameBits(index);
}

}

// Returns the type of the main frames, or -1, and leaves sprite->type alone: InitSprite stores the
// result, while callers that only change the look ignore it.
int16 GameEngine::SetSheet(SpriteRecord* sprite, int16 number)
{
	const XSheet* sheet = number >= 0 && number < kSheetCount ? fArt.sheets[number] : nullptr;
	if (sheet == nullptr) {
		// A number out of range or an empty sheet entry unbinds everything, so no pointer to the
		// former sheet's frames stays behind.
		sprite->mainFrames = nullptr;
		sprite->imposeFrames = nullptr;
		sprite->sheetRecord = nullptr;
		sprite->frameCount = 0;
		sprite->frame = 0;
		sprite->sheet = kNoSheet;
		return -1;
	}
	sprite->sheetRecord = sheet;
	sprite->sheet = number;
	// A sheet without a usable rate shows one step a second.
	sprite->framePeriod = 1000000 / (sheet->rate >= 1 ? sheet->rate : 1);
	sprite->frameCount = sheet->stepCount;
	sprite->frame = 0;

	FrameChoice main = ChooseFrames(fArt, sheet->mainKind, sheet->mainId,
		"SetSheet: Unknow main sprite type.");
	if (main.error != nullptr)
		fHost.ReportFatal(main.error);
	sprite->mainFrames = main.frames;

	// Cleared first, because a sheet without an impose kind must not keep the frames of the one
	// before.
	sprite->imposeFrames = nullptr;
	if (sheet->imposeKind != 0) {
		FrameChoice impose = ChooseFrames(fArt, sheet->imposeKind, sheet->imposeId,
			"SetSheet: Unknow impose sprite type.");
		if (impose.error != nullptr)
			fHost.ReportFatal(impose.error);
		sprite->imposeFrames = impose.frames;
	}
	return main.type;
}

// Turns a direction into the movement of one step. With a step of 4, direction 1 gives (-4, 0) and
// direction 4 gives (0, -4), as y grows downwards; a value outside 1 to 4 stops the sprite.
void GameEngine::SetDirection(SpriteRecord* sprite, int16 direction)
{
	sprite->direction = direction;
	int16 step = fGeometry.step;
	switch (direction) {
		case 1:
			sprite->dx = int16(-step);
			sprite->dy = 0;
			break;
		case 2:
			sprite->dx = step;
			sprite->dy = 0;
			break;
		case 3:
			sprite->dx = 0;
			sprite->dy = step;
			break;
		case 4:
			sprite->dx = 0;
			sprite->dy = int16(-step);
			break;
		default:
			sprite->dx = 0;
			sprite->dy = 0;
			break;
	}
}

// Returns -1 while the frame is not yet due, -2 after moving to the next one and -3 when the round
// is over and frame 0 is back. With three frames, the due calls give -2, -2, -3. Callers use -3 as
// the end of an animation.
int32 GameEngine::AnimateSprite(SpriteRecord* sprite)
{
	bigtime_t now = fHost.Now();
	if (now - sprite->lastFrameTime < sprite->framePeriod)
		return -1;
	// Counting from now means a late call advances one frame and does not catch up on missed ones.
	sprite->lastFrameTime = now;
	sprite->frame++;
	if (sprite->frame < sprite->frameCount)
		return -2;
	sprite->frame = 0;
	return -3;
}

void GameEngine::InitSprite(uint32 kind, SpriteRecord* sprite, int16 sheet, int16 column,
	int16 row, int16 direction)
{
	sprite->type = SetSheet(sprite, sheet);
	sprite->kind = sprite->initialKind = kind;
	sprite->x = sprite->oldX = fGeometry.CellX(column);
	sprite->y = sprite->oldY = fGeometry.CellY(row);
	sprite->column = sprite->homeColumn = column;
	sprite->row = sprite->homeRow = row;
	SetDirection(sprite, direction);
	sprite->previousDirection = direction;
	if (kind == kKindNom)
		sprite->alternate = 0;
	else if (kind == kKindGhost) {
		sprite->eaten = 0;
		sprite->frightened = 0;
		sprite->initialDirection = direction;
		// The type stored above scales the count: type 0 gets one unit, type 3 four.
		sprite->houseCounter = kHouseUnit * (sprite->type + 1);
	}
	sprite->lastFrameTime = fHost.Now();
	fHost.SaveBackground(sprite);
}

bool GameEngine::SpritesCollide(const SpriteRecord* a, const SpriteRecord* b)
{
	if (a->kind == kKindFake || b->kind == kKindFake)
		return false;
	int32 cell = fGeometry.cellSize;
	// The overlap runs from the larger left edge to the smaller one plus a cell. With 16-pixel
	// cells at x 100 and 110 it is 110 to 116, 6 wide.
	int32 left = a->x > b->x ? a->x : b->x;
	int32 top = a->y > b->y ? a->y : b->y;
	int32 right = (a->x < b->x ? a->x : b->x) + cell;
	int32 bottom = (a->y < b->y ? a->y : b->y) + cell;
	fGame.collision = BRect(0, 0, 0, 0);
	// Boxes that only share an edge get past this test, but the loops below then have no pixel to
	// compare.
	if (right < left || bottom < top)
		return false;
	fGame.collision = BRect(left, top, right, bottom);

	const uint8* imageA = MainImage(a);
	const uint8* imageB = MainImage(b);
	if (imageA == nullptr || imageB == nullptr)
		return false;
	for (int32 y = top; y < bottom; y++) {
		// Images are one byte a pixel and cellSize bytes a row, so a sprite at y 100 reads y 105
		// from its row 5.
		const uint8* rowA = imageA + (y - a->y) * cell;
		const uint8* rowB = imageB + (y - b->y) * cell;
		for (int32 x = left; x < right; x++) {
			if (Solid(rowA[x - a->x]) && Solid(rowB[x - b->x]))
				return true;
		}
	}
	return false;
}

bool GameEngine::Touches(const SpriteRecord* sprite, const SpriteRecord* nom)
{
	if (!SpritesCollide(sprite, nom))
		return false;
	// Sprites must be in line across or down; meeting at a corner does not count.
	if (sprite->x != nom->x && sprite->y != nom->y)
		return false;
	// The division is in whole numbers: a cell of 18 gives 4, not 4.5.
	float quarter = fGeometry.cellSize / 4;
	return fGame.collision.Width() >= quarter && fGame.collision.Height() >= quarter;
}
