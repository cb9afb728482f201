#pragma once

#include <interface/TextView.h>

#include <string>

class BMessage;

// The editable text of every field: fixed font, no word wrap, left or right
// aligned; optionally digits only, optionally posting a message per key.
// A field is one line unless made multi-line: it never holds a line break,
// and Enter is the window's (its default button). Tab moves through the
// window's visible fields and controls; a field that gets the focus has its
// text selected. What is pasted keeps the rules of what is typed.
class AlignedText : public BTextView {
public:
	AlignedText(BRect frame, const char* name, BRect textRect, bool rightAligned);
	~AlignedText() override;

	void SetDigitsOnly(bool digitsOnly);
	bool DigitsOnly() const { return fDigitsOnly; }
	// A digit typed into a field that already holds this many beeps and is
	// refused; 0 sets no limit.
	void SetDigitLimit(size_t limit) { fDigitLimit = limit; }
	// Set before the field's text: a one-line field turns line breaks into
	// blanks.
	void SetMultiLine(bool multiLine) { fMultiLine = multiLine; }
	bool IsMultiLine() const { return fMultiLine; }

	// Takes ownership; an earlier message is deleted.
	void SetKeyMessage(BMessage* message);

	void KeyDown(const char* bytes, int32 numBytes) override;
	bool WantsKey(const char* bytes, int32 numBytes) const override;
	void MakeFocus(bool focus = true) override;
	void MessageReceived(BMessage* message) override;

	// Called for every key the field accepts, before the edit is made.
	virtual void KeyNotify(char key);

	// The first visible field of a window, or nothing.
	static AlignedText* FirstVisibleIn(BWindow* window);

protected:
	// Every insertion, typed, pasted or set, keeps the field's rules.
	void InsertText(const char* text, int32 length, int32 offset,
		const text_run_array* runs) override;

private:
	bool AcceptsDigitKey(char key) const;
	bool ExceedsDigitLimit(char key) const;
	std::string Admitted(const char* text, int32 length) const;
	bool IsVisible();

	bool fDigitsOnly = false;
	size_t fDigitLimit = 0;
	bool fMultiLine = false;
	BMessage* fKeyMessage = nullptr;
};

// Selects all the text of the field that receives it.
const uint32 MSG_SELECT_ALL = 'sela';
