/*
 * Cuts the two master sheets into frames and checks what is painted in them. SetUp walks the sheet
 * in the game's cutting order and stores each frame under its set index and frame number; the
 * index is the place in kFrameSetRows, not the identifier. Most checks then compare stored frames
 * through Frame and Wall. The header test walks the sheet a second time over the raw pixels,
 * because CutFrame has already turned 0x3F into 0xFF in the stored ones.
 */
#include "ContentFiles.h"
#include "FrameSetTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace content_test;

namespace {

struct SheetCase {
	const char* file;
	int cell;
};

void PrintTo(const SheetCase& sheet, std::ostream* out)
{
	*out << sheet.file;
}

class MasterSheetTest : public testing::TestWithParam<SheetCase> {
protected:
	void SetUp() override
	{
		ASSERT_TRUE(ReadPicture(DataFolder() + "/" + GetParam().file, &fSheet))
			<< GetParam().file;
		WalkSheet(fSheet, GetParam().cell, [this](int set, int frame, int x, int y, int w, int h) {
			fFrames[{set, frame}] = CutFrame(fSheet, x, y, w, h);
		});
	}

	// The lookup uses operator[], which may insert, so this cannot be const. References into a map
	// survive later insertions, so callers may hold two frames at once.
	const Bytes& Frame(int set, int frame) { return fFrames[{set, frame}]; }

	// Counts the pixels that are not 0xFF, the transparent value.
	static int Visible(const Bytes& frame)
	{
		int count = 0;
		for (uint8_t pixel : frame)
			count += pixel != 0xFF;
		return count;
	}

	// Wall tile of a style (0-3) and join bits (1 left, 2 right, 4 down, 8 up).
	const Bytes& Wall(int style, int joins)
	{
		// This undoes the numbering of wall codes, stepping over 45 to 48, which are no walls.
		// Style 2 with joins 15 gives n = 47, code 52 and frame 51, as frames count from 0 and
		// codes from 1.
		int n = style * 16 + joins;
		int code = n < 44 ? n + 1 : n + 5;
		return Frame(11, code - 1);
	}

