/*
 * Lays out three boxes of controls that edit fWorking, a private copy of the settings. The key
 * controls and the speed bar receive its address, while the music buttons and menus send messages
 * that MessageReceived turns into changes to it. On closing, QuitRequested copies the edited
 * fields into gPrefs unless fApply was cleared, then tells the owner. Until then gPrefs stays as
 * it was for the rest of the program.
 */
#include "dialogs/NomPrefsWindow.h"

#include "base/GameFonts.h"
#include "base/GameMessages.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogLook.h"
#include "dialogs/GameKeyControl.h"
#include "dialogs/GameSpeedBar.h"

#include <app/Message.h>
#include <interface/Box.h>
#include <interface/MenuField.h>
#include <interface/MenuItem.h>
#include <interface/PopUpMenu.h>
#include <interface/RadioButton.h>
#include <interface/StringView.h>
#include <support/Autolock.h>
#include <support/Locker.h>

#include <cstring>

namespace {

const float kMargin = 16;
const float kGap = 8;
const float kLineHeight = 18;
const float kRadioHeight = 16;
const float kBoxLabelHeight = 16;
const float kKeyLabelWidth = 50;

// Uses the same index as fWorking.keyChars, so the order must follow the key numbering.
const char* const kKeyLabels[NOM_KEY_COUNT] = {"Left", "Right", "Down", "Up", "Pause"};

}  // namespace

