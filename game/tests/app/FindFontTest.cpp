/*
 * Checks that FindFont() accepts a font only when family and style both match letter for letter,
 * case included, and that a failed search leaves both output buffers as they were.
 */
#include "app/NomlyApp.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(FindFontTest, MatchesFamilyAndStyleExactly)
{
	struct Case {
		const char* family;
		const char* style;
		bool found;
	} cases[] = {
		{"Swis721 BT", "Bold", true},
		{"Swis721 BT", "Roman", true},
		{"swis721 bt", "Bold", false},
		{"Swis721 BT", "bold", false},
		{"Swis721", "Bold", false},
		{"No Such Family", "Roman", false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.family << " " << c.style);
		// The marker text shows whether a failed search wrote here.
		font_family family = "unchanged";
		font_style style = "unchanged";
		EXPECT_EQ(FindFont(c.family, c.style, family, style), c.found);
		EXPECT_STREQ(family, c.found ? c.family : "unchanged");
		EXPECT_STREQ(style, c.found ? c.style : "unchanged");
	}
}
