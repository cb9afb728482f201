/*
 * Writes small graphics files into a temporary folder and checks how BitmapGrabber loads them,
 * what it reports on stderr and how it cuts its bitmap into frames. Loading comes first, then
 * MakeBitmap uses up the loaded data, and GrabFrames reads from the resulting bitmap. The loading
 * tests mostly go through Load, which returns the report. The cutting tests use Sheet, whose pixel
 * values follow from their position, so a frame's bytes tell where it was cut.
 */
#include "data/BitmapGrabber.h"

#include "base/AppFolder.h"
#include "data/SpriteFrames.h"
#include "tests/data/TestFiles.h"

#include <interface/Bitmap.h>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace testfiles;

namespace {

// A graphics file: the bounds as big-endian floats, then the pixel rows.
std::vector<uint8_t> GraphicsFile(float right, float bottom,
	const std::vector<uint8_t>& pixels)
{
	// The bounds are inclusive: right 7 and bottom 2 describe a picture of 8 x 3 pixels. The
	// pixels are appended unchecked, so a test can promise more than it delivers.
	return Bytes().BeFloat(0).BeFloat(0).BeFloat(right).BeFloat(bottom).Append(pixels).data;
}

class BitmapGrabberTest : public testing::Test {
protected:
	// Relative names are resolved against the app folder, so it must be set before a grabber is
	// constructed.
	void SetUp() override { SetAppFolder(fFolder.Path().c_str()); }

	// Loads the file and returns what the grabber reported.
	std::string Load(const std::string& name, BitmapGrabber** grabber)
	{
		// The capture must begin before the constructor runs, since loading and its error reports
		// happen there. The caller deletes the grabber.
		testing::internal::CaptureStderr();
		*grabber = new BitmapGrabber(name.c_str(), true);
		return testing::internal::GetCapturedStderr();
	}

	TempFolder fFolder;
};

}  // namespace


TEST_F(BitmapGrabberTest, LoadsHeaderAndPixels)
{
	std::vector<uint8_t> pixels(8 * 3);
	for (size_t i = 0; i < pixels.size(); i++)
		pixels[i] = uint8_t(i);
	fFolder.Write("Sheet", GraphicsFile(7, 2, pixels));

	BitmapGrabber* grabber;
	EXPECT_EQ(Load("Sheet", &grabber), "");
	EXPECT_TRUE(grabber->HasData());
	EXPECT_EQ(grabber->Size(), 24);
	EXPECT_EQ(grabber->Bounds(), BRect(0, 0, 7, 2));

	BBitmap* bitmap = grabber->MakeBitmap(true);
	ASSERT_NE(bitmap, nullptr);
	EXPECT_EQ(bitmap->ColorSpace(), B_CMAP8);
	EXPECT_EQ(bitmap->Bounds(), BRect(0, 0, 7, 2));
	// One comparison covers the whole picture because rows of 8 bytes need no padding.
	EXPECT_EQ(memcmp(bitmap->Bits(), pixels.data(), pixels.size()), 0);

	// The data went with the first bitmap; the bitmap stays.
	EXPECT_FALSE(grabber->HasData());
	// The second call yields nothing, and it must not disturb the bitmap made by the first.
	EXPECT_EQ(grabber->MakeBitmap(true), nullptr);
	EXPECT_EQ(grabber->Bitmap(), bitmap);
	delete grabber;
}


TEST_F(BitmapGrabberTest, HeaderIsBigEndian)
{
	// 0x43 0x47 0x00 0x00 is 199.0.
	fFolder.Write("Sheet", Bytes().Be32(0).Be32(0).U8(0x43).U8(0x47).U8(0).U8(0).Be32(0x40000000).Fill(200 * 3, 1).data);
	BitmapGrabber* grabber;
	EXPECT_EQ(Load("Sheet", &grabber), "");
	// 0x40000000 is 2.0, so the bounds promise 200 x 3 pixels, matching the 600 bytes written.
	// Read in little-endian order, both values would be tiny fractions close to 0.
	EXPECT_EQ(grabber->Bounds(), BRect(0, 0, 199, 2));
	delete grabber;
}