NomPrefsWindow::NomPrefsWindow(BPoint topLeft, const MusicChoices& music, BMessenger owner)
	: BWindow(DialogFrame(topLeft, 400, 400), "Nomly Deluxe Preferences", B_TITLED_WINDOW,
		B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
	  fMusic(music),
	  fOwner(owner),
	  fApply(true),
	  fMusicFields{}
{
	{
		BAutolock lock(PrefsLock());
		// Has to come before the Build calls, which take their starting values from fWorking. The
		// lock is needed only for this copy.
		fWorking = *gPrefs;
	}

	BRect bounds = Bounds();
	BView* main = AddDialogBackground(this, "Prefs_MainView");
	BRect okay = AddOkayAndCancel(this, main, MSG_PREFS_CANCEL);

	// With five keys this is 16 + 16 + 90 + 8 = 130. The speed box then runs from 138 to 201 and
	// the music box starts at 210; the 63 and 64 below differ because a BRect includes its last
	// pixel.
	float keysBottom = kMargin + kBoxLabelHeight + float(NOM_KEY_COUNT) * kLineHeight + kGap;
	BuildKeys(main, BRect(kMargin, kMargin, bounds.right - kMargin, keysBottom));
	float speedTop = keysBottom + kGap;
	BuildSpeed(main, BRect(kMargin, speedTop, bounds.right - kMargin, speedTop + 63));
	BuildMusic(main, BRect(kMargin, speedTop + 64 + kGap, bounds.right - kMargin, okay.top - kMargin));
}

void NomPrefsWindow::BuildKeys(BView* parent, BRect frame)
{
	BBox* box = new BBox(frame, "KeysBox");
	box->SetLabel("Keys");
	box->SetFont(&RomanFont);
	box->SetFontSize(10);
	parent->AddChild(box);

	GameKeyControl* first = nullptr;
	for (int32 i = 0; i < NOM_KEY_COUNT; i++) {
		float top = kBoxLabelHeight + i * kLineHeight;
		// Ends 3 short of the next row's top: the first row spans 16 to 31, the second starts at
		// 34.
		BRect labelFrame(8, top, 8 + kKeyLabelWidth, top + kLineHeight - 3);
		BStringView* label = new BStringView(labelFrame, nullptr, kKeyLabels[i]);
		label->SetAlignment(B_ALIGN_RIGHT);
		label->SetFont(&RomanFont);
		label->SetFontSize(10);
		box->AddChild(label);

		BRect keyFrame(labelFrame.right + 8, top, frame.Width() - 8, labelFrame.bottom);
		// The window handles no key messages itself; ApplyToSettings takes whatever keyChars and
		// keyCodes hold in fWorking by then.
		GameKeyControl* control = new GameKeyControl(keyFrame, kKeyLabels[i],
			uint16(fWorking.keyChars[i]), &fWorking);
		box->AddChild(control);
		if (first == nullptr)
			first = control;
	}
	// Relies on NOM_KEY_COUNT being above zero; otherwise first would still be null.
	first->MakeFocus(true);
}

void NomPrefsWindow::BuildSpeed(BView* parent, BRect frame)
{
	BBox* box = new BBox(frame, "SpeedBox");
	box->SetLabel("Speed");
	box->SetFont(&RomanFont);
	box->SetFontSize(10);
	parent->AddChild(box);

	GameSpeedBar* bar = new GameSpeedBar(BRect(8, kBoxLabelHeight, frame.Width() - 8,
											 frame.Height() - 8),
		&fWorking);
	bar->SetFont(&RomanFont);
	bar->SetFontSize(10);
	box->AddChild(bar);
}

void NomPrefsWindow::BuildMusic(BView* parent, BRect frame)
{
	BBox* box = new BBox(frame, "MusicBox");
	box->SetLabel("Music");
	box->SetFont(&RomanFont);
	box->SetFontSize(10);
	parent->AddChild(box);

	struct Mode {
		const char* label;
		uint32 what;
		int16 mode;
	};
	// Each message must have a case in MessageReceived that sets the same mode.
	const Mode modes[] = {
		{"None", MSG_MUSIC_MODE_NONE, MUSIC_MODE_NONE},
		{"Random", MSG_MUSIC_MODE_RANDOM, MUSIC_MODE_RANDOM},
		{"Selected", MSG_MUSIC_MODE_SELECTED, MUSIC_MODE_SELECTED}};
	float top = kBoxLabelHeight;
	for (const Mode& mode : modes) {
		// Radio buttons switch each other off only among siblings, so all three must be children
		// of this box.
		BRadioButton* radio = new BRadioButton(BRect(8, top, 120, top + kRadioHeight - 1),
			mode.label, mode.label, new BMessage(mode.what));
		radio->SetFont(&RomanFont);
		radio->SetFontSize(10);
		radio->SetValue(fWorking.musicMode == mode.mode ? B_CONTROL_ON : B_CONTROL_OFF);
		// Without working sound the buttons still show the saved mode but cannot change it.
		radio->SetEnabled(fMusic.soundReady);
		box->AddChild(radio);
		top += kRadioHeight;
	}

	struct Field {
		const char* label;
		uint32 what;
		const char* current;
	};
	const Field fields[] = {
		{"Music In Menus", MSG_MENUS_MUSIC, fWorking.menuMusic},
		{"Music In Game", MSG_GAME_MUSIC, fWorking.gameMusic},
		{"Music In Scores", MSG_SCORES_MUSIC, fWorking.scoresMusic}};
	top += 4;
	for (int32 i = 0; i < 3; i++) {
		BPopUpMenu* menu = nullptr;
		fMusicFields[i] = AddMusicField(box, BRect(8, top, frame.Width() - 8, top + kLineHeight), fields[i].label, fields[i].what, fields[i].current, &menu);
		top += kLineHeight + 2;
	}
	// Comes last because it enables or disables the fields just made; earlier they would be null
	// and skipped.
	SetMusicMode(fWorking.musicMode);
}

BMenuField* NomPrefsWindow::AddMusicField(BView* parent, BRect frame, const char* label,
	uint32 what, const char* current, BPopUpMenu** menu)
{
	*menu = new BPopUpMenu(label, true, true);
	// Items follow the order of fMusic.names, because ChooseMusic uses an item's position as an
	// index into it.
	for (const std::string& name : fMusic.names) {
		BMenuItem* item = new BMenuItem(name.c_str(), new BMessage(what));
		// Compares the text. A saved name that is not in the list leaves the menu without a mark,
		// and fWorking keeps that name until another is picked.
		item->SetMarked(name == current);
		(*menu)->AddItem(item);
	}
	BMenuField* field = new BMenuField(frame, label, label, *menu);
	field->SetFont(&RomanFont);
	field->SetFontSize(10);
	field->SetDivider(field->StringWidth(label) + 16);
	parent->AddChild(field);
	return field;
}

void NomPrefsWindow::SetMusicMode(int16 mode)
{
	fWorking.musicMode = mode;
	// The menus matter only in selected mode; in the others they are greyed, but the names in
	// fWorking are kept.
	bool choosable = mode == MUSIC_MODE_SELECTED && fMusic.soundReady;
	for (BMenuField* field : fMusicFields) {
		if (field != nullptr)
			field->SetEnabled(choosable);
	}
}

// name must point to a buffer of kPrefsNameLength characters. A bad index or missing sound leaves
// it unchanged.
void NomPrefsWindow::ChooseMusic(BMessage* message, char* name)
{
	int32 index;
	if (!fMusic.soundReady || message->FindInt32("index", &index) != B_OK)
		return;
	if (index < 0 || index >= int32(fMusic.names.size()))
		return;
	strncpy(name, fMusic.names[index].c_str(), kPrefsNameLength - 1);
	// strncpy writes no terminator when the source fills the space, so a long name is cut and
	// closed here.
	name[kPrefsNameLength - 1] = '\0';
}

void NomPrefsWindow::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case MSG_PREFS_CANCEL:
			// Set before posting, because the quit request ends in QuitRequested, which tests it.
			fApply = false;
			PostMessage(B_QUIT_REQUESTED);
			break;
		case MSG_MUSIC_MODE_NONE:
			SetMusicMode(MUSIC_MODE_NONE);
			break;
		case MSG_MUSIC_MODE_RANDOM:
			SetMusicMode(MUSIC_MODE_RANDOM);
			break;
		case MSG_MUSIC_MODE_SELECTED:
			SetMusicMode(MUSIC_MODE_SELECTED);
			break;
		case MSG_MENUS_MUSIC:
			ChooseMusic(message, fWorking.menuMusic);
			break;
		case MSG_GAME_MUSIC:
			ChooseMusic(message, fWorking.gameMusic);
			break;
		case MSG_SCORES_MUSIC:
			ChooseMusic(message, fWorking.scoresMusic);
			break;
		default:
			BWindow::MessageReceived(message);
	}
}

