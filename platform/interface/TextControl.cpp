/*
 * Joins a label with a one-line text field built on BTextView. The control draws the label and the
 * field's frame; the nested field handles typing and reports changes, Enter and loss of focus back
 * to its owner. fModified ties these together: a change sets it, and Enter or loss of focus clears
 * it and invokes the control. SetText clears it too, so only edits since then count.
 */
#include <interface/TextControl.h>

#include <app/Message.h>
#include <interface/ControlLook.h>
#include <interface/TextView.h>
#include <interface/Window.h>

#include <cmath>

namespace {

// The field of a text control: one line, Enter and focus go to the control.
class TextControlField : public BTextView {
public:
	// The text rectangle is in the field's own coordinates, so the frame is first moved to 0, 0.
	TextControlField(BRect frame, BTextControl* owner)
		: BTextView(frame, "_input_", frame.OffsetToCopy(0, 0).InsetByCopy(2, 1),
			B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE),
		  fOwner(owner)
	{
		SetWordWrap(false);
	}

	// One line: Enter is the window's (its default button) and the control's.
	bool WantsKey(const char*, int32) const override
	{
		return false;
	}

	void KeyDown(const char* bytes, int32 numBytes) override
	{
		if (numBytes == 1 && bytes[0] == B_ENTER) {
			fOwner->_FieldEntered();
			return;
		}
		BTextView::KeyDown(bytes, numBytes);
	}

	void MakeFocus(bool focus) override
	{
		// Without this a repeated call would select everything again or report a loss of focus
		// twice.
		if (focus == IsFocus())
			return;
		BTextView::MakeFocus(focus);
		if (focus)
			SelectAll();
		else
			fOwner->_FieldFocusLost();
		fOwner->Invalidate();
	}

protected:
	void InsertText(const char* text, int32 length, int32 offset,
		const text_run_array* runs) override
	{
		// One line: newlines in pasted or set text become blanks.
		std::string line(text, size_t(length));
		for (char& c : line) {
			if (c == '\n' || c == '\r')
				c = ' ';
		}
		// Each replacement is one byte for one byte, so the length and the style runs still fit.
		BTextView::InsertText(line.c_str(), length, offset, runs);
		fOwner->_FieldChanged();
	}

	void DeleteText(int32 from, int32 to) override
	{
		BTextView::DeleteText(from, to);
		// An empty deletion changes nothing and must not mark the control modified.
		if (from != to)
			fOwner->_FieldChanged();
	}

private:
	BTextControl* fOwner;
};

float FieldHeight(const BView* view)
{
	font_height h;
	view->GetFontHeight(&h);
	return std::ceil(h.ascent + h.descent + h.leading) + 3;
}

}  // namespace

// The navigation flag is taken from the control, since the field inside carries it: one stop for
// the keyboard, not two.
BTextControl::BTextControl(BRect frame, const char* name, const char* label, const char* text,
	BMessage* message, uint32 resizingMode, uint32 flags)
	: BControl(frame, name, label, message, resizingMode, flags & ~B_NAVIGABLE)
{
	fDivider = label != nullptr && *label != '\0' ? std::ceil(StringWidth(label)) + 6 : 0;
	// A placeholder size; _LayoutField sets the real one from the bounds, font and divider.
	fText = new TextControlField(BRect(0, 0, 10, 10), this);
	AddChild(fText);
	_LayoutField();
	fText->SetText(text);
	// Filling in the first text counts as a change in InsertText, so the flag is reset.
	fModified = false;
}

BTextControl::~BTextControl()
{
	delete fModificationMessage;
}

void BTextControl::_LayoutField()
{
	BRect b = Bounds();
	const float height = FieldHeight(this);
	const float top = std::floor(b.top + std::max(0.0f, (b.Height() + 1 - height) / 2));
	// With 25 rows and a field height of 19, top is 3 and the field covers rows 4 to 21; Draw
	// strokes the frame one pixel outside, on 3 and 22.
	BRect field(fDivider + 2, top + 1, b.right - 2, top + height - 1);
	fText->MoveTo(field.LeftTop());
	fText->ResizeTo(std::max(0.0f, field.Width()), std::max(0.0f, field.Height()));
	fText->SetTextRect(fText->Bounds().InsetByCopy(2, 1));
}

