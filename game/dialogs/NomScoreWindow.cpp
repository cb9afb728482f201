/*
 * Enters a ranking score in the hall of fame first and asks for the player's name afterwards.
 * OfferHighScore inserts the entry under PrefsLock and opens the window with the identity it was
 * given. The window keeps that identity rather than a row, and looks the row up whenever it needs
 * the entry.
 */
#include "dialogs/NomScoreWindow.h"

#include "base/GameFonts.h"
#include "dialogs/DialogLook.h"
#include "dialogs/HighScoreTable.h"

#include <app/AppDefs.h>
#include <app/Application.h>
#include <app/Message.h>
#include <interface/Button.h>
#include <interface/StringView.h>
#include <interface/TextControl.h>
#include <support/Autolock.h>
#include <support/Locker.h>

#include <ctime>

namespace {

const char* const kCongratulations = "That's a high score! Congratulations!";

float LineHeight(const BFont& font)
{
	font_height height;
	font.GetHeight(&height);
	return height.ascent + height.descent + height.leading;
}

}  // namespace

NomScoreWindow::NomScoreWindow(BPoint topLeft, uint32 entry, BMessenger owner)
	: BWindow(DialogFrame(topLeft, 350, 130), "Enter Your Name", B_MODAL_WINDOW,
		B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
	  fEntry(entry),
	  fOwner(owner),
	  fNameField(nullptr)
{
	BRect bounds = Bounds();
	BView* main = new BView(bounds, "Score_MainView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
	main->SetViewColor(kDialogGrey);
	main->SetLowColor(kDialogGrey);
	AddChild(main);

	BFont bold(BoldFont);
	bold.SetSize(18);
	float textHeight = LineHeight(bold);
	// Measured with the same bold font that the view is given, so the sentence fits.
	BStringView* text = new BStringView(BRect(16, 16, 16 + bold.StringWidth(kCongratulations),
											16 + textHeight - 1),
		"Congratulations", kCongratulations);
	text->SetFont(&bold);
	main->AddChild(text);

	BFont roman(RomanFont);
	roman.SetSize(10);
	float fieldTop = 16 + textHeight + 16;
	// Stays empty when the entry has no row any more. The extra byte is for the terminator, which
	// the stored name may lack.
	char name[sizeof(HighScoreEntry::name) + 1] = "";
	{
		BAutolock lock(PrefsLock());
		// The row holds only while the lock is held, since an insertion can shift it, so lookup
		// and read share one lock.
		const int16 row = HallOfFameIdentities().RowOf(fEntry);
		if (row >= 0) {
			const HighScoreEntry& entry = gPrefs->highScores[row];
			snprintf(name, sizeof(name), "%.*s", int(sizeof(entry.name)), entry.name);
		}
	}
	fNameField = new BTextControl(BRect(16, fieldTop, bounds.right - 16,
									  fieldTop + 2 * LineHeight(roman)),
		"Name", "Player Name:", name, nullptr);
	fNameField->SetFont(&roman);
	fNameField->SetDivider(roman.StringWidth("Player Name:") + 16);
	main->AddChild(fNameField);
	fNameField->MakeFocus(true);

	// Twice the label's width leaves half a label free on either side.
	float buttonWidth = 2 * roman.StringWidth("Okay");
	BRect okay(bounds.right - 16 - buttonWidth, bounds.bottom - 16 - 24, bounds.right - 16,
		bounds.bottom - 16);
	// The button asks the window to quit, so pressing it, or Return as the default button, stores
	// the name through QuitRequested.
	BButton* button = new BButton(okay, "Okay", "Okay", new BMessage(B_QUIT_REQUESTED));
	button->SetFont(&roman);
	main->AddChild(button);
	SetDefaultButton(button);
}

bool NomScoreWindow::QuitRequested()
{
	int16 row;
	{
		BAutolock lock(PrefsLock());
		// Lookup and write share the lock for the same reason as in the constructor; row is kept
		// so that the message can be sent after unlocking.
		row = HallOfFameIdentities().RowOf(fEntry);
		if (row >= 0)
			SetHighScoreName(&gPrefs->highScores[row], fNameField->Text());
	}
	// The game window refreshes its hall of fame, when one is open; an entry
	// that newer ones pushed out of the table has no row left to name.
	if (row >= 0) {
		BMessage named(MSG_HIGH_SCORE_NAMED);
		named.AddInt16("row", row);
		fOwner.SendMessage(&named);
	}
	if (be_app != nullptr)
		be_app->SetCursor(B_HAND_CURSOR);
	return true;
}

bool OfferHighScore(int32 score, int16 levelsCompleted, BPoint topLeft, BMessenger owner,
	int16* latestRow)
{
	uint32 entry;
	int16 index;
	{
		BAutolock lock(PrefsLock());
		index = HallOfFameIdentities().Insert(gPrefs->highScores, score, levelsCompleted,
			gPrefs->playMode, int32(time(nullptr)), &entry);
		// Nothing was inserted, so *latestRow is left untouched and entry is not used.
		if (index < 0)
			return false;
	}
	*latestRow = index;
	// Created after the lock is released, as the constructor takes it itself. It is not deleted
	// here: a BWindow deletes itself when it quits.
	NomScoreWindow* window = new NomScoreWindow(topLeft, entry, owner);
	window->Show();
	return true;
}
