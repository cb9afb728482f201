/*
 * Loads the 74 sheets XSheet 128 to 201 before each test and checks them against the frame sets
 * and against one another. Index i in the fixture's array is sheet 128 + i, and the tests address
 * sheets by that index. One test checks the kind, file size and frame ranges of each sheet; the
 * others compare eye directions and loop lengths.
 */
#include "ContentFiles.h"
#include "FrameSetTable.h"

#include <gtest/gtest.h>

#include <set>

using namespace content_test;

namespace {

std::string SheetPath(int number)
{
	return DataFolder() + "/Nom Anim/XSheet " + std::to_string(number);
}

class SheetTest : public testing::Test {
protected:
	void SetUp() override
	{
		// A sheet that cannot be read is a fatal failure here, so gtest skips the test body and no
		// test runs on a partly filled array.
		for (int i = 0; i < 74; i++)
			ASSERT_TRUE(ReadSheet(SheetPath(128 + i), &fSheets[i])) << "XSheet " << 128 + i;
	}

	// The length of one pass in seconds: 30 steps at rate 15 last 2.0.
	static double Seconds(const Sheet& sheet) { return double(sheet.steps.size()) / sheet.rate; }

	Sheet fSheets[74];
};

// What the game expects of each sheet number: its kind and frame set.
struct Role {
	// Both ends are inclusive and index fSheets. The rows of kRoles cover 0 to 73 without gap or
	// overlap, so a changed row must keep its neighbours in step.
	int first, last;
	uint32_t kind;
	int32_t identifier;	 // 0: not checked
};

constexpr Role kRoles[] = {
	{0, 1, 'frub', 12000},
	{2, 12, 'ghsb', 1100},
	{13, 16, 'eyeb', 0},
	{17, 24, 'pntb', 0},
	{25, 26, 'frub', 10000},
	{27, 37, 'ghsb', 1200},
	{38, 39, 'frub', 11000},
	{40, 49, 'nomb', 0},
	{50, 60, 'ghsb', 1300},
	{61, 62, 'frub', 13000},
	{63, 73, 'ghsb', 1000},
};

// Points, eyes and Nom sprites each live in one fixed frame set, whatever the sheet's identifier.
// For the other kinds the identifier is itself the frame set.
int32_t SetOf(uint32_t kind, int32_t identifier)
{
	if (kind == 'pntb') return 128;
	if (kind == 'eyeb') return 2000;
	if (kind == 'nomb') return 3000;
	return identifier;
}

TEST_F(SheetTest, EverySheetCarriesItsRole)
{
	for (const Role& role : kRoles) {
		for (int i = role.first; i <= role.last; i++) {
			SCOPED_TRACE("XSheet " + std::to_string(128 + i));
			const Sheet& sheet = fSheets[i];
			EXPECT_EQ(sheet.mainKind, role.kind);
			if (role.identifier != 0) {
				EXPECT_EQ(sheet.mainId, role.identifier);
			}
			EXPECT_GE(sheet.rate, 1);
			ASSERT_FALSE(sheet.steps.empty());
			// A 28-byte header and 4 bytes per step: 10 steps make 68 bytes.
			EXPECT_EQ(sheet.fileSize, 28 + 4 * sheet.steps.size());
			int mainFrames = FrameCount(SetOf(sheet.mainKind, sheet.mainId));
			int imposeFrames = sheet.imposeKind ? FrameCount(SetOf(sheet.imposeKind,
								   sheet.imposeId))
												: 0;
			for (const auto& step : sheet.steps) {
				EXPECT_LT(step[0], mainFrames);
				EXPECT_GE(step[0], 0) << "every step shows its sprite";
				// Without an imposed sprite the bound is 0, so the second entry must be negative;
				// with one, negative entries are still accepted.
				EXPECT_LT(step[1], imposeFrames > 0 ? imposeFrames : 0);
			}
		}
	}
	Sheet beyond;
	EXPECT_FALSE(ReadSheet(SheetPath(202), &beyond));
}

TEST_F(SheetTest, GhostsLookWhereTheyGoAndFrightenedOnesHaveNoEyes)
{
	// First index of each run of eleven ghost sheets; the roles 0 to 10 are offsets into a run.
	const int bases[4] = {63, 2, 27, 50};
	for (int base : bases) {
		SCOPED_TRACE("ghost sheets from " + std::to_string(128 + base));
		std::set<int16_t> eyes;
		for (int role : {0, 3, 5, 9}) {	 // down, left, right, up
			const Sheet& sheet = fSheets[base + role];
			EXPECT_EQ(sheet.imposeKind, uint32_t('eyeb'));
			eyes.insert(sheet.steps[0][1]);
		}
		EXPECT_EQ(eyes.size(), 4u);
		for (int role : {1, 4, 6, 7, 8, 10})
			EXPECT_EQ(fSheets[base + role].imposeKind, 0u) << "role " << role;
		// Flashing alternates two looks.
		std::set<int16_t> flashing;
		for (const auto& step : fSheets[base + 8].steps)
			flashing.insert(step[0]);
		EXPECT_GE(flashing.size(), 2u);
	}
	// Here the eyes are the main sprite, so their frame is step[0] instead of step[1].
	std::set<int16_t> eaten;
	for (int i = 13; i <= 16; i++)
		eaten.insert(fSheets[i].steps[0][0]);
	EXPECT_EQ(eaten.size(), 4u);
}

TEST_F(SheetTest, TimingSuitsEachAnimation)
{
	for (int fruit : {0, 1, 25, 26, 38, 39, 61, 62}) {
		EXPECT_GE(Seconds(fSheets[fruit]), 2.0) << "XSheet " << 128 + fruit;
		EXPECT_LE(Seconds(fSheets[fruit]), 6.0) << "XSheet " << 128 + fruit;
	}
	for (int mouth : {40, 41, 43, 44, 45, 46, 48, 49}) {
		// Passes per second: a loop of 0.25 seconds gives 4, and the accepted range is a sixth to
		// half a second.
		double perSecond = 1 / Seconds(fSheets[mouth]);
		EXPECT_GE(perSecond, 2.0) << "XSheet " << 128 + mouth;
		EXPECT_LE(perSecond, 6.0) << "XSheet " << 128 + mouth;
	}
	EXPECT_NEAR(Seconds(fSheets[42]), 1.5, 0.2) << "dying";
	std::set<int16_t> dying;
	for (const auto& step : fSheets[42].steps)
		dying.insert(step[0]);
	// The set drops duplicates, so the sizes match only if no frame is shown twice.
	EXPECT_EQ(dying.size(), fSheets[42].steps.size()) << "the dying sequence never repeats";
}

}  // namespace
