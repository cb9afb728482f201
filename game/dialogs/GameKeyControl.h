#ifndef GAME_DIALOGS_GAMEKEYCONTROL_H
#define GAME_DIALOGS_GAMEKEYCONTROL_H

#include <interface/Control.h>

struct NomPrefs;

// The name a key is shown by: "Space", "Left Arrow", ... or the character
// between single quotes. buffer holds at least kKeyNameSize bytes.
const int32 kKeyNameSize = 13;
const char* GameKeyName(uint16 keyChar, char* buffer);

// A box showing the name of the key bound to one game function ("Left",
// "Right", "Down", "Up" or "Pause", its name and label). Typing a key while
// it has the focus binds that key in the settings copy it edits.
class GameKeyControl : public BControl {
public:
	GameKeyControl(BRect frame, const char* keyLabel, uint16 keyChar, NomPrefs* working);

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	// Every key is a binding, Return and Escape included.
	bool WantsKey(const char* bytes, int32 numBytes) const override;
	void MakeFocus(bool focused = true) override;

	const char* KeyName() const { return fKeyName; }

private:
	void UpdateKeyName();

	NomPrefs* fWorking;
	char fKeyName[kKeyNameSize];
	float fDescent;
};

#endif
