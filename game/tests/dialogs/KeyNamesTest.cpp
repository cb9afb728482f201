/*
 * Checks the text GameKeyName gives for character codes: a word for the special keys, the
 * character in single quotes for the others.
 */
#include "dialogs/GameKeyControl.h"

#include <gtest/gtest.h>

namespace {

struct KeyNameCase {
	uint16 keyChar;
	const char* name;
};

TEST(GameKeyName, NamesEveryKeyOfTheTableAndQuotesTheRest)
{
	const KeyNameCase cases[] = {
		{0x20, "Space"}, {0x0a, "Return"}, {0x1c, "Left Arrow"}, {0x1d, "Right Arrow"},
		{0x1f, "Down Arrow"}, {0x1e, "Up Arrow"}, {0x08, "Backspace"}, {0x09, "TAB"},
		{0x1b, "Escape"}, {0x05, "Insert"}, {0x7f, "Delete"}, {0x01, "Home"}, {0x04, "End"},
		{0x0b, "Page Up"}, {0x0c, "Page Down"}, {'A', "'A'"}, {'z', "'z'"}, {'7', "'7'"},
		{',', "','"}};
	for (const KeyNameCase& c : cases) {
		char buffer[kKeyNameSize];
		// A failure prints the code as a number, because uint16 is not a character type.
		EXPECT_STREQ(GameKeyName(c.keyChar, buffer), c.name) << c.keyChar;
	}
}

}  // namespace
