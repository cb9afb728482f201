/*
 * Maps between wall codes and the style and joins they stand for, and sorts cell codes into walls,
 * food and passable cells. Both directions go through one running index of the wall codes, so
 * WallCode and DescribeWall undo each other.
 */
#include "maze/CellCodes.h"

namespace maze {

namespace {

// Every wall code of the table has a style and shape, and no two share one.
static_assert(kWallCodeCount == 44 + 27);

// The nth wall code: 1 to 44, then 49 to 75.
uint8_t NthWallCode(int n)
{
	// The index skips codes 45 to 48, which are not walls: 43 gives 44, 44 gives 49.
	return uint8_t(n < 44 ? n + 1 : n + 5);
}

int WallIndex(uint8_t code)
{
	if (code >= 1 && code <= 44)
		return code - 1;
	if (code >= 49 && code <= 75)
		return code - 5;
	return -1;
}

}  // namespace

uint8_t WallCode(int style, int joins)
{
	if (joins < 0 || joins >= kJoinShapes)
		return 0;
	// Style 1 with joins 3 is index 1 * 16 + 3 = 19, code 20. The post style with joins 3 is index
	// 64 + 5 = 69, code 74.
	if (style >= 0 && style < kWallStyles)
		return NthWallCode(style * kJoinShapes + joins);
	if (style == kPostStyle) {
		for (int i = 0; i < kPostShapeCount; i++) {
			if (kPostShapes[i] == joins)
				return NthWallCode(kWallStyles * kJoinShapes + i);
		}
	}
	return 0;
}

bool DescribeWall(uint8_t code, int* style, int* joins)
{
	int index = WallIndex(code);
	if (index < 0)
		return false;
	if (index < kWallStyles * kJoinShapes) {
		*style = index / kJoinShapes;
		*joins = index % kJoinShapes;
	} else {
		*style = kPostStyle;
		*joins = kPostShapes[index - kWallStyles * kJoinShapes];
	}
	return true;
}

bool IsWall(uint8_t code)
{
	return WallIndex(code) >= 0;
}

bool IsFood(uint8_t code)
{
	return (code >= CellCode::kPill && code <= CellCode::kBigPill)
		|| (code >= CellCode::kHugePill && code <= CellCode::kLastCode);
}

bool PassableForNom(uint8_t code)
{
	// Codes above the last one are neither food nor wall, and not passable either.
	return code == CellCode::kEmpty || IsFood(code);
}

bool PassableForEyes(uint8_t code)
{
	return PassableForNom(code) || code == CellCode::kDoor;
}

}  // namespace maze
