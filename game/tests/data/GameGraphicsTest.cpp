#include "data/GameGraphics.h"

#include "base/AppFolder.h"
#include "data/BitmapGrabber.h"
#include "data/NomBitmap.h"
#include "data/SpriteFrames.h"
#include "tests/data/TestFiles.h"

#include <gtest/gtest.h>

using namespace testfiles;

namespace {

// A master sheet whose every cell-sized square (side `cell`) holds its own
// number (column + 20 * row) in all its pixels; 20 cells wide.
BitmapGrabber* MasterSheet(const TempFolder& folder, int32 cell, int32 rows)
{
	const int32 width = 20 * cell;
	Bytes bytes;
	bytes.BeFloat(0).BeFloat(0).BeFloat(width - 1).BeFloat(rows * cell - 1);
	for (int32 y = 0; y < rows * cell; y++) {
		for (int32 x = 0; x < width; x++)
			bytes.U8(uint8(x / cell + 20 * (y / cell)));
	}
	folder.Write("Master", bytes.data);
	BitmapGrabber* grabber = new BitmapGrabber((folder / "Master").c_str(), false);
	grabber->MakeBitmap(true);
	return grabber;
}

}  // namespace


TEST(GrabSheetsTest, SetsFollowEachOtherAlongTheSheetRows)
{
	// Cell 28 on a sheet 560 wide: ghost 0 takes cells 0-17 of row 0; ghost 1
	// starts at x = 504, and its third frame is the first cell of row 1.
	TempFolder folder;
	BitmapGrabber* sheet = MasterSheet(folder, 28, 20);
	GrabSheets(sheet, 28);

	const SpriteFrames* ghost0 = FindFrameSet(FRAMES_GHOST_0);
	const SpriteFrames* ghost1 = FindFrameSet(FRAMES_GHOST_1);
	ASSERT_NE(ghost0, nullptr);
	ASSERT_NE(ghost1, nullptr);
	EXPECT_EQ(ghost0->Count(), 18);
	EXPECT_EQ(ghost0->Width(), 28);
	EXPECT_EQ(ghost0->FrameBits(17)[0], 17);
	EXPECT_EQ(ghost1->FrameBits(0)[0], 18);
	EXPECT_EQ(ghost1->FrameBits(1)[0], 19);
	EXPECT_EQ(ghost1->FrameBits(2)[0], 20);

	const struct {
		int32 identifier, count, width, height;
	} sets[] = {
		{FRAMES_GHOST_2, 18, 28, 28},
		{FRAMES_GHOST_3, 18, 28, 28},
		{FRAMES_FRUIT_0, 12, 28, 28},
		{FRAMES_FRUIT_1, 12, 28, 28},
		{FRAMES_FRUIT_2, 12, 28, 28},
		{FRAMES_FRUIT_3, 12, 28, 28},
		{FRAMES_POINTS, 8, 28, 28},
		{FRAMES_EYES, 58, 28, 28},
		{FRAMES_NOM, 57, 28, 28},
		{FRAMES_MAZE_TILES, 80, 28, 28},
		{FRAMES_DIGITS, 11, 12, 19},
	};
	for (const auto& set : sets) {
		SCOPED_TRACE(set.identifier);
		const SpriteFrames* frames = FindFrameSet(set.identifier);
		ASSERT_NE(frames, nullptr);
		EXPECT_EQ(frames->Count(), set.count);
		EXPECT_EQ(frames->Width(), set.width);
		EXPECT_EQ(frames->Height(), set.height);
	}
	// The maze tiles are the 80 cells after the 243 sprite frames.
	EXPECT_EQ(FindFrameSet(FRAMES_MAZE_TILES)->FrameBits(0)[0], uint8(243));
	EXPECT_EQ(FindFrameSet(9999), nullptr);

	// The master sheet's pixels are not needed any more.
	EXPECT_EQ(sheet->Bitmap(), nullptr);
	delete sheet;
}


TEST(GrabSheetsTest, ASheetTooShortLeavesTheLaterSetsEmpty)
{
	// Four rows of cells hold the four ghosts (72 cells) but not all fruits.
	TempFolder folder;
	BitmapGrabber* sheet = MasterSheet(folder, 28, 4);
	GrabSheets(sheet, 28);
	EXPECT_NE(FindFrameSet(FRAMES_GHOST_3), nullptr);
	EXPECT_EQ(FindFrameSet(FRAMES_FRUIT_0), nullptr);
	EXPECT_EQ(FindFrameSet(FRAMES_DIGITS), nullptr);
	delete sheet;
}


TEST(CreateBackgroundWorldTest, MakesAContentSizedPaletteBitmap)
{
	const struct {
		int32 width, height;
	} sizes[] = {{640, 480}, {800, 600}};
	for (const auto& size : sizes) {
		SCOPED_TRACE(size.width);
		ASSERT_TRUE(CreateBackgroundWorld(size.width, size.height));
		ASSERT_NE(gBackgroundWorld, nullptr);
		EXPECT_EQ(gBackgroundWorld->Bounds(), BRect(0, 0, size.width - 1, size.height - 1));
		EXPECT_EQ(gBackgroundWorld->ColorSpace(), B_CMAP8);
		EXPECT_GE(gBackgroundWorld->BitsLength(), size.width * size.height);
	}
}
