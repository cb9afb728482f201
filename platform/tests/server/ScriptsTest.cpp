// Text beyond Latin: every script shows from some installed font, shaped,
// in fields as on a canvas, and no character is left as a box.
#include "DisplayFixture.h"

#include <interface/FontLibrary.h>
#include <interface/TextControl.h>
#include <interface/TextShaper.h>
#include <interface/TextView.h>
#include <testing/ScopedRemoval.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include <cairo-pdf.h>

namespace {

struct Sample {
	const char* script;
	const char* text;
};

const Sample kSamples[] = {
	{"Cyrillic", "\xd0\x97\xd0\xb4\xd1\x80\xd0\xb0\xd0\xb2\xd1\x81\xd1\x82\xd0\xb2\xd1\x83\xd0\xb9"},
	{"Greek", "\xce\x9a\xce\xb1\xce\xbb\xce\xb7\xce\xbc\xce\xad\xcf\x81\xce\xb1"},
	{"Arabic", "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8\xd8\xa7\xd9\x84\xd8\xb9\xd8\xa7\xd9\x84\xd9\x85"},
	{"Hebrew", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"},
	{"CJK", "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c \xe6\x9d\xb1\xe4\xba\xac"},
};

// "Ivan" in Cyrillic, "hello" in Arabic, "Tokyo" in CJK: one line of a field.
const char* const kMixed =
	"\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 "
	"\xe6\x9d\xb1\xe4\xba\xac";

TEST(Scripts, EveryScriptHasGlyphs)
{
	for (const Sample& sample : kSamples) {
		for (const BFont* font : {be_plain_font, be_bold_font, be_fixed_font}) {
			EXPECT_EQ(TextShaper::Get().CountMissingGlyphs(*font, sample.text), 0) << sample.script;
			EXPECT_GT(font->StringWidth(sample.text), 10) << sample.script;
		}
	}
	EXPECT_EQ(TextShaper::Get().CountMissingGlyphs(*be_plain_font, kMixed), 0);
	// The check itself sees a box: no font has this private character.
	EXPECT_EQ(TextShaper::Get().CountMissingGlyphs(*be_plain_font,
				  "a\xf4\x8f\xbf\xbd"
				  "b"),
		1);
}

TEST(Scripts, ArabicLettersJoin)
{
	// Joined, the letters of a word are narrower than the same letters kept
	// apart by a joiner-breaking mark between each.
	const char* word = "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85";	// salaam, four letters
	const char* apart = "\xd8\xb3\xe2\x80\x8c\xd9\x84\xe2\x80\x8c\xd8\xa7\xe2\x80\x8c\xd9\x85";
	EXPECT_LT(be_plain_font->StringWidth(word), be_plain_font->StringWidth(apart));
}

// A printed page carries the glyphs and their text: a reader of the PDF
// gets the words back.
TEST(Scripts, PrintedPagesKeepTheText)
{
	if (system("command -v pdftotext > /dev/null") != 0)
		GTEST_SKIP() << "pdftotext is not installed";
	const std::string pdf = testing::TempDir() + "scripts-" + std::to_string(getpid()) + ".pdf";
	const automation::ScopedRemoval removal(pdf);
	cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), 400, 100);
	cairo_t* cr = cairo_create(surface);
	cairo_move_to(cr, 10, 40);
	TextShaper::Get().Draw(cr, *be_plain_font, kMixed);
	cairo_destroy(cr);
	cairo_surface_destroy(surface);

	std::string text;
	FILE* pipe = popen(("pdftotext '" + pdf + "' -").c_str(), "r");
	ASSERT_NE(pipe, nullptr);
	char buffer[512];
	for (size_t count; (count = fread(buffer, 1, sizeof(buffer), pipe)) > 0;)
		text.append(buffer, count);
	pclose(pipe);
	EXPECT_NE(text.find("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd"), std::string::npos) << text;
	EXPECT_NE(text.find("\xe6\x9d\xb1\xe4\xba\xac"), std::string::npos) << text;
	EXPECT_NE(text.find("\xd8\xad"), std::string::npos) << text;  // the Arabic word's middle letter
}

TEST_F(DisplayTest, ScriptsShowInAFieldAsMeasured)
{
	BWindow* window = MakeWindow("Names", BRect(100, 100, 399, 159));
	BTextControl* field = new BTextControl(BRect(10, 10, 289, 34), "name", nullptr, kMixed,
		nullptr);
	window->AddChild(field);
	Show(window);
	ASSERT_TRUE(window->Lock());
	const BRect frame = field->TextView()->ConvertToParent(field->TextView()->Bounds());
	const BRect inField = field->ConvertToParent(frame);
	const float width = field->TextView()->StringWidth(kMixed);
	window->Unlock();

	std::vector<uint32> pixels;
	int32 w = 0, h = 0;
	ASSERT_TRUE(automation::ReadPixels(window, inField, &pixels, &w, &h));
	const BRect inked = Inked(pixels, w, h);
	ASSERT_TRUE(inked.IsValid());
	EXPECT_GE(inked.Width(), width * 0.8);
	EXPECT_LE(inked.Width(), width + 2);
	EXPECT_GT(inked.Height(), 6);
}

TEST_F(DisplayTest, ComposedTextShowsAtTheCaretUntilCommitted)
{
	BWindow* window = MakeWindow("Compose", BRect(100, 100, 399, 159));
	BTextControl* field = new BTextControl(BRect(10, 10, 289, 34), "name", nullptr, "",
		nullptr);
	window->AddChild(field);
	Show(window);
	ASSERT_TRUE(window->Lock());
	field->MakeFocus(true);
	const BRect inField = field->ConvertToParent(
		field->TextView()->ConvertToParent(field->TextView()->Bounds()));
	window->Unlock();
	auto ink = [&] {
		EXPECT_TRUE(automation::WaitForIdle(window));
		std::vector<uint32> pixels;
		int32 w = 0, h = 0;
		EXPECT_TRUE(automation::ReadPixels(window, inField, &pixels, &w, &h));
		return Inked(pixels, w, h);
	};
	const BRect empty = ink();	// the caret alone

	// "Nihon", being composed: shown, underlined below the glyphs, not typed.
	automation::ComposeText("\xe6\x97\xa5\xe6\x9c\xac");
	const BRect composing = ink();
	ASSERT_TRUE(window->Lock());
	EXPECT_STREQ(field->Text(), "");
	window->Unlock();
	ASSERT_TRUE(composing.IsValid());
	EXPECT_GT(composing.Width(), 12);
	EXPECT_GE(composing.bottom, empty.bottom - 3);

	// Committed, a long text (more bytes than a key's) is typed whole.
	const char* committed = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xa7\xe3\x81\x99";
	automation::CommitText(committed);
	ink();
	ASSERT_TRUE(window->Lock());
	EXPECT_STREQ(field->Text(), committed);
	window->Unlock();

	// Dropped without a commit, it goes and the text stays.
	automation::ComposeText("\xe6\x97\xa5");
	ink();
	automation::ComposeText("");
	const BRect after = ink();
	ASSERT_TRUE(window->Lock());
	EXPECT_STREQ(field->Text(), committed);
	const float width = field->TextView()->StringWidth(committed);
	window->Unlock();
	EXPECT_LE(after.Width(), width + 3);
}

}  // namespace
