#include "widgets/AlignedText.h"

#include <app/AppDefs.h>
#include <app/Message.h>
#include <interface/Font.h>
#include <interface/InterfaceDefs.h>
#include <interface/Window.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// Every AlignedText alive, in the order they were made; fields are made and
// destroyed on several window threads.
std::mutex sFieldsLock;
// Null while no field exists: the first constructor makes the list and the last destructor frees
// it.
std::vector<AlignedText*>* sFields = nullptr;

}  // namespace

AlignedText::AlignedText(BRect frame, const char* name, BRect textRect, bool rightAligned)
	: BTextView(frame, name, textRect, B_FOLLOW_LEFT | B_FOLLOW_TOP,
		B_WILL_DRAW | B_NAVIGABLE)
{
	SetWordWrap(false);
	SetFontAndColor(be_fixed_font);
	SetAlignment(rightAligned ? B_ALIGN_RIGHT : B_ALIGN_LEFT);

	std::lock_guard<std::mutex> locker(sFieldsLock);
	if (sFields == nullptr)
		sFields = new std::vector<AlignedText*>;
	sFields->push_back(this);
}

AlignedText::~AlignedText()
{
	delete fKeyMessage;

	std::lock_guard<std::mutex> locker(sFieldsLock);
	sFields->erase(std::find(sFields->begin(), sFields->end(), this));
	if (sFields->empty()) {
		delete sFields;
		sFields = nullptr;
	}
}

void AlignedText::SetDigitsOnly(bool digitsOnly)
{
	fDigitsOnly = digitsOnly;
}

// Takes ownership of the message; null turns the notices off.
void AlignedText::SetKeyMessage(BMessage* message)
{
	delete fKeyMessage;
	fKeyMessage = message;
}

void AlignedText::KeyDown(const char* bytes, int32 numBytes)
{
	if (!IsVisible()) {
		beep();
		return;
	}
	char key = bytes[0];
	if (key == B_TAB) {
		BView::KeyDown(bytes, numBytes);
		return;
	}
	// Enter reaches a one-line field only when the window has no default
	// button: there is nothing for it to do.
	if (key == B_ENTER && !fMultiLine)
		return;
	if ((fDigitsOnly && !AcceptsDigitKey(key)) || ExceedsDigitLimit(key)) {
		beep();
		return;
	}
	KeyNotify(key);
	BTextView::KeyDown(bytes, numBytes);
}

bool AlignedText::WantsKey(const char* bytes, int32 numBytes) const
{
	return fMultiLine && BTextView::WantsKey(bytes, numBytes);
}

void AlignedText::MakeFocus(bool focus)
{
	const bool gained = focus && !IsFocus();
	BTextView::MakeFocus(focus);
	if (gained)
		SelectAll();
}

void AlignedText::MessageReceived(BMessage* message)
{
	if (message->what == MSG_SELECT_ALL) {
		SelectAll();
		return;
	}
	if (fDigitsOnly && message->WasDropped())
		return;
	// Cutting and pasting change the text as keys do, and are told alike.
	const bool edit = message->what == B_CUT || message->what == B_PASTE;
	const std::string before = edit ? Text() : "";
	BTextView::MessageReceived(message);
	if (edit && before != Text())
		KeyNotify(message->what == B_CUT ? 'x' : 'v');
}

void AlignedText::InsertText(const char* text, int32 length, int32 offset,
	const text_run_array* runs)
{
	const std::string admitted = Admitted(text, length);
	BTextView::InsertText(admitted.c_str(), int32(admitted.size()), offset, runs);
}

// What of text the field takes: a one-line field's line breaks become
// blanks; a digits field keeps what its keys allow, up to its digit limit.
std::string AlignedText::Admitted(const char* text, int32 length) const
{
	size_t digits = 0;
	for (const char* c = Text(); *c != '\0'; c++)
		digits += *c >= '0' && *c <= '9';
	std::string admitted;
	for (int32 i = 0; i < length; i++) {
		char c = text[i];
		if (!fMultiLine && (c == '\n' || c == '\r'))
			c = ' ';
		const bool digit = c >= '0' && c <= '9';
		if (fDigitsOnly && !digit && c != '-' && c != ' ')
			continue;
		if (digit && fDigitLimit != 0 && digits >= fDigitLimit)
			continue;
		digits += digit;
		admitted += c;
	}
	return admitted;
}

void AlignedText::KeyNotify(char key)
{
	if (fKeyMessage == nullptr || Window() == nullptr)
		return;
	// Adding to a copy keeps key values from piling up in the stored message.
	BMessage notice(*fKeyMessage);
	notice.AddInt8("key", key);
	Window()->PostMessage(&notice);
}

AlignedText* AlignedText::FirstVisibleIn(BWindow* window)
{
	std::vector<AlignedText*> fields;
	{
		std::lock_guard<std::mutex> locker(sFieldsLock);
		if (sFields != nullptr)
			fields = *sFields;
	}
	for (AlignedText* field : fields) {
		if (field->Window() == window && field->IsVisible())
			return field;
	}
	return nullptr;
}

// Typing replaces the selection, so its digits do not count.
bool AlignedText::ExceedsDigitLimit(char key) const
{
	if (fDigitLimit == 0 || key < '0' || key > '9')
		return false;
	// With a limit of 4 and 1234 in the field, another digit is refused; with 23 selected, only 1
	// and 4 count and it is accepted.
	int32 from, to;
	GetSelection(&from, &to);
	const char* text = Text();
	size_t digits = 0;
	for (int32 i = 0; text[i] != '\0'; i++) {
		if ((i < from || i >= to) && text[i] >= '0' && text[i] <= '9')
			digits++;
	}
	return digits >= fDigitLimit;
}

bool AlignedText::AcceptsDigitKey(char key) const
{
	switch (key) {
		case '-':
		case ' ':
		case B_BACKSPACE:
		case B_LEFT_ARROW:
		case B_RIGHT_ARROW:
		case B_UP_ARROW:
		case B_DOWN_ARROW:
		case B_DELETE:
		case B_HOME:
		case B_END:
		case B_PAGE_UP:
		case B_PAGE_DOWN:
			return true;
		default:
			return key >= '0' && key <= '9';
	}
}

// Hidden itself or inside a hidden view: a field of a page not shown.
bool AlignedText::IsVisible()
{
	for (BView* view = this; view != nullptr; view = view->Parent()) {
		if (view->IsHidden())
			return false;
	}
	return true;
}
