/*
 * Checks the reading of animation sheets, first from bytes in memory through ReadXSheet, then from
 * a folder of files through LoadXSheets. Both put their results into the global table gXSheets,
 * where sheet number n belongs in slot n - 128. SheetBytes builds the files of both groups, valid
 * or with a false step count. The loading tests empty the table first, so a null slot tells how
 * far the loading came.
 */
#include "data/XSheet.h"

#include "base/AppFolder.h"
#include "data/GameGraphics.h"
#include "tests/data/TestFiles.h"

#include <support/MallocIO.h>

#include <gtest/gtest.h>

#include <optional>

using namespace testfiles;

namespace {

// A sheet file: header fields in file order, then the steps.
Bytes SheetBytes(int16 rate, const std::vector<std::pair<int16, int16>>& steps,
	std::optional<int16> countWritten = std::nullopt)
{
	Bytes bytes;
	// These fields take 28 bytes, and each step adds 4. countWritten replaces the true number of
	// steps, so that a header can promise more than follows or a negative count.
	bytes.Be32('ghsb').Be32('eyeb').Be32(1100).Be16(-5).Be32(2000).Be16(1).Be16(2).Be16(3).Be16(rate).Be16(countWritten.value_or(int16(steps.size())));
	for (const auto& [main, impose] : steps)
		bytes.Be16(main).Be16(impose);
	return bytes;
}

bool ReadFromBytes(const std::vector<uint8_t>& bytes, int32 index)
{
	BMallocIO file;
	file.Write(bytes.data(), bytes.size());
	file.Seek(0, SEEK_SET);
	return ReadXSheet(file, index);
}

}  // namespace


TEST(ReadXSheetTest, ConvertsEveryFieldFromBigEndian)
{
	// 300 is 01 2C in the file, so swapped bytes could not go unnoticed as they might with equal
	// halves; -1 checks that the sign survives.
	ASSERT_TRUE(ReadFromBytes(SheetBytes(12, {{3, -1}, {300, 17}}).data, 5));
	const XSheet* sheet = gXSheets[5];
	ASSERT_NE(sheet, nullptr);
	EXPECT_EQ(sheet->mainKind, uint32(SHEET_KIND_GHOST));
	EXPECT_EQ(sheet->imposeKind, uint32(SHEET_KIND_EYES));
	EXPECT_EQ(sheet->mainId, 1100);
	EXPECT_EQ(sheet->unused1, -5);
	EXPECT_EQ(sheet->imposeId, 2000);
	EXPECT_EQ(sheet->unused4, 3);
	EXPECT_EQ(sheet->rate, 12);
	// A second has 1000000 microseconds, and 1000000 / 12 is cut to 83333.
	EXPECT_EQ(sheet->StepDuration(), 83333);
	ASSERT_EQ(sheet->stepCount, 2);
	EXPECT_EQ(sheet->steps[0].mainFrame, 3);
	EXPECT_EQ(sheet->steps[0].imposeFrame, -1);
	EXPECT_EQ(sheet->steps[1].mainFrame, 300);
	EXPECT_EQ(sheet->steps[1].imposeFrame, 17);
}


TEST(ReadXSheetTest, DamagedSheetsAreRefused)
{
	struct Case {
		const char* what;
		std::vector<uint8_t> bytes;
		bool accepted;
	} cases[] = {
		{"no steps: 28 bytes", SheetBytes(10, {}).data, true},
		{"header cut short", SheetBytes(10, {}).Cut(1).data, false},
		{"last step cut short", SheetBytes(10, {{1, 2}, {3, 4}}).Cut(2).data, false},
		{"fewer steps than counted", SheetBytes(10, {{1, 2}}, 2).data, false},
		{"rate of 0", SheetBytes(0, {{1, 2}}).data, false},
		{"negative rate", SheetBytes(-4, {{1, 2}}).data, false},
		{"negative step count", SheetBytes(10, {}, -3).data, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		EXPECT_EQ(ReadFromBytes(c.bytes, 0), c.accepted);
	}
	// The bytes are valid in both calls, so it is the index that is refused: one past the end of
	// the table, and one before it.
	EXPECT_FALSE(ReadFromBytes(SheetBytes(10, {}).data, kXSheetCount));
	EXPECT_FALSE(ReadFromBytes(SheetBytes(10, {}).data, -1));
}


namespace {

class LoadXSheetsTest : public testing::Test {
protected:
	void SetUp() override
	{
		SetAppFolder(fFolder.Path().c_str());
		// Each sheet has its own number as its rate, which lets a test tell which file ended up in
		// which slot. Number 202 lies past the range that is loaded.
		for (int32 number = 128; number <= 202; number++)
			Write(number, SheetBytes(int16(number), {{int16(number), 0}}).data);
	}

	std::string Write(int32 number, const std::vector<uint8_t>& bytes)
	{
		return fFolder.Write("Nom Anim/XSheet " + std::to_string(number), bytes);
	}

	std::string Load(bool expected)
	{
		// The table outlives each test, so sheets from an earlier one would hide a slot that was
		// not filled.
		for (XSheet*& sheet : gXSheets) {
			delete sheet;
			sheet = nullptr;
		}
		testing::internal::CaptureStderr();
		EXPECT_EQ(LoadXSheets(), expected);
		return testing::internal::GetCapturedStderr();
	}

	TempFolder fFolder;
};

}  // namespace


TEST_F(LoadXSheetsTest, ReadsSheets128To201IntoTheTable)
{
	EXPECT_EQ(Load(true), "");
	for (int32 i = 0; i < kXSheetCount; i++) {
		ASSERT_NE(gXSheets[i], nullptr);
		EXPECT_EQ(gXSheets[i]->rate, 128 + i);
	}
}


TEST_F(LoadXSheetsTest, AMissingSheetStopsTheLoading)
{
	const std::string path = fFolder / "Nom Anim/XSheet 150";
	std::filesystem::remove(path);
	EXPECT_EQ(Load(false), "NomWindow $ Cannot access '" + path + "'.\n");
	// Sheet 150 belongs in slot 150 - 128 = 22. The slot before it is filled, and the one after it
	// stays empty although its file exists.
	EXPECT_NE(gXSheets[21], nullptr);
	EXPECT_EQ(gXSheets[22], nullptr);
	EXPECT_EQ(gXSheets[23], nullptr);
}


TEST_F(LoadXSheetsTest, ADamagedSheetStopsTheLoading)
{
	// Replaces the good sheet 140 with one whose rate of 0 is refused; its slot is 12.
	const std::string path = Write(140, SheetBytes(0, {}).data);
	EXPECT_EQ(Load(false), "NomWindow $ Cannot properly read '" + path + "'.\n");
	EXPECT_EQ(gXSheets[12], nullptr);
	EXPECT_EQ(gXSheets[13], nullptr);
}


TEST_F(LoadXSheetsTest, CorrectsTheTypeOfSheetFiles)
{
	const std::string path = fFolder / "Nom Anim/XSheet 128";
	SetFileType(path, "image/x-sheet");
	Load(true);
	EXPECT_EQ(FileType(path), "application/x-Nomly_Deluxe-data");
}
