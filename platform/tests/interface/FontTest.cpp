/*
 * Checks the installed font list, the three system fonts, and how text is measured, including text
 * that is not valid UTF-8. Families and styles are found by index through the global functions,
 * while a BFont is set by name and keeps its old face when the name is unknown. The expected names
 * and sizes are fixed here, so changing the desktop's fonts means changing these tests.
 */
#include <interface/Font.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Walks the families by index and then the styles of each one that matches; a family that cannot
// be read is passed over, not taken as the end.
bool HasStyle(const char* family, const char* style)
{
	for (int32 i = 0; i < count_font_families(); i++) {
		font_family name;
		if (get_font_family(i, &name) != B_OK || std::strcmp(name, family) != 0)
			continue;
		for (int32 j = 0; j < count_font_styles(name); j++) {
			font_style s;
			if (get_font_style(name, j, &s) == B_OK && std::strcmp(s, style) == 0)
				return true;
		}
	}
	return false;
}

// Joins both names as "family/style", so one comparison checks the pair and a failure prints both.
std::string FamilyOf(const BFont* font)
{
	font_family family;
	font_style style;
	font->GetFamilyAndStyle(&family, &style);
	return std::string(family) + "/" + style;
}

}  // namespace

TEST(Font, DesktopFamiliesAreListed)
{
	EXPECT_TRUE(HasStyle("Swis721 BT", "Roman"));
	EXPECT_TRUE(HasStyle("Swis721 BT", "Bold"));
	EXPECT_TRUE(HasStyle("Liberation Sans", "Regular"));
	EXPECT_FALSE(HasStyle("Swis721 BT", "Italic"));
}

TEST(Font, SystemFontsAreSetAsTheDesktopSetsThem)
{
	EXPECT_EQ(FamilyOf(be_plain_font), "Swis721 BT/Roman");
	EXPECT_EQ(be_plain_font->Size(), 10);
	EXPECT_EQ(FamilyOf(be_bold_font), "Swis721 BT/Bold");
	EXPECT_EQ(be_bold_font->Size(), 12);
	EXPECT_EQ(be_fixed_font->Size(), 12);
	EXPECT_TRUE(be_fixed_font->IsFixed());
	EXPECT_FALSE(be_plain_font->IsFixed());
}

// The two families have to measure alike at the same style and size. For the height, 18 * 1.15 =
// 20.7, so ascent plus descent may lie between 18.2 and 23.2.
TEST(Font, AliasHasTheMetricsOfItsTarget)
{
	BFont alias, target;
	ASSERT_EQ(alias.SetFamilyAndStyle("Swis721 BT", "Bold"), B_OK);
	ASSERT_EQ(target.SetFamilyAndStyle("Liberation Sans", "Bold"), B_OK);
	alias.SetSize(18);
	target.SetSize(18);
	EXPECT_FLOAT_EQ(alias.StringWidth("Game Over"), target.StringWidth("Game Over"));
	font_height a, t;
	alias.GetHeight(&a);
	target.GetHeight(&t);
	EXPECT_FLOAT_EQ(a.ascent, t.ascent);
	// Point sizes are pixels: an 18-pixel face is about 18 pixels high.
	EXPECT_NEAR(a.ascent + a.descent, 18 * 1.15, 2.5);
}

TEST(Font, WidthsAndErrors)
{
	BFont font(be_plain_font);
	EXPECT_EQ(font.StringWidth(""), 0);
	EXPECT_EQ(font.StringWidth(nullptr), 0);
	EXPECT_GT(font.StringWidth("WW"), font.StringWidth("ii"));
	// The second argument limits how many bytes are measured: 5 of "Hello world" is "Hello".
	EXPECT_FLOAT_EQ(font.StringWidth("Hello world", 5), font.StringWidth("Hello"));
	font.SetSize(20);
	// Twice the plain font's size of 10 should give about twice the width; the margin of 2 allows
	// for widths that do not scale exactly.
	EXPECT_NEAR(font.StringWidth("Hello"), 2 * be_plain_font->StringWidth("Hello"), 2);

	EXPECT_EQ(font.SetFamilyAndStyle("No Such Family", "Roman"), B_NAME_NOT_FOUND);
	// A known family with an unknown style is refused just like an unknown family, with no other
	// style put in its place.
	EXPECT_EQ(font.SetFamilyAndStyle("Swis721 BT", "Oblique"), B_NAME_NOT_FOUND);
	EXPECT_EQ(FamilyOf(&font), "Swis721 BT/Roman");	 // unchanged by failures
	font_family name;
	EXPECT_NE(get_font_family(-1, &name), B_OK);
	// Indices run from 0 to the count less one, so the count itself is already outside.
	EXPECT_NE(get_font_family(count_font_families(), &name), B_OK);
	font_style style;
	font_family family = "Swis721 BT";
	// Roman and Bold take indices 0 and 1, so 2 is the first one past the end.
	EXPECT_NE(get_font_style(family, 2, &style), B_OK);
}

// In "\xe9t\xe9" the byte 0xe9 would start a three-byte UTF-8 sequence, but 't' cannot continue
// it, so the text has to be read as Latin-1. "\xed\xa0\x80" is an encoded surrogate, which UTF-8
// forbids as well.
TEST(Font, BytesThatAreNotUtf8AreReadAsLatin1)
{
	BFont font(be_plain_font);
	// "été" from an old file, in Latin-1, and in UTF-8.
	EXPECT_FLOAT_EQ(font.StringWidth("\xe9t\xe9"), font.StringWidth("\xc3\xa9t\xc3\xa9"));
	// A cut sequence, a stray continuation byte, an overlong form: all measured.
	for (const char* text : {"ab\xc3", "\x80x", "\xc0\xaf", "\xed\xa0\x80"})
		EXPECT_GT(font.StringWidth(text), 0) << text;
	// And the font keeps working afterwards.
	EXPECT_GT(font.StringWidth("Maze"), 0);
}
