/*
 * Opens the level chooser on three generated level files and checks its counts, its two pop-ups,
 * and what Okay and Cancel leave in gPrefs and send to the owner. SetUp fills fLevels before the
 * window gets a pointer to it, and sets random play so that Okay's switch to linear play can be
 * seen. The helpers find views of fDialog by name under its lock, so OpenWindow has to come first.
 */
#include "DialogFixture.h"

#include "data/LevelList.h"
#include "dialogs/NomLevelsWindow.h"
#include "tests/data/TestFiles.h"

#include <interface/MenuField.h>
#include <interface/MenuItem.h>
#include <interface/PopUpMenu.h>
#include <interface/StringView.h>
#include <support/MallocIO.h>

#include <cstring>
#include <string>

namespace {

void AddLevelFile(LevelList& list, const char* name, int32 count)
{
	testfiles::Bytes bytes;
	// The header takes 4 + 2 + 34 + 4 + 4 = 48 bytes, and its count matches the zero-filled mazes
	// that follow.
	bytes.Be32(0).Be16(count).Fill(34, 0).Be32(LEVEL_KIND_DEFAULT).Be32(0);
	bytes.Fill(size_t(count) * kMazeBytes, 0);
	BMallocIO file;
	file.Write(bytes.data.data(), bytes.data.size());
	// Writing leaves the position at the end; without the seek the reader would find no data.
	file.Seek(0, SEEK_SET);
	ASSERT_TRUE(list.ReadLevelFile(file, name));
}

class LevelsWindowTest : public DialogTest {
protected:
	void SetUp() override
	{
		DialogTest::SetUp();
		ASSERT_TRUE(fLevels.Reset(3));
		AddLevelFile(fLevels, "Nom Levels", 10);
		AddLevelFile(fLevels, "Extra Mazes", 20);
		AddLevelFile(fLevels, "Tiny", 5);
		ASSERT_TRUE(fLevels.SetupPlayedLevels());
		gPrefs->playMode = PLAY_MODE_RANDOM;
	}

	NomLevelsWindow* OpenWindow()
	{
		auto* window = new NomLevelsWindow(BPoint(60, 60), &fLevels, BMessenger(fOwner));
		Open(window);
		return window;
	}

	std::string Text(const char* viewName)
	{
		fDialog->Lock();
		auto* view = static_cast<BStringView*>(fDialog->FindView(viewName));
		// A missing view gives an empty string, so the comparison fails instead of the test
		// crashing.
		std::string text = view != nullptr ? view->Text() : "";
		fDialog->Unlock();
		return text;
	}

	std::string Marked(const char* fieldName)
	{
		fDialog->Lock();
		auto* field = static_cast<BMenuField*>(fDialog->FindView(fieldName));
		BMenuItem* item = field != nullptr ? field->Menu()->FindMarked() : nullptr;
		std::string label = item != nullptr ? item->Label() : "";
		fDialog->Unlock();
		return label;
	}

	// Chooses an item of a pop-up as a click on it would.
	void Choose(const char* fieldName, int32 index)
	{
		fDialog->Lock();
		auto* field = static_cast<BMenuField*>(fDialog->FindView(fieldName));
		BMenuItem* item = field->Menu()->ItemAt(index);
		// Posting the message bypasses the menu, so the mark and the "index" field that the menu
		// would supply are set here. The message is a copy, which leaves the item's own one
		// without the field.
		item->SetMarked(true);
		BMessage message(*item->Message());
		message.AddInt32("index", index);
		fDialog->Unlock();
		fDialog->PostMessage(&message);
		ASSERT_TRUE(automation::WaitForIdle(fDialog));
	}

	int32 CountNumbers()
	{
		fDialog->Lock();
		int32 count = static_cast<BMenuField*>(fDialog->FindView("Level Number"))->Menu()->CountItems();
		fDialog->Unlock();
		return count;
	}

	LevelList fLevels;
};

TEST_F(LevelsWindowTest, ShowsTheFilesWithTheirCounts)
{
	strcpy(gPrefs->startFile, "Extra Mazes");
	// Levels are stored from 0 and labelled from 1, so 7 shows as "8".
	gPrefs->startLevel = 7;
	OpenWindow();
	EXPECT_EQ(Text("Total Levels Files"), "Available Levels Files: 3");
	EXPECT_EQ(Text("Total Levels"), "Available Levels: 35");
	EXPECT_EQ(Marked("Levels File"), "Extra Mazes (20 levels)");
	EXPECT_EQ(Marked("Level Number"), "8");
	EXPECT_EQ(CountNumbers(), 20);
}

TEST_F(LevelsWindowTest, AFileNoLongerThereStartsAtTheFirstFile)
{
	strcpy(gPrefs->startFile, "Gone Away");
	// The stored number goes with its file: level 4 would exist in the first file too, yet the
	// window starts at 1.
	gPrefs->startLevel = 4;
	OpenWindow();
	EXPECT_EQ(Marked("Levels File"), "Nom Levels (10 levels)");
	EXPECT_EQ(Marked("Level Number"), "1");
}

TEST_F(LevelsWindowTest, ChoosingAnotherFileResetsTheNumber)
{
	// Level 3 would fit the five levels of "Tiny", so the 1 below shows a reset and not a cut to
	// the range.
	gPrefs->startLevel = 3;
	NomLevelsWindow* window = OpenWindow();
	Choose("Levels File", 2);
	EXPECT_EQ(CountNumbers(), 5);
	EXPECT_EQ(Marked("Level Number"), "1");
	EXPECT_EQ(window->ChosenLevel(), 0);
	EXPECT_STREQ(window->ChosenFile(), "Tiny");
}

TEST_F(LevelsWindowTest, OkayStoresTheChoiceAndSwitchesToLinearPlay)
{
	OpenWindow();
	Choose("Levels File", 1);
	// The file has to be chosen first, because choosing one resets the number.
	Choose("Level Number", 11);
	PressAndWait("Okay", MSG_LEVELS_CLOSED);
	// The owner heard of it after the settings were written, with the
	// choice to start the next game from.
	EXPECT_STREQ(gPrefs->startFile, "Extra Mazes");
	EXPECT_EQ(gPrefs->startLevel, 11);
	EXPECT_EQ(gPrefs->playMode, PLAY_MODE_LINEAR);
	// gPrefs holds the file by name, the message by its index in the list.
	BMessage closed = fOwner->LastReceived(MSG_LEVELS_CLOSED);
	bool apply = false;
	int16 file = -1;
	int16 level = -1;
	EXPECT_EQ(closed.FindBool("apply", &apply), B_OK);
	EXPECT_EQ(closed.FindInt16("file", &file), B_OK);
	EXPECT_EQ(closed.FindInt16("level", &level), B_OK);
	EXPECT_TRUE(apply);
	EXPECT_EQ(file, 1);
	EXPECT_EQ(level, 11);
}

TEST_F(LevelsWindowTest, CancelChangesNothing)
{
	OpenWindow();
	Choose("Levels File", 1);
	PressAndWait("Cancel", MSG_LEVELS_CLOSED);
	EXPECT_STREQ(gPrefs->startFile, "Nom Levels");
	EXPECT_EQ(gPrefs->playMode, PLAY_MODE_RANDOM);
	// Starts as the opposite of the expected value, so a field left unread cannot pass.
	bool apply = true;
	EXPECT_EQ(fOwner->LastReceived(MSG_LEVELS_CLOSED).FindBool("apply", &apply), B_OK);
	EXPECT_FALSE(apply);
}

}  // namespace
