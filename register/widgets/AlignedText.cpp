/*
 * A BTextView for form fields in a fixed-width font that filters typed keys, can report them to
 * its window and handles Tab itself. KeyDown refuses a key, turns it into a focus change, or
 * announces it through KeyNotify and hands it to BTextView. All fields share one list guarded by a
 * mutex, and Tab follows its order, so the order of construction matters.
 */
#include "widgets/AlignedText.h"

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

}	// namespace

AlignedText::AlignedText(BRect frame, const char* name, BRect textRect, bool rightAligned)
	:
	BTextView(frame, name, textRect, B_FOLLOW_LEFT | B_FOLLOW_TOP,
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
	// Testing the first byte is enough for digits, as no multi-byte UTF-8 character starts with
	// one.
	char key = bytes[0];
	if (key == B_TAB) {
		MoveFocus((modifiers() & B_SHIFT_KEY) != 0);
		return;
	}
	if ((fDigitsOnly && !AcceptsDigitKey(key)) || ExceedsDigitLimit(key)) {
		beep();
		return;
	}
	KeyNotify(key);
	BTextView::KeyDown(bytes, numBytes);
}

void AlignedText::MessageReceived(BMessage* message)
{
	if (message->what == MSG_SELECT_ALL) {
		SelectAll();
		return;
	}
	// Dropped text would get in without passing KeyDown's filter.
	if (fDigitsOnly && message->WasDropped())
		return;
	BTextView::MessageReceived(message);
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

void AlignedText::MoveFocus(bool backwards)
{
	std::vector<AlignedText*> fields;
	{
		std::lock_guard<std::mutex> locker(sFieldsLock);
		fields = *sFields;
	}
	// Reversing the copy lets one loop serve both directions. With A, B and C made in that order,
	// Shift-Tab in A finds it at index 2 of C, B, A, and step 1 gives (2 + 1) % 3 = 0, which is C.
	if (backwards)
		std::reverse(fields.begin(), fields.end());
	size_t self = std::find(fields.begin(), fields.end(), this) - fields.begin();
	// The steps end before coming round to this field, so a lone visible field keeps the focus.
	for (size_t step = 1; step < fields.size(); step++) {
		AlignedText* field = fields[(self + step) % fields.size()];
		if (field->Window() == Window() && field->IsVisible()) {
			field->MakeFocus(true);
			field->SelectAll();
			return;
		}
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
