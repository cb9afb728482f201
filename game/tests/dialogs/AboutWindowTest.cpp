/*
 * Drives the help window through its pages and compares the title and text it shows. The page
 * arithmetic is tested without a window; the other tests open one through DialogTest, click its
 * buttons and wait until the owner window is told of its closing. Two tests read the small set of
 * pages in the test program itself, and the last one reads those of the built game. The window
 * runs in a thread of its own, so its views are read under its lock and page changes are waited
 * for.
 */
#include "DialogFixture.h"

#include "base/GameMessages.h"
#include "dialogs/NomAboutWindow.h"

#include <interface/StringView.h>
#include <storage/File.h>
#include <storage/Resources.h>
#include <interface/TextView.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(HelpPages, LeafingWrapsBothWays)
{
	struct Case {
		int16 page;
		int16 count;
		int16 next;
		int16 previous;
	};
	const Case cases[] = {
		{0, 9, 1, 8},
		{8, 9, 0, 7},
		{4, 9, 5, 3},
		{0, 1, 0, 0},
	};
	for (const Case& c : cases) {
		// Pages count from 0: of nine, page 8 leads on to 0, and 0 leads back to 8. A single page
		// leads to itself both ways.
		EXPECT_EQ(NomAboutWindow::NextPage(c.page, c.count), c.next) << c.page;
		EXPECT_EQ(NomAboutWindow::PreviousPage(c.page, c.count), c.previous) << c.page;
	}
}

// The dialog tests' own program carries three help pages (pages/pages.rdef).
class AboutWindowTest : public DialogTest {
protected:
	void SetUp() override
	{
		// The base class has to come first: it makes the settings and the owner window that a
		// dialog reports to.
		DialogTest::SetUp();
		// The link resolves to the running test program, whose resources hold the pages.
		fFile = std::filesystem::read_symlink("/proc/self/exe");
	}

	std::string Title()
	{
		fDialog->Lock();
		// The text is copied while the window is locked, since the pointer belongs to a view that
		// the window's thread may change at any moment.
		std::string text = static_cast<BStringView*>(fDialog->FindView("Title"))->Text();
		fDialog->Unlock();
		return text;
	}
	std::string Page()
	{
		fDialog->Lock();
		std::string text = static_cast<BTextView*>(fDialog->FindView("HelpText"))->Text();
		fDialog->Unlock();
		return text;
	}
	// Clicks "Next" or "Previous" and waits for the page it leads to.
	void Click(const char* control, int16 expectedPage)
	{
		BView* view = automation::FindView(fDialog, control);
		ASSERT_NE(view, nullptr) << control;
		automation::Click(view, automation::Center(view));
		auto* window = static_cast<NomAboutWindow*>(fDialog);
		// The click is handled in the window's thread, so the page may not have changed yet when
		// Click returns. The lock is released between tries to let that thread work.
		ASSERT_TRUE(automation::WaitUntil([&] {
			window->Lock();
			int16 page = window->CurrentPage();
			window->Unlock();
			return page == expectedPage;
		}));
	}

	std::string fFile;
};

TEST_F(AboutWindowTest, NextAndPreviousLeafThroughThePages)
{
	Open(new NomAboutWindow(BPoint(60, 60), 0, 3, fFile.c_str(), BMessenger(fOwner)));
	ASSERT_TRUE(automation::WaitForWindow("About Nomly Deluxe"));
	EXPECT_EQ(Title(), "Credits");
	EXPECT_EQ(Page(), "The first page.");

	// Back from page 0 of 3 wraps to page 2.
	Click("Previous", 2);
	EXPECT_EQ(Title(), "Tips'n'Tricks");
	EXPECT_EQ(Page(), "The third page.");
	Click("Next", 0);
	Click("Next", 1);
	EXPECT_EQ(Title(), "Introduction");
	EXPECT_EQ(Page(), "The second page.");

	CloseAndWait(MSG_ABOUT_CLOSED);
}

TEST_F(AboutWindowTest, AMissingPageLeavesTheLastOneShown)
{
	// Four pages announced, three in the file: the fourth is skipped silently.
	Open(new NomAboutWindow(BPoint(60, 60), 2, 4, fFile.c_str(), BMessenger(fOwner)));
	Click("Next", 3);
	// The page number has moved on to 3 while the title is still that of page 2. The next step
	// wraps from 3 to 0, counting the absent page.
	EXPECT_EQ(Title(), "Tips'n'Tricks");
	Click("Next", 0);
	EXPECT_EQ(Title(), "Credits");
}

}  // namespace


// The built game carries its nine pages in their order, and every one fits
// its text view: nothing is cut off at the foot, since the view does not scroll.
TEST_F(DialogTest, TheGameHasItsNineHelpPagesAndEachFits)
{
	const char* build = getenv("NOMLY_BUILD_DIR");
	// The variable has to name the build folder; without it the test fails here instead of looking
	// in a wrong place.
	ASSERT_NE(build, nullptr);
	const std::string program = std::string(build) + "/Nomly Deluxe/Nomly Deluxe";
	BFile file(program.c_str(), B_READ_ONLY);
	BResources resources(&file);
	ASSERT_EQ(resources.InitCheck(), B_OK);
	int16 count = 0;
	// Counts up from resource 128 and stops at the first gap, so a page missing in the middle
	// makes the count too small.
	while (resources.HasResource('TEXT', 128 + count))
		count++;
	const std::vector<std::string> titles = {"Credits", "Extended Credits", "Introduction",
		"How To Play", "Standard Menus", "Options Menu", "Options Menu (continued)",
		"Music Menu", "Tips'n'Tricks"};
	ASSERT_EQ(count, int16(titles.size()));
	for (int16 page = 0; page < count; page++) {
		Open(new NomAboutWindow(BPoint(60, 60), page, count, program.c_str(),
			BMessenger(fOwner)));
		ASSERT_TRUE(automation::WaitForWindow("About Nomly Deluxe"));
		fDialog->Lock();
		auto* text = static_cast<BTextView*>(fDialog->FindView("HelpText"));
		const float needed = text->TextHeight(0, text->CountLines() - 1);
		// The height of a BRect is bottom minus top, one less than the number of pixel rows it
		// covers, hence the + 1.
		const float shown = text->Bounds().Height() + 1;
		const std::string title = static_cast<BStringView*>(fDialog->FindView("Title"))->Text();
		fDialog->Unlock();
		EXPECT_EQ(title, titles[page]) << page;
		EXPECT_LE(needed, shown) << title;
		// Closes each window before the next is opened: the fixture remembers just one dialog, and
		// the wait for a window of this title could otherwise be met by the old one.
		CloseAndWait(MSG_ABOUT_CLOSED);
	}
}