TEST_F(BitmapGrabberTest, FailuresAreReportedAndLeaveNoData)
{
	// The description doubles as the file name, so each case must have a different one. An empty
	// message means that nothing may be reported.
	struct Case {
		const char* what;
		std::vector<uint8_t> bytes;
		bool asFolder;		  // a folder cannot be opened for writing
		std::string message;  // %s stands for the file's path
	} cases[] = {
		{"missing", {}, false, "BitmapGrabber $ Cannot open target file '%s'."},
		{"not writable", {}, true, "BitmapGrabber $ Cannot open target file '%s'."},
		{"empty", Bytes().data, false,
			"BitmapGrabber $ Cannot inspect target file length."},
		{"short header", Bytes().Fill(15, 0).data, false,
			"BitmapGrabber $ Cannot read file header."},
		{"header only", GraphicsFile(3, 0, {}), false,
			"BitmapGrabber $ Cannot read file data."},
		// Rows of 8 bytes: 3 rows need 24.
		{"cut in half", GraphicsFile(7, 2, std::vector<uint8_t>(12, 1)), false,
			"BitmapGrabber $ Cannot read file data."},
		// A width of 5 pads each row to 8 bytes.
		{"last row without its padding", GraphicsFile(4, 1, std::vector<uint8_t>(13, 1)),
			false, "BitmapGrabber $ Cannot read file data."},
		{"bounds no file could fill", GraphicsFile(3e9f, 3e9f, std::vector<uint8_t>(64, 1)),
			false, "BitmapGrabber $ Cannot read file data."},
		// Nothing to draw and nothing promised: start-up says what is wrong.
		{"header of no picture", GraphicsFile(-1, -1, {}), false, ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		const std::string name = c.what;
		const std::string path = fFolder / name;
		// The "missing" case writes nothing at all, while "empty" writes a file of length 0; the
		// two give different messages.
		if (c.asFolder)
			std::filesystem::create_directory(path);
		else if (c.what != std::string("missing"))
			fFolder.Write(name, c.bytes);

		BitmapGrabber* grabber;
		const std::string reported = Load(name, &grabber);
		std::string expected = c.message;
		// The path is known only at run time, so it is filled in here.
		if (size_t at = expected.find("%s"); at != std::string::npos)
			expected.replace(at, 2, path);
		EXPECT_EQ(reported, expected.empty() ? "" : expected + "\n");
		// A failed load still leaves an object that can be queried and deleted; HasData tells the
		// failure apart, even where nothing was reported.
		EXPECT_FALSE(grabber->HasData());
		EXPECT_EQ(grabber->MakeBitmap(true), nullptr);
		delete grabber;
	}
}


TEST_F(BitmapGrabberTest, ReadOnlyFileCountsAsMissing)
{
	// The super-user can open the file for writing despite its permissions, so the expected error
	// would not appear.
	if (geteuid() == 0)
		GTEST_SKIP() << "file permissions do not bind the super-user";
	const std::string path = fFolder.Write("Sheet", GraphicsFile(3, 0, {1, 2, 3, 4}));
	// Replaces all permissions, leaving read access for the owner alone.
	std::filesystem::permissions(path, std::filesystem::perms::owner_read);
	BitmapGrabber* grabber;
	EXPECT_EQ(Load("Sheet", &grabber),
		"BitmapGrabber $ Cannot open target file '" + path + "'.\n");
	delete grabber;
}


TEST_F(BitmapGrabberTest, CorrectsAnotherFileTypeOnly)
{
	const std::string typed = fFolder.Write("Typed", GraphicsFile(3, 0, {1, 2, 3, 4}));
	SetFileType(typed, "image/png");
	const std::string untyped = fFolder.Write("Untyped", GraphicsFile(3, 0, {1, 2, 3, 4}));

	BitmapGrabber* grabber;
	// Constructing the grabber is enough to correct the type; no bitmap has to be made.
	Load("Typed", &grabber);
	delete grabber;
	Load("Untyped", &grabber);
	delete grabber;
	EXPECT_EQ(FileType(typed), "application/x-Nomly_Deluxe-data");
	// A file without a type stays without one: only a type that is present and different gets
	// replaced.
	EXPECT_EQ(FileType(untyped), "");
}


TEST_F(BitmapGrabberTest, NameIsAFullPathWhenNotRelative)
{
	const std::string path = fFolder.Write("Sheet", GraphicsFile(3, 0, {1, 2, 3, 4}));
	// With false the name is used as given; the other tests pass true and a name inside the app
	// folder.
	BitmapGrabber grabber(path.c_str(), false);
	EXPECT_TRUE(grabber.HasData());
}


namespace {

// A grabber over a sheet of the given size whose pixel at (x, y) is
// (x + 16 * y) & 0xFF.
class FrameCuttingTest : public BitmapGrabberTest {
protected:
	// The override offsets are byte positions in the padded pixel data, not x coordinates: in a
	// sheet 5 wide, row 1 starts at offset 8. The bitmap is already made on return, and the caller
	// deletes the grabber.
	BitmapGrabber* Sheet(int32 width, int32 height,
		const std::vector<std::pair<int32, uint8_t>>& overrides = {})
	{
		// Rounds the row up to a multiple of 4: 5 becomes 8, while 8 stays 8.
		const int32 bytesPerRow = (width + 3) & ~3;
		std::vector<uint8_t> pixels(bytesPerRow * height);
		for (int32 y = 0; y < height; y++) {
			for (int32 x = 0; x < width; x++)
				pixels[y * bytesPerRow + x] = uint8_t(x + 16 * y);
		}
		for (const auto& [offset, value] : overrides)
			pixels[offset] = value;
		fFolder.Write("Sheet", GraphicsFile(width - 1, height - 1, pixels));
		BitmapGrabber* grabber = new BitmapGrabber("Sheet", true);
		grabber->MakeBitmap(true);
		return grabber;
	}
};

}  // namespace


TEST_F(FrameCuttingTest, CursorWrapsAfterTheFrameThatReachesTheRightEdge)
{
	// Three 4 x 2 frames from a sheet 8 wide: (0, 0), (4, 0), then the cursor
	// is 8 >= 7 and wraps, so the third comes from (0, 2).
	BitmapGrabber* grabber = Sheet(8, 4);
	int32 x = 0;
	int32 y = 0;
	// The cursor is passed in and out: it starts at the first frame and is left where the next set
	// would begin.
	SpriteFrames* frames = grabber->GrabFrames(42, 3, 4, 2, &x, &y);
	ASSERT_NE(frames, nullptr);
	EXPECT_EQ(frames->Identifier(), 42);
	EXPECT_EQ(frames->Count(), 3);
	const struct {
		int32 x, y;
	} origins[] = {{0, 0}, {4, 0}, {0, 2}};
	for (int32 i = 0; i < 3; i++) {
		SCOPED_TRACE(i);
		const uint8* bits = frames->FrameBits(i);
		ASSERT_NE(bits, nullptr);
		// Checks the first and last pixel of each 4 x 2 frame. For the frame cut at (4, 0) these
		// are 4 and 4 + 3 + 16 = 23.
		EXPECT_EQ(bits[0], uint8_t(origins[i].x + 16 * origins[i].y));
		EXPECT_EQ(bits[4 + 3], uint8_t(origins[i].x + 3 + 16 * (origins[i].y + 1)));
	}
	// After the third frame at (0, 2) the cursor moves to x = 4, which is short of 7, so it does
	// not wrap.
	EXPECT_EQ(x, 4);
	EXPECT_EQ(y, 2);
	EXPECT_EQ(frames->FrameBits(-1), nullptr);
	EXPECT_EQ(frames->FrameBits(3), nullptr);
	delete frames;
	delete grabber;
}


TEST_F(FrameCuttingTest, BothTransparentIndicesBecomeTheTransparentByte)
{
	// 0x3F and 0xFF must both turn transparent; 0x00 and 0x40 must come through unchanged.
	BitmapGrabber* grabber = Sheet(4, 1, {{0, 0x3F}, {1, 0xFF}, {2, 0x00}, {3, 0x40}});
	int32 x = 0;
	int32 y = 0;
	SpriteFrames* frames = grabber->GrabFrames(1, 1, 4, 1, &x, &y);
	ASSERT_NE(frames, nullptr);
	const uint8* bits = frames->FrameBits(0);
	EXPECT_EQ(bits[0], B_TRANSPARENT_8_BIT);
	EXPECT_EQ(bits[1], B_TRANSPARENT_8_BIT);
	EXPECT_EQ(bits[2], 0x00);
	EXPECT_EQ(bits[3], 0x40);
	delete frames;
	delete grabber;
}


TEST_F(FrameCuttingTest, SheetTooSmallForItsFramesFailsTheSet)
{
	struct Case {
		const char* what;
		// x and y are the cursor at the start of the grab.
		int32 count, width, height, x, y;
	} cases[] = {
		{"rows run out", 5, 4, 2, 0, 0},
		{"frame past the end of the last row", 1, 4, 2, 6, 2},
		{"cursor beyond the bottom", 1, 4, 2, 0, 4},
		{"negative cursor", 1, 4, 2, -4, 0},
		{"no frames", 0, 4, 2, 0, 0},
	};
	// The sheet holds exactly four 4 x 2 frames, so asking for five fails the whole set instead of
	// returning four. A frame starting at x = 6 would need columns up to 9, but the last is 7.
	BitmapGrabber* grabber = Sheet(8, 4);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// Copies, because GrabFrames takes the cursor by pointer and the cases are const.
		int32 x = c.x;
		int32 y = c.y;
		EXPECT_EQ(grabber->GrabFrames(1, c.count, c.width, c.height, &x, &y), nullptr);
	}
	delete grabber;
}


TEST_F(FrameCuttingTest, NoBitmapNoFrames)
{
	BitmapGrabber* grabber = Sheet(8, 4);
	// Sheet has already turned the loaded data into this bitmap, so nothing is left to cut from
	// and the grab must return null.
	grabber->DeleteBitmap();
	int32 x = 0;
	int32 y = 0;
	EXPECT_EQ(grabber->GrabFrames(1, 1, 4, 2, &x, &y), nullptr);
	delete grabber;
}
