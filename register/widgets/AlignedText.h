#pragma once

#include <interface/TextView.h>

class BMessage;

// The editable text of every field: fixed font, no word wrap, left or right
// aligned; optionally digits only, optionally posting a message per key.
// Tab moves through every visible AlignedText of the window in the order the
// fields were made, so hidden pages are skipped.
class AlignedText : public BTextView {
public:
	AlignedText(BRect frame, const char* name, BRect textRect, bool rightAligned);
	~AlignedText() override;

	void SetDigitsOnly(bool digitsOnly);
	bool DigitsOnly() const { return fDigitsOnly; }
	// A digit typed into a field that already holds this many beeps and is
	// refused; 0 sets no limit.
	void SetDigitLimit(size_t limit) { fDigitLimit = limit; }

	// Takes ownership; an earlier message is deleted.
	void SetKeyMessage(BMessage* message);

	void KeyDown(const char* bytes, int32 numBytes) override;
	void MessageReceived(BMessage* message) override;

	// Called for every key the field accepts, before the edit is made.
	virtual void KeyNotify(char key);

	// The first visible field of a window, or nothing.
	static AlignedText* FirstVisibleIn(BWindow* window);

private:
	bool AcceptsDigitKey(char key) const;
	bool ExceedsDigitLimit(char key) const;
	void MoveFocus(bool backwards);
	bool IsVisible();

	bool fDigitsOnly = false;
	size_t fDigitLimit = 0;
	BMessage* fKeyMessage = nullptr;
};

// Selects all the text of the field that receives it.
const uint32 MSG_SELECT_ALL = 'sela';
