/*
 * Holds the choice as a file name and a zero-based level and offers it in two pop-up menus. The
 * constructor copies the saved choice from gPrefs, corrects it against the level list and fills
 * the menus; choosing another file refills the level menu. Both "Okay" and "Cancel" end in
 * QuitRequested, where fApply decides whether the choice is stored, and the owner gets a message
 * either way.
 */
#include "dialogs/NomLevelsWindow.h"

#include "base/GameFonts.h"
#include "base/GameMessages.h"
#include "data/LevelList.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogLook.h"

#include <app/Message.h>
#include <interface/Box.h>
#include <interface/MenuField.h>
#include <interface/MenuItem.h>
#include <interface/PopUpMenu.h>
#include <interface/StringView.h>
#include <support/Autolock.h>
#include <support/Locker.h>

#include <cstdio>
#include <cstring>

namespace {

const float kMargin = 16;
const float kLineHeight = 22;

void UseDialogFont(BView* view)
{
	// SetFont brings the font's own size along, so the size has to be set after it.
	view->SetFont(&RomanFont);
	view->SetFontSize(10);
}

}  // namespace

// Keeps the levels pointer, so the list must outlive the window: QuitRequested still reads it.
NomLevelsWindow::NomLevelsWindow(BPoint topLeft, const LevelList* levels, BMessenger owner)
	: BWindow(DialogFrame(topLeft, 300, 180), "Select Starting Level", B_TITLED_WINDOW,
		B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
	  fLevels(levels),
	  fOwner(owner),
	  fApply(true),
	  fChosenLevel(0),
	  fFilesMenu(nullptr),
	  fNumbersMenu(nullptr)
{
	{
		BAutolock lock(PrefsLock());
		fChosenLevel = gPrefs->startLevel;
		memcpy(fChosenFile, gPrefs->startFile, sizeof(fChosenFile));
		// The saved name may fill the whole array, and the lookups and copies below need a
		// terminated string.
		fChosenFile[sizeof(fChosenFile) - 1] = '\0';
	}

	BRect bounds = Bounds();
	BView* main = AddDialogBackground(this, "Levels_MainView");
	BRect okay = AddOkayAndCancel(this, main, MSG_LEVELS_CANCEL);

	BRect boxFrame(kMargin, kMargin, bounds.right - kMargin, okay.top - 4);
	BBox* box = new BBox(boxFrame, "Level");
	box->SetLabel("Level");
	UseDialogFont(box);
	main->AddChild(box);

	// A file that is no longer in the folder, or a level beyond its file,
	// starts the choice over at the first file or the first level.
	int16 file = fLevels->FindLevelFile(fChosenFile);
	if (file < 0 && fLevels->FileCount() > 0) {
		file = 0;
		fChosenLevel = 0;
		snprintf(fChosenFile, sizeof(fChosenFile), "%s", fLevels->FileAt(0)->name);
	}
	// Levels count from zero, so a file with 20 levels accepts 0 to 19.
	if (fChosenLevel < 0 || fChosenLevel >= fLevels->LevelCount(file))
		fChosenLevel = 0;

	// The two flags keep a single item marked and show its label in the menu field.
	fFilesMenu = new BPopUpMenu("Levels List", true, true);
	for (int32 i = 0; i < fLevels->FileCount(); i++) {
		const LevelFile* levelFile = fLevels->FileAt(i);
		char label[kPrefsNameLength + 32];
		snprintf(label, sizeof(label), "%s (%d levels)", levelFile->name,
			int(levelFile->levelCount));
		// BMenuItem adds its position as "index" when invoked. Items are added in list order, so
		// that position is the file's index in fLevels.
		BMenuItem* item = new BMenuItem(label, new BMessage(MSG_LEVEL_FILE_CHOSEN));
		item->SetMarked(i == file);
		fFilesMenu->AddItem(item);
	}
	// Serves below as a right edge in the box's own coordinates.
	float width = boxFrame.Width() - 16;
	BMenuField* filesField = new BMenuField(BRect(8, 16, width, 16 + kLineHeight),
		"Levels File", "Levels File", fFilesMenu);
	UseDialogFont(filesField);
	// Measured after the font is set, or the divider would fit another text size.
	filesField->SetDivider(filesField->StringWidth("Levels File") + 16);
	box->AddChild(filesField);

	fNumbersMenu = new BPopUpMenu("Levels Numbers", true, true);
	FillNumbers(file);
	BMenuField* numbersField = new BMenuField(BRect(8, 16 + kLineHeight + 4, width,
												  16 + 2 * kLineHeight + 4),
		"Level Number", "Level Number", fNumbersMenu);
	UseDialogFont(numbersField);
	numbersField->SetDivider(numbersField->StringWidth("Level Number") + 16);
	box->AddChild(numbersField);

	char text[64];
	float textTop = boxFrame.Height() - 34;
	snprintf(text, sizeof(text), "Available Levels Files: %d", int(fLevels->FileCount()));
	BStringView* files = new BStringView(BRect(8, textTop, width, textTop + 13),
		"Total Levels Files", text);
	UseDialogFont(files);
	box->AddChild(files);
	snprintf(text, sizeof(text), "Available Levels: %d", int(fLevels->TotalLevels()));
	BStringView* total = new BStringView(BRect(8, textTop + 15, width, textTop + 28),
		"Total Levels", text);
	UseDialogFont(total);
	box->AddChild(total);
}

void NomLevelsWindow::FillNumbers(int16 file)
{
	// RemoveItem hands the item back to the caller, so it must be deleted here. The int32 cast
	// selects the overload that takes an index; a bare 0 could also mean a null pointer.
	while (fNumbersMenu->CountItems() > 0)
		delete fNumbersMenu->RemoveItem(int32(0));
	for (int32 level = 0; level < fLevels->LevelCount(file); level++) {
		char label[16];
		// Labels count from one: the item at index 4 reads "5".
		snprintf(label, sizeof(label), "%d", int(level + 1));
		BMenuItem* item = new BMenuItem(label, new BMessage(MSG_LEVEL_NUMBER_CHOSEN));
		item->SetMarked(level == fChosenLevel);
		fNumbersMenu->AddItem(item);
	}
}

void NomLevelsWindow::ChooseFile(int32 index)
{
	const LevelFile* levelFile = fLevels->FileAt(index);
	if (levelFile == nullptr)
		return;
	snprintf(fChosenFile, sizeof(fChosenFile), "%s", levelFile->name);
	// Must precede FillNumbers, which marks the item equal to fChosenLevel; the old level might
	// not exist in the new file.
	fChosenLevel = 0;
	FillNumbers(int16(index));
}

void NomLevelsWindow::MessageReceived(BMessage* message)
{
	int32 index;
	switch (message->what) {
		case MSG_LEVELS_CANCEL:
			// Cleared before the quit request is posted, since QuitRequested reads it.
			fApply = false;
			PostMessage(B_QUIT_REQUESTED);
			break;
		case MSG_LEVEL_FILE_CHOSEN:
			if (message->FindInt32("index", &index) == B_OK)
				ChooseFile(index);
			break;
		case MSG_LEVEL_NUMBER_CHOSEN:
			if (message->FindInt32("index", &index) == B_OK)
				fChosenLevel = int16(index);
			break;
		default:
			BWindow::MessageReceived(message);
	}
}

void NomLevelsWindow::StoreInSettings()
{
	// One hold of the lock covers all three fields, so a reader that takes it cannot see the new
	// level with the old file.
	BAutolock lock(PrefsLock());
	gPrefs->startLevel = fChosenLevel;
	memcpy(gPrefs->startFile, fChosenFile, sizeof(gPrefs->startFile));
	gPrefs->playMode = PLAY_MODE_LINEAR;
}

bool NomLevelsWindow::QuitRequested()
{
	if (fApply)
		StoreInSettings();
	BMessage closed(MSG_LEVELS_CLOSED);
	closed.AddBool("apply", fApply);
	// Looked up again by name, as only the name is kept. "file" and "level" are sent after a
	// cancel too, so the receiver has to check "apply".
	closed.AddInt16("file", fLevels->FindLevelFile(fChosenFile));
	closed.AddInt16("level", fChosenLevel);
	fOwner.SendMessage(&closed);
	return true;
}