	Picture fSheet;
	std::map<std::pair<int, int>, Bytes> fFrames;
};

TEST_P(MasterSheetTest, HeaderAndSizeFitTheCutter)
{
	int cell = GetParam().cell;
	EXPECT_EQ(fSheet.left, 0);
	EXPECT_EQ(fSheet.top, 0);
	EXPECT_EQ(fSheet.width % cell, 0);
	EXPECT_EQ(fSheet.fileSize, 16 + size_t(fSheet.rowBytes) * fSheet.height);
	// One flag for each pixel of the sheet, set when some frame covers it.
	std::vector<bool> covered(fSheet.pixels.size(), false);
	WalkSheet(fSheet, cell, [&](int set, int frame, int x, int y, int w, int h) {
		// A failed ASSERT leaves just this visit, in time to skip the writes below that would fall
		// outside the flags; the walk itself goes on.
		ASSERT_LE(x + w, fSheet.width) << "set " << set << " frame " << frame;
		ASSERT_LE(y + h, fSheet.height) << "set " << set << " frame " << frame;
		for (int row = 0; row < h; row++) {
			for (int column = 0; column < w; column++)
				covered[size_t(y + row) * fSheet.width + x + column] = true;
		}
	});
	for (size_t i = 0; i < covered.size(); i++) {
		ASSERT_NE(fSheet.pixels[i], 0x3F) << "pixel " << i << " would be cut as transparent";
		if (!covered[i]) {
			ASSERT_EQ(fSheet.pixels[i], 0xFF) << "paint outside every frame at " << i;
		}
	}
}

TEST_P(MasterSheetTest, EveryCellFrameShowsSomething)
{
	// Set 12, the digits, is left out, as it has its own frame size and its own test.
	for (int set = 0; set < 12; set++) {
		for (int frame = 0; frame < kFrameSetRows[set].count; frame++) {
			EXPECT_GT(Visible(Frame(set, frame)), 0)
				<< "set " << kFrameSetRows[set].identifier << " frame " << frame;
		}
	}
}

TEST_P(MasterSheetTest, GhostsHaveFourColoursAndFrightenedLooksAlike)
{
	std::set<uint8_t> bodies;
	for (int ghost = 0; ghost < 4; ghost++) {
		std::map<uint8_t, int> counts;
		for (uint8_t pixel : Frame(ghost, 0))
			if (pixel != 0xFF)
				counts[pixel]++;
		// The colour that fills the most visible pixels is taken as the body colour, so eyes or
		// outlines do not matter.
		auto most = std::max_element(counts.begin(), counts.end(),
			[](auto a, auto b) { return a.second < b.second; });
		bodies.insert(most->first);
		// Frightened and flashing frames do not tell the ghosts apart.
		for (int frame = 2; frame < 6; frame++)
			EXPECT_EQ(Frame(ghost, frame), Frame(0, frame)) << "ghost " << ghost;
		EXPECT_NE(Frame(ghost, 0), Frame(ghost, 1)) << "the body waves";
	}
	EXPECT_EQ(bodies.size(), 4u);
}

TEST_P(MasterSheetTest, NomFacesEachWayAndOpensItsMouth)
{
	// Equal frames collapse in the set, so it reaches 32 entries only when no two are alike.
	std::set<Bytes> looks;
	for (int frame = 0; frame < 32; frame++)
		looks.insert(Frame(10, frame));
	EXPECT_EQ(looks.size(), 32u) << "directions, openings and alternates all differ";
	// The wide-open mouth leaves the centre of the leading edge empty.
	int cell = GetParam().cell;
	// Facings run left, right, down, up. Each point lies two pixels in from the leading edge,
	// halfway along it: with a cell of 28, facing 1 looks at (25, 14), index 14 * 28 + 25 = 417.
	const struct {
		int facing, x, y;
	} mouths[] = {
		{0, 2, cell / 2}, {1, cell - 3, cell / 2}, {2, cell / 2, cell - 3}, {3, cell / 2, 2}};
	for (const auto& mouth : mouths) {
		// Four frames belong to each facing, from closed at 0 to wide open at 3, so facing 2 uses
		// frames 8 and 11.
		const Bytes& open = Frame(10, mouth.facing * 4 + 3);
		EXPECT_EQ(open[size_t(mouth.y) * cell + mouth.x], 0xFF) << "facing " << mouth.facing;
		const Bytes& closed = Frame(10, mouth.facing * 4);
		EXPECT_NE(closed[size_t(cell / 2) * cell + cell / 2], 0xFF);
	}
}

TEST_P(MasterSheetTest, WallsOfEachStyleMeetSeamlessly)
{
	int cell = GetParam().cell;
	for (int style = 0; style < 4; style++) {
		std::set<Bytes> shapes;
		for (int a = 0; a < 16; a++) {
			shapes.insert(Wall(style, a));
			for (int b = 0; b < 16; b++) {
				const Bytes& first = Wall(style, a);
				const Bytes& second = Wall(style, b);
				if ((a & 2) && (b & 1)) {  // a joins right, b joins left
					for (int y = 0; y < cell; y++) {
						// The last column of the left tile must equal the first column of the
						// right one. With a cell of 28, row 1 compares index 55 with index 28.
						ASSERT_EQ(first[size_t(y) * cell + cell - 1], second[size_t(y) * cell])
							<< "style " << style << " joins " << a << " | " << b << " row " << y;
					}
				}
				if ((a & 4) && (b & 8)) {  // a joins down, b joins up
					for (int x = 0; x < cell; x++) {
						// The same for the bottom row of the upper tile and the top row of the
						// lower one.
						ASSERT_EQ(first[size_t(cell - 1) * cell + x], second[x])
							<< "style " << style << " joins " << a << " / " << b << " col " << x;
					}
				}
			}
		}
		EXPECT_EQ(shapes.size(), 16u) << "style " << style;
		// A wall that joins nothing on a side leaves that edge clear.
		const Bytes& lone = Wall(style, 0);
		// The first cell pixels of a frame are its top row, so this tests the upper edge.
		EXPECT_EQ(Visible(Bytes(lone.begin(), lone.begin() + cell)), 0);
	}
	// Styles must differ in look too; a plain horizontal wall, joins 3, stands for the rest.
	EXPECT_NE(Wall(0, 3), Wall(1, 3));
}

TEST_P(MasterSheetTest, DigitsAreOpaqueAndDistinct)
{
	std::set<Bytes> glyphs;
	for (int glyph = 0; glyph < 11; glyph++) {
		const Bytes& frame = Frame(12, glyph);
		ASSERT_EQ(frame.size(), 12u * 19u);
		int lit = 0;
		for (uint8_t pixel : frame) {
			// Digits are drawn over older ones, so a transparent pixel would let the old digit
			// show through.
			EXPECT_NE(pixel, 0xFF) << "glyph " << glyph << " must cover what it replaces";
			// Colour 0 is the black ground, and other colours count as part of the glyph.
			lit += pixel != 0;
		}
		if (glyph == 10) {
			EXPECT_EQ(lit, 0) << "the blank is all black";
		} else {
			EXPECT_GT(lit, 20) << "glyph " << glyph;
		}
		glyphs.insert(frame);
	}
	EXPECT_EQ(glyphs.size(), 11u);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, MasterSheetTest,
	testing::Values(SheetCase{"Nom Graphics", 28}, SheetCase{"Nom Graphics Big", 36}),
	[](const testing::TestParamInfo<SheetCase>& info) {
		return "Cell" + std::to_string(info.param.cell);
	});

}  // namespace
