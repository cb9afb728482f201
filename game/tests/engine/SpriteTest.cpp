/*
 * Checks the sprite layer by calling the engine directly: binding a sheet to a sprite, timing its
 * steps, placing it, giving it a direction and testing two sprites for a hit. SetSheet comes
 * before the rest, since it fills in the frames, step count and period that animation and
 * collision then depend on. Some tests put sheets of their own into the art table to get exact
 * rates, step counts or unknown kinds.
 */
#include "EngineFixture.h"

#include "data/SpriteFrames.h"
#include "data/XSheet.h"

#include "engine/Directions.h"
#include "engine/SheetNumbers.h"
#include "engine/SpriteKinds.h"

namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, SetSheetBindsFramesByKindAndReportsTheType)
{
	// In each case one of single, ghost and fruit names the expected frames, and nullptr or -1
	// marks the others as unused. The type is the number of the ghost or fruit, and -1 for the
	// Nom, the eyes and the points.
	struct Case {
		int16 sheet;
		int16 type;
		SpriteFrames* SpriteArt::*single;
		int32 ghost;
		int32 fruit;
	} cases[] = {
		{65, 0, nullptr, 0, -1},
		{4, 1, nullptr, 1, -1},
		{29, 2, nullptr, 2, -1},
		{52, 3, nullptr, 3, -1},
		{26, 0, nullptr, -1, 0},
		{39, 1, nullptr, -1, 1},
		{1, 2, nullptr, -1, 2},
		{62, 3, nullptr, -1, 3},
		{47, -1, &SpriteArt::nom, -1, -1},
		{13, -1, &SpriteArt::eyes, -1, -1},
		{21, -1, &SpriteArt::points, -1, -1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.sheet);
		SpriteRecord* sprite = Ghost(1);
		EXPECT_EQ(fEngine.SetSheet(sprite, c.sheet), c.type);
		SpriteFrames* expected = c.single != nullptr ? fArt.*c.single
			: c.ghost >= 0							 ? fArt.ghosts[c.ghost]
													 : fArt.fruits[c.fruit];
		EXPECT_EQ(sprite->mainFrames, expected);
		EXPECT_EQ(sprite->sheet, c.sheet);
		EXPECT_EQ(sprite->frame, 0);
		EXPECT_EQ(sprite->frameCount, 2);
		EXPECT_EQ(sprite->imposeFrames, nullptr);
	}
	EXPECT_TRUE(fHost.fatals.empty());
}

TEST_F(SpriteTest, SheetOutOfRangeHidesTheSpriteAndNeverCollides)
{
	for (int16 number : {int16(-1), int16(74), int16(1000)}) {
		SpriteRecord* ghost = Ghost(1);
		// The ghost gets a kind that can collide, so that the missing sheet is what rules out the
		// hit.
		ghost->kind = kKindGhost;
		Place(1, 7, 8, kDirNone);
		EXPECT_EQ(fEngine.SetSheet(ghost, number), -1);
		EXPECT_EQ(ghost->sheet, kNoSheet);
		EXPECT_EQ(ghost->mainFrames, nullptr);
		EXPECT_EQ(ghost->sheetRecord, nullptr);
		EXPECT_EQ(ghost->frameCount, 0);
		EXPECT_FALSE(fEngine.SpritesCollide(ghost, Nom())) << "on the Nom's very cell";
	}
}

TEST_F(SpriteTest, UnknownFrameSetsAreFatal)
{
	struct Case {
		uint32 mainKind;
		int32 mainId;
		uint32 imposeKind;
		int32 imposeId;
		const char* message;
	} cases[] = {
		{kKindFruit, 10500, 0, 0, "SetSheet: Unknow fruit type."},
		{kKindGhost, 1050, 0, 0, "SetSheet: Unknown ghost type."},
		{'abcd', 0, 0, 0, "SetSheet: Unknow main sprite type."},
		{kKindNom, 3000, 'abcd', 0, "SetSheet: Unknow impose sprite type."},
		{kKindNom, 3000, kKindGhost, 7, "SetSheet: Unknown ghost type."},
	};
	for (const Case& c : cases) {
		// The unique_ptr owns the sheet and slot 3 gets just its address, so the slot may be used
		// only within this pass of the loop.
		std::unique_ptr<XSheet> sheet = BuildSheet(c.mainKind, c.mainId, 10, 1);
		sheet->imposeKind = c.imposeKind;
		sheet->imposeId = c.imposeId;
		fArt.sheets[3] = sheet.get();
		fHost.fatals.clear();
		fEngine.SetSheet(Ghost(1), 3);
		ASSERT_EQ(fHost.fatals.size(), 1u);
		EXPECT_EQ(fHost.fatals[0], c.message);
	}
}

