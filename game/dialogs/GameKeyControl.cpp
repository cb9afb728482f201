/*
 * Shows one key binding and lets the player replace it by typing. The control's value holds the
 * key's character, and UpdateKeyName turns it into the text that Draw paints. KeyDown changes the
 * value and the settings copy together.
 */
#include "dialogs/GameKeyControl.h"

#include "base/GameFonts.h"
#include "base/NomPrefs.h"

#include <app/Message.h>
#include <interface/Window.h>

#include <cstdio>
#include <cstring>

namespace {

struct KeyNameEntry {
	uint16 keyChar;
	const char* name;
};

// Keys without a visible character. The longest name, "Right Arrow", takes 12 bytes with its
// terminator, so the plain strcpy fits kKeyNameSize; a longer name needs a larger size.
const KeyNameEntry kKeyNames[] = {
	{0x20, "Space"}, {0x0a, "Return"}, {0x1c, "Left Arrow"}, {0x1d, "Right Arrow"},
	{0x1f, "Down Arrow"}, {0x1e, "Up Arrow"}, {0x08, "Backspace"}, {0x09, "TAB"},
	{0x1b, "Escape"}, {0x05, "Insert"}, {0x7f, "Delete"}, {0x01, "Home"}, {0x04, "End"},
	{0x0b, "Page Up"}, {0x0c, "Page Down"}};

// The order is that of the slots in keyChars and keyCodes. A control's label must equal one of
// these exactly, or typing changes what is shown but not the settings.
const char* const kKeyLabels[NOM_KEY_COUNT] = {"Left", "Right", "Down", "Up", "Pause"};

const rgb_color kFocusColor = {0, 0, 255, 255};
const rgb_color kBackgroundGrey = {222, 222, 222, 255};
const rgb_color kBlack = {0, 0, 0, 255};

}  // namespace

const char* GameKeyName(uint16 keyChar, char* buffer)
{
	for (const KeyNameEntry& entry : kKeyNames) {
		if (entry.keyChar == keyChar) {
			strcpy(buffer, entry.name);
			return buffer;
		}
	}
	snprintf(buffer, kKeyNameSize, "'%c'", char(keyChar));
	return buffer;
}

GameKeyControl::GameKeyControl(BRect frame, const char* keyLabel, uint16 keyChar,
	NomPrefs* working)
	: BControl(frame, keyLabel, keyLabel, nullptr, B_FOLLOW_LEFT | B_FOLLOW_TOP,
		B_WILL_DRAW | B_NAVIGABLE),
	  fWorking(working),
	  fDescent(0)
{
	fKeyName[0] = '\0';
	SetValue(keyChar);
}

void GameKeyControl::AttachedToWindow()
{
	BControl::AttachedToWindow();
	SetFont(&RomanFont);
	SetFontSize(10);
	SetViewColor(kBackgroundGrey);
	SetLowColor(kBackgroundGrey);
	font_height height;
	GetFontHeight(&height);
	fDescent = height.descent;
	UpdateKeyName();
}

void GameKeyControl::UpdateKeyName()
{
	GameKeyName(uint16(Value()), fKeyName);
}

void GameKeyControl::Draw(BRect)
{
	BRect bounds = Bounds();
	SetHighColor(IsFocus() ? kFocusColor : kBackgroundGrey);
	StrokeRect(bounds);
	SetHighColor(kBlack);
	// The string is placed by its baseline: with a bottom of 20 and a descent of 3 it lies at 16.
	DrawString(fKeyName, BPoint(bounds.left + 4, bounds.bottom - fDescent - 1));
}

void GameKeyControl::MouseDown(BPoint)
{
	if (!IsFocus())
		MakeFocus(true);
}

void GameKeyControl::MakeFocus(bool focused)
{
	BControl::MakeFocus(focused);
	// The outline's colour depends on the focus, so each change needs a redraw.
	Invalidate();
}

bool GameKeyControl::WantsKey(const char*, int32) const
{
	return true;
}

// A character of several UTF-8 bytes leaves the binding as it was. Left Arrow typed in the "Left"
// control stores 0x1c in slot 0 and shows "Left Arrow".
void GameKeyControl::KeyDown(const char* bytes, int32 numBytes)
{
	// Every key that makes one byte is a binding, Tab and Return included.
	if (numBytes != 1)
		return;
	// The raw key code is not among the arguments, so it comes from the window's current message;
	// without one it stays 0.
	int32 rawKey = 0;
	if (Window() != nullptr && Window()->CurrentMessage() != nullptr)
		Window()->CurrentMessage()->FindInt32("key", &rawKey);

	uint8 byte = uint8(bytes[0]);
	SetValue(byte);
	UpdateKeyName();
	for (int32 slot = 0; slot < NOM_KEY_COUNT; slot++) {
		if (strcmp(Label(), kKeyLabels[slot]) == 0) {
			fWorking->keyChars[slot] = int16(byte);
			fWorking->keyCodes[slot] = rawKey;
		}
	}
	Invalidate();
}