void BTextControl::AttachedToWindow()
{
	BControl::AttachedToWindow();
	fText->SetViewColor(IsEnabled() ? control_look::kFieldFace : control_look::kDisabledFieldFace);
	fText->SetLowColor(fText->ViewColor());
}

void BTextControl::Draw(BRect)
{
	font_height h;
	GetFontHeight(&h);
	BRect frame = fText->Frame().InsetByCopy(-1, -1);
	const float baseline = std::floor(fText->Frame().top + 1 + h.ascent);
	if (*Label() != '\0') {
		float x = 0;
		if (fLabelAlignment == B_ALIGN_RIGHT)
			x = fDivider - 4 - StringWidth(Label());
		else if (fLabelAlignment == B_ALIGN_CENTER)
			x = (fDivider - StringWidth(Label())) / 2;
		SetHighColor(LabelColor());
		DrawString(Label(), BPoint(x, baseline));
	}
	SetHighColor(fText->IsFocus() && Window() != nullptr && Window()->IsActive()
			? control_look::kFocusFieldFrame
			: control_look::kFieldFrame);
	StrokeRect(frame);
}

void BTextControl::MouseDown(BPoint)
{
	if (IsEnabled())
		fText->MakeFocus(true);
}

void BTextControl::MakeFocus(bool focus)
{
	fText->MakeFocus(focus);
}

void BTextControl::FrameResized(float, float)
{
	_LayoutField();
	Invalidate();
}

void BTextControl::SetEnabled(bool enabled)
{
	BControl::SetEnabled(enabled);
	fText->MakeEditable(enabled);
	fText->MakeSelectable(enabled);
	fText->SetFlags(enabled ? (fText->Flags() | B_NAVIGABLE) : (fText->Flags() & ~B_NAVIGABLE));
	fText->SetViewColor(enabled ? control_look::kFieldFace : control_look::kDisabledFieldFace);
	fText->SetLowColor(fText->ViewColor());
	fText->Invalidate();
}

void BTextControl::GetPreferredSize(float* width, float* height)
{
	if (width != nullptr)
		*width = Bounds().Width();
	if (height != nullptr)
		*height = FieldHeight(this) + 2;
}

void BTextControl::SetText(const char* text)
{
	fText->SetText(text);
	fModified = false;
}

const char* BTextControl::Text() const
{
	return fText->Text();
}

BTextView* BTextControl::TextView() const
{
	return fText;
}

void BTextControl::SetDivider(float divider)
{
	fDivider = divider;
	_LayoutField();
	Invalidate();
}

float BTextControl::Divider() const
{
	return fDivider;
}

void BTextControl::SetAlignment(alignment label, alignment text)
{
	fLabelAlignment = label;
	fText->SetAlignment(text);
	Invalidate();
}

void BTextControl::GetAlignment(alignment* label, alignment* text) const
{
	if (label != nullptr)
		*label = fLabelAlignment;
	if (text != nullptr)
		*text = fText->Alignment();
}

void BTextControl::SetModificationMessage(BMessage* message)
{
	// The control owns this message: the old one goes when a new one comes.
	delete fModificationMessage;
	fModificationMessage = message;
}

BMessage* BTextControl::ModificationMessage() const
{
	return fModificationMessage;
}

void BTextControl::_FieldChanged()
{
	// Only the first change after a reset sends the modification message; further typing stays
	// silent until fModified is cleared.
	if (!fModified && fModificationMessage != nullptr)
		Invoke(fModificationMessage);
	fModified = true;
}

void BTextControl::_FieldEntered()
{
	// Cleared before invoking, so that a focus loss that follows doesn't invoke a second time.
	// Enter invokes even if nothing changed.
	fModified = false;
	Invoke();
}

void BTextControl::_FieldFocusLost()
{
	if (fModified) {
		fModified = false;
		Invoke();
	}
}