TEST_F(SpriteTest, AnimationIsTimedByTheSheetRate)
{
	// A rate of 25 gives 1000000 / 25 = 40000 microseconds a step. After 39999 nothing is due and
	// the result is -1; one more makes the step due, and a second call at the same time finds
	// nothing again.
	std::unique_ptr<XSheet> quick = BuildSheet(kKindNom, 3000, 25, 1);
	fArt.sheets[3] = quick.get();
	SpriteRecord* sprite = Nom();
	fEngine.SetSheet(sprite, 3);
	EXPECT_EQ(sprite->framePeriod, 40000);
	sprite->lastFrameTime = fHost.now;
	fHost.now += 39999;
	EXPECT_EQ(fEngine.AnimateSprite(sprite), -1);
	fHost.now += 1;
	EXPECT_EQ(fEngine.AnimateSprite(sprite), -3) << "a one-step sheet ends a cycle each period";
	EXPECT_EQ(fEngine.AnimateSprite(sprite), -1);
	fHost.now += 40000;
	EXPECT_EQ(fEngine.AnimateSprite(sprite), -3);

	std::unique_ptr<XSheet> three = BuildSheet(kKindNom, 3000, 10, 3);
	fArt.sheets[4] = three.get();
	fEngine.SetSheet(sprite, 4);
	// Moving on to steps 1 and 2 gives -2 each time; going from step 2 back to 0 ends the cycle
	// and gives -3.
	int32 results[3];
	for (int32& result : results) {
		fHost.now += 100000;
		result = fEngine.AnimateSprite(sprite);
	}
	EXPECT_EQ(results[0], -2);
	EXPECT_EQ(results[1], -2);
	EXPECT_EQ(results[2], -3);
	EXPECT_EQ(sprite->frame, 0);

	std::unique_ptr<XSheet> still = BuildSheet(kKindNom, 3000, 0, 1);
	fArt.sheets[5] = still.get();
	fEngine.SetSheet(sprite, 5);
	EXPECT_EQ(sprite->framePeriod, 1000000) << "a sheet without a rate shows a step a second";
}

TEST_F(SpriteTest, InitSpritePlacesOnTheCell)
{
	SpriteRecord* ghost = Ghost(3);
	// Zeroed first, so that the values found below were written by InitSprite and are not left
	// from the set-up.
	memset(ghost, 0, sizeof(*ghost));
	fEngine.InitSprite(kKindGhost, ghost, 29, 9, 7, kDirRight);
	EXPECT_EQ(ghost->type, 2);
	EXPECT_EQ(ghost->kind, kKindGhost);
	EXPECT_EQ(ghost->initialKind, kKindGhost);
	EXPECT_EQ(ghost->x, X(9));
	EXPECT_EQ(ghost->y, Y(7));
	EXPECT_EQ(ghost->oldX, X(9));
	EXPECT_EQ(ghost->homeColumn, 9);
	EXPECT_EQ(ghost->homeRow, 7);
	EXPECT_EQ(ghost->dx, 7);
	EXPECT_EQ(ghost->dy, 0);
	EXPECT_EQ(ghost->initialDirection, kDirRight);
	EXPECT_EQ(ghost->houseCounter, 90);
	EXPECT_EQ(ghost->lastFrameTime, fHost.now);
}

TEST_F(SpriteTest, SetDirectionGivesAQuarterCellStep)
{
	// The y axis points down, so kDirDown is +7. An unknown direction such as 9 is stored as
	// given, but its step is 0.
	struct Case {
		int16 direction, dx, dy;
	} cases[] = {
		{kDirNone, 0, 0},
		{kDirLeft, -7, 0},
		{kDirRight, 7, 0},
		{kDirDown, 0, 7},
		{kDirUp, 0, -7},
		{9, 0, 0},
	};
	for (const Case& c : cases) {
		fEngine.SetDirection(Nom(), c.direction);
		EXPECT_EQ(Nom()->direction, c.direction);
		EXPECT_EQ(Nom()->dx, c.dx);
		EXPECT_EQ(Nom()->dy, c.dy);
	}
}

