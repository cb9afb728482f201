#include "anim/SheetTable.h"

#include "art/FrameLayout.h"


namespace {

// Where each ghost type's eleven sheets start, and the order of the roles in them.
constexpr int kGhostSheetBase[4] = {63, 2, 27, 50};
enum GhostRole {
	kRoleDown,
	kRoleFrightenedDown,
	kRoleInHouse,
	kRoleLeft,
	kRoleFrightenedLeft,
	kRoleRight,
	kRoleFrightenedRight,
	kRoleStartled,
	kRoleFlashing,
	kRoleUp,
	kRoleFrightenedUp,
	kGhostRoleCount
};

// Fruit type -> (ending sheet, on-show sheet).
constexpr int kFruitEndingSheet[4] = {25, 38, 0, 61};
constexpr int kFruitShowSheet[4] = {26, 39, 1, 62};

// The Nom's sheets.
constexpr int kNomDown = 40, kNomDownAlternate = 41, kNomDying = 42, kNomLeft = 43,
			  kNomLeftAlternate = 44, kNomRight = 45, kNomRightAlternate = 46, kNomStanding = 47,
			  kNomUp = 48, kNomUpAlternate = 49;

constexpr int kEyesSheet[4] = {14, 15, 13, 16};	 // by facing: left, right, down, up
constexpr int kFruitPointsSheet = 17;
constexpr int kGhostPointsSheet = 21;

void CopyKind(char* to, const char* kind)
{
	for (int i = 0; i < 4 && kind[i] != '\0'; i++)
		to[i] = kind[i];
}

SheetSpec Sheet(const char* mainKind, int32_t mainId, const char* imposeKind, int32_t imposeId,
	int16_t rate)
{
	SheetSpec sheet{};
	CopyKind(sheet.mainKind, mainKind);
	CopyKind(sheet.imposeKind, imposeKind);
	sheet.mainIdentifier = mainId;
	sheet.imposeIdentifier = imposeId;
	sheet.rate = rate;
	return sheet;
}

// A body that waves between two frames with eyes looking one way; the eyes
// blink once at the end of every cycle.
SheetSpec GhostMoving(int32_t id, int facing)
{
	SheetSpec sheet = Sheet("ghsb", id, "eyeb", 2000, 8);
	for (int step = 0; step < 12; step++) {
		int eyes = EyeFrame::kLooking + facing;
		if (step == 10)
			eyes = EyeFrame::kHalfShut + facing;
		if (step == 11)
			eyes = EyeFrame::kShut + facing;
		sheet.steps.push_back({int16_t(GhostFrame::kLeaning + 2 * facing + step % 2),
			int16_t(eyes)});
	}
	return sheet;
}

SheetSpec GhostTwoFrames(int32_t id, int firstFrame, int16_t rate)
{
	SheetSpec sheet = Sheet("ghsb", id, "", 0, rate);
	sheet.steps = {{int16_t(firstFrame), -1}, {int16_t(firstFrame + 1), -1}};
	return sheet;
}

// Waiting in the house the ghost rolls its eyes round and round, its skirt
// waving through four phases (the in-house frames lie between the plain ones).
SheetSpec GhostInHouse(int32_t id)
{
	const int waves[4] = {GhostFrame::kNormal, GhostFrame::kInHouse, GhostFrame::kNormal + 1,
		GhostFrame::kInHouse + 1};
	SheetSpec sheet = Sheet("ghsb", id, "eyeb", 2000, 12);
	for (int step = 0; step < EyeFrame::kRollSteps; step++)
		sheet.steps.push_back({int16_t(waves[step % 4]), int16_t(EyeFrame::kRolling + step)});
	return sheet;
}

// Blue and white in turn: the fright is about to end.
SheetSpec GhostFlashing(int32_t id)
{
	SheetSpec sheet = Sheet("ghsb", id, "", 0, 6);
	sheet.steps = {{GhostFrame::kFrightened, -1}, {GhostFrame::kFlashing, -1},
		{GhostFrame::kFrightened + 1, -1}, {GhostFrame::kFlashing + 1, -1}};
	return sheet;
}

void AddGhost(std::vector<SheetSpec>& table, int type)
{
	int32_t id = 1000 + 100 * type;
	SheetSpec* roles = &table[kGhostSheetBase[type]];
	roles[kRoleDown] = GhostMoving(id, kFacingDown);
	roles[kRoleLeft] = GhostMoving(id, kFacingLeft);
	roles[kRoleRight] = GhostMoving(id, kFacingRight);
	roles[kRoleUp] = GhostMoving(id, kFacingUp);
	for (int role : {kRoleFrightenedDown, kRoleFrightenedLeft, kRoleFrightenedRight,
			 kRoleFrightenedUp})
		roles[role] = GhostTwoFrames(id, GhostFrame::kFrightened, 8);
	roles[kRoleInHouse] = GhostInHouse(id);
	roles[kRoleStartled] = GhostTwoFrames(id, GhostFrame::kStartled, 12);
	roles[kRoleFlashing] = GhostFlashing(id);
}

void AddFruit(std::vector<SheetSpec>& table, int type)
{
	int32_t id = 10000 + 1000 * type;
	// On show for four seconds, bobbing and sparkling.
	SheetSpec& show = table[kFruitShowSheet[type]];
	show = Sheet("frub", id, "", 0, 6);
	for (int round = 0; round < 4; round++) {
		for (int i = 0; i < FruitFrame::kShowSteps; i++)
			show.steps.push_back({int16_t(FruitFrame::kShowing + i), -1});
	}
	// Three more seconds blinking ever dimmer before it goes.
	SheetSpec& ending = table[kFruitEndingSheet[type]];
	ending = Sheet("frub", id, "", 0, 4);
	for (int i = 0; i < FruitFrame::kFadeSteps; i++) {
		ending.steps.push_back({FruitFrame::kShowing, -1});
		ending.steps.push_back({int16_t(FruitFrame::kFading + i), -1});
	}
}

void AddPoints(std::vector<SheetSpec>& table)
{
	for (int i = 0; i < 4; i++) {
		table[kFruitPointsSheet + i] = Sheet("pntb", 128, "", 0, 1);
		table[kFruitPointsSheet + i].steps = {{int16_t(PointFrame::kFruit + i), -1}};
		table[kGhostPointsSheet + i] = Sheet("pntb", 128, "", 0, 1);
		table[kGhostPointsSheet + i].steps = {{int16_t(PointFrame::kGhost + i), -1}};
	}
}

void AddEyes(std::vector<SheetSpec>& table)
{
	for (int facing = 0; facing < 4; facing++) {
		SheetSpec& eyes = table[kEyesSheet[facing]];
		eyes = Sheet("eyeb", 2000, "", 0, 10);
		eyes.steps = {{int16_t(EyeFrame::kFleeing + facing), -1},
			{int16_t(EyeFrame::kFleeingBlur + facing), -1}};
	}
}

// The mouth opens and shuts a little over three times a second.
SheetSpec NomEating(int firstFrame, int facing)
{
	SheetSpec sheet = Sheet("nomb", 3000, "", 0, 20);
	int base = firstFrame + NomFrame::kMouthSteps * facing;
	for (int opening : {0, 1, 2, 3, 2, 1})
		sheet.steps.push_back({int16_t(base + opening), -1});
	return sheet;
}

void AddNom(std::vector<SheetSpec>& table)
{
	table[kNomLeft] = NomEating(NomFrame::kEating, kFacingLeft);
	table[kNomRight] = NomEating(NomFrame::kEating, kFacingRight);
	table[kNomDown] = NomEating(NomFrame::kEating, kFacingDown);
	table[kNomUp] = NomEating(NomFrame::kEating, kFacingUp);
	table[kNomLeftAlternate] = NomEating(NomFrame::kAlternate, kFacingLeft);
	table[kNomRightAlternate] = NomEating(NomFrame::kAlternate, kFacingRight);
	table[kNomDownAlternate] = NomEating(NomFrame::kAlternate, kFacingDown);
	table[kNomUpAlternate] = NomEating(NomFrame::kAlternate, kFacingUp);

	SheetSpec& standing = table[kNomStanding];
	standing = Sheet("nomb", 3000, "", 0, 6);
	for (int look : {0, 0, 0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 3, 3, 3, 0})
		standing.steps.push_back({int16_t(NomFrame::kStanding + look), -1});

	// Played once: 21 steps at 14 a second take a second and a half.
	SheetSpec& dying = table[kNomDying];
	dying = Sheet("nomb", 3000, "", 0, 14);
	for (int i = 0; i < NomFrame::kDyingSteps; i++)
		dying.steps.push_back({int16_t(NomFrame::kDying + i), -1});
}

}  // namespace

std::vector<SheetSpec> BuildSheetTable()
{
	std::vector<SheetSpec> table(kSheetCount);
	for (int type = 0; type < 4; type++) {
		AddGhost(table, type);
		AddFruit(table, type);
	}
	AddPoints(table);
	AddEyes(table);
	AddNom(table);
	return table;
}
