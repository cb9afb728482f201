/*
 * Turns a sprite's type, direction and state into the number of its animation sheet. Ghost sheets
 * are a base per type plus a role, while the Nom, eyes and fruits have fixed numbers. The results
 * go to SetSheet, which takes kNoSheet as showing nothing.
 */
#include "engine/SheetNumbers.h"

#include "engine/Directions.h"

namespace {

// First sheet of each ghost type's run of eleven: down, frightened down, house,
// left, frightened left, right, frightened right, frightened, flashing, up,
// frightened up.
constexpr int16 kGhostBase[4] = {63, 2, 27, 50};

// Offsets into a ghost's run of sheets, so their values must follow the order of the sheets.
enum GhostRole : int16 {
	kRoleDown = 0,
	kRoleFrightenedDown = 1,
	kRoleHouse = 2,
	kRoleLeft = 3,
	kRoleFrightenedLeft = 4,
	kRoleRight = 5,
	kRoleFrightenedRight = 6,
	kRoleFirstFright = 7,
	kRoleFlashing = 8,
	kRoleUp = 9,
	kRoleFrightenedUp = 10
};

int16 GhostSheet(int16 type, int16 role)
{
	if (type < 0 || type > 3)
		return kNoSheet;
	// Type 2 flashing, for example, is 27 + 8 = 35.
	return kGhostBase[type] + role;
}

}

int16 NomSheet(int16 direction, bool alternate)
{
	int16 sheet;
	switch (direction) {
		case kDirLeft: sheet = 43; break;
		case kDirRight: sheet = 45; break;
		case kDirDown: sheet = 40; break;
		case kDirUp: sheet = 48; break;
		default: return kSheetNomStanding;
	}
	// Each alternate follows its normal sheet, as 43 and 44 for left; the dying sheet 42 and the
	// standing sheet 47 lie between the pairs.
	return alternate ? sheet + 1 : sheet;
}

int16 GhostHouseSheet(int16 type)
{
	return GhostSheet(type, kRoleHouse);
}

int16 GhostNormalSheet(int16 type, int16 direction)
{
	switch (direction) {
		case kDirLeft: return GhostSheet(type, kRoleLeft);
		case kDirRight: return GhostSheet(type, kRoleRight);
		case kDirUp: return GhostSheet(type, kRoleUp);
		// A ghost without a direction looks down.
		default: return GhostSheet(type, kRoleDown);
	}
}

int16 GhostFrightenedSheet(int16 type, int16 direction)
{
	switch (direction) {
		case kDirLeft: return GhostSheet(type, kRoleFrightenedLeft);
		case kDirRight: return GhostSheet(type, kRoleFrightenedRight);
		case kDirUp: return GhostSheet(type, kRoleFrightenedUp);
		default: return GhostSheet(type, kRoleFrightenedDown);
	}
}

int16 GhostFirstFrightSheet(int16 type)
{
	return GhostSheet(type, kRoleFirstFright);
}

int16 GhostFlashingSheet(int16 type)
{
	return GhostSheet(type, kRoleFlashing);
}

int16 EyesSheet(int16 direction)
{
	switch (direction) {
		case kDirLeft: return 14;
		case kDirRight: return 15;
		case kDirUp: return 16;
		default: return 13;
	}
}

int16 FruitShowSheet(int16 type)
{
	constexpr int16 kShow[4] = {26, 39, 1, 62};
	return type >= 0 && type < 4 ? kShow[type] : kNoSheet;
}

int16 FruitEndingSheet(int16 type)
{
	constexpr int16 kEnding[4] = {25, 38, 0, 61};
	// Each ending sheet comes just before the show sheet of the same fruit, as 25 and 26 for type
	// 0.
	return type >= 0 && type < 4 ? kEnding[type] : kNoSheet;
}