TEST_F(SpriteTest, CollisionsNeedOverlappingSolidPixels)
{
	SpriteRecord* ghost = Ghost(1);
	Place(0, 5, 5, kDirNone);
	// Sprites are 28 pixels square, so an offset of 27 leaves an overlap of 1 and an offset of 20
	// leaves 8. At 28 the squares share an edge: the rectangle keeps its height of 28 but has no
	// width, and that is no hit.
	struct Case {
		const char* situation;
		int16 ghostX, ghostY;
		bool collide;
		float width, height;
	} cases[] = {
		{"squares meeting along an edge", int16(X(5) + 28), Y(5), false, 0, 28},
		{"one pixel of overlap", int16(X(5) + 27), Y(5), true, 1, 28},
		{"apart", int16(X(5) + 29), Y(5), false, 0, 0},
		{"corner overlap", int16(X(5) + 20), int16(Y(5) + 20), true, 8, 8},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.situation);
		ghost->x = c.ghostX;
		ghost->y = c.ghostY;
		EXPECT_EQ(fEngine.SpritesCollide(ghost, Nom()), c.collide);
		EXPECT_EQ(fGame.collision.Width(), c.width);
		EXPECT_EQ(fGame.collision.Height(), c.height);
	}

	// Only where both images have colour: black and transparent pixels are no hit.
	ghost->x = int16(X(5) + 20);
	ghost->y = Y(5);
	int16 frame = ghost->sheetRecord->steps[ghost->frame].mainFrame;
	SpriteFrames* frames = ghost->mainFrames;
	uint8* bits = frames->FrameBits(frame);
	// At offset 20 the ghost's columns 0 to 7 lie over the Nom's columns 20 to 27, so these are
	// the ones overwritten, with 0 in odd rows and 0xFF in even ones.
	for (int32 row = 0; row < 28; row++) {
		for (int32 column = 0; column < 8; column++)
			bits[row * 28 + column] = (row & 1) != 0 ? 0 : 0xFF;
	}
	EXPECT_FALSE(fEngine.SpritesCollide(ghost, Nom()));
	// One coloured pixel in the last row and column of the overlap is enough, so the scan must
	// reach its far corner.
	bits[27 * 28 + 7] = 12;
	EXPECT_TRUE(fEngine.SpritesCollide(ghost, Nom()));
	PaintFrame(frames, frame, 28, 5);

	ghost->kind = kKindFake;
	EXPECT_FALSE(fEngine.SpritesCollide(ghost, Nom()));
}

TEST_F(SpriteTest, ResetSpritesPutsEveryoneAtTheStart)
{
	fGame.requestedDirection = kDirUp;
	Ghost(2)->eaten = 1;
	fEngine.ResetSprites();
	// The order is that of the sprite slots: the Nom at 0, the ghosts at 1 to 4 and the fake,
	// which has no sheet, at 5.
	struct Start {
		uint32 kind;
		int16 sheet, column, row, direction;
	} starts[] = {
		{kKindNom, 47, 7, 8, kDirNone},
		{kKindGhost, 65, 9, 6, kDirRight},
		{kKindGhost, 4, 10, 6, kDirLeft},
		{kKindGhost, 29, 9, 7, kDirRight},
		{kKindGhost, 52, 10, 7, kDirLeft},
		{kKindFake, -1, 7, 8, kDirNone},
	};
	for (int32 i = 0; i < 6; i++) {
		SCOPED_TRACE(i);
		SpriteRecord* sprite = fEngine.Sprite(i);
		EXPECT_EQ(sprite->kind, starts[i].kind);
		EXPECT_EQ(sprite->sheet, starts[i].sheet);
		EXPECT_EQ(sprite->column, starts[i].column);
		EXPECT_EQ(sprite->row, starts[i].row);
		EXPECT_EQ(sprite->direction, starts[i].direction);
		EXPECT_EQ(sprite->eaten, 0);
	}
	EXPECT_EQ(Ghost(4)->type, 3);
	EXPECT_EQ(Ghost(4)->houseCounter, 120);
	EXPECT_EQ(fGame.requestedDirection, kDirNone);
}

}
