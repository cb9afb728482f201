#ifndef TOOLS_MKCONTENT_ANIM_SHEETTABLE_H
#define TOOLS_MKCONTENT_ANIM_SHEETTABLE_H

#include <cstdint>
#include <vector>

// The 74 animation sheets, "XSheet 128" to "XSheet 201", entry i for the file
// numbered 128 + i. The number of a sheet is its role in the game.
struct SheetStep {
	int16_t main;
	int16_t impose;	 // -1: nothing over the main frame
};

struct SheetSpec {
	char mainKind[5];
	char imposeKind[5];	 // empty: no impose layer
	int32_t mainIdentifier;
	int32_t imposeIdentifier;
	int16_t rate;  // steps per second
	std::vector<SheetStep> steps;
};

constexpr int kSheetCount = 74;
constexpr int kFirstSheetNumber = 128;

std::vector<SheetSpec> BuildSheetTable();

#endif