void NomPrefsWindow::ApplyToSettings()
{
	// Only the fields this window edits go back: the hall of fame and the
	// options may have changed meanwhile in the live record.
	BAutolock lock(PrefsLock());
	// Characters and codes go back under the same lock, so a reader that takes it cannot get a mix
	// of old and new keys.
	memcpy(gPrefs->keyChars, fWorking.keyChars, sizeof(gPrefs->keyChars));
	memcpy(gPrefs->keyCodes, fWorking.keyCodes, sizeof(gPrefs->keyCodes));
	gPrefs->framePeriod = fWorking.framePeriod;
	gPrefs->musicMode = fWorking.musicMode;
	memcpy(gPrefs->menuMusic, fWorking.menuMusic, kPrefsNameLength);
	memcpy(gPrefs->gameMusic, fWorking.gameMusic, kPrefsNameLength);
	memcpy(gPrefs->scoresMusic, fWorking.scoresMusic, kPrefsNameLength);
}

bool NomPrefsWindow::QuitRequested()
{
	// Stored before the message goes out, so the owner finds the new values when it handles it.
	// The message carries no apply flag and is also sent after a cancel.
	if (fApply)
		ApplyToSettings();
	fOwner.SendMessage(MSG_PREFS_CLOSED);
	return true;
}
