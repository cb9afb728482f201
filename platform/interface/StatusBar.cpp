/*
 * Shows progress as a bar with a line of texts above it. Update and Reset change the value and the
 * texts, called directly or through messages that MessageReceived unpacks, and then ask for a
 * redraw. Draw paints the texts first and the bar below them, with both placed by the height of
 * the font.
 */
#include <interface/StatusBar.h>

#include <app/AppDefs.h>
#include <app/Message.h>
#include <interface/ControlLook.h>

#include <algorithm>
#include <cmath>

BStatusBar::BStatusBar(BRect frame, const char* name, const char* label,
	const char* trailingLabel)
	: BView(frame, name, B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW),
	  fLabel(label != nullptr ? label : ""),
	  fTrailingLabel(trailingLabel != nullptr ? trailingLabel : "")
{
	SetViewColor(control_look::kPanel);
	SetLowColor(control_look::kPanel);
	SetHighColor(control_look::kText);
}

BStatusBar::~BStatusBar() = default;

void BStatusBar::AttachedToWindow()
{
	if (Parent() != nullptr) {
		// Takes the parent's background, so the texts don't stand on a patch of another colour.
		SetViewColor(Parent()->ViewColor());
		SetLowColor(Parent()->ViewColor());
	}
}

float BStatusBar::_TextHeight() const
{
	font_height h;
	GetFontHeight(&h);
	// Rounded up to whole pixels; the extra 2 separate the bar from the text.
	return std::ceil(h.ascent + h.descent) + 2;
}

// The texts are drawn in the view's high colour, which its owner may set;
// the bar keeps the control look.
void BStatusBar::Draw(BRect)
{
	const rgb_color textColor = HighColor();
	_DrawTexts();
	_DrawBar();
	SetHighColor(textColor);
}

// Label and text on the left, a blank between them; the trailing text and
// label on the right, joined as they are ("01:05/" "03:20").
void BStatusBar::_DrawTexts()
{
	font_height h;
	GetFontHeight(&h);
	const BRect b = Bounds();
	const float baseline = std::ceil(h.ascent);
	std::string left = fLabel;
	if (!fText.empty())
		left += (left.empty() ? "" : " ") + fText;
	const std::string right = fTrailingText + fTrailingLabel;
	if (!left.empty())
		DrawString(left.c_str(), BPoint(b.left, baseline));
	if (!right.empty())
		DrawString(right.c_str(), BPoint(b.right - StringWidth(right.c_str()), baseline));
}

void BStatusBar::_DrawBar()
{
	const BRect b = Bounds();
	const float textHeight = _TextHeight();
	// With a text height of 14 and a bar height of 16 the bar covers rows 14 to 29.
	BRect bar(b.left, b.top + textHeight, b.right, b.top + textHeight + fBarHeight - 1);
	bar.bottom = std::min(bar.bottom, b.bottom);
	SetHighColor(control_look::kShadow);
	StrokeRect(bar);
	BRect inside = bar.InsetByCopy(1, 1);
	SetHighColor(control_look::kFieldFace);
	FillRect(inside);
	// A maximum of 0 or less draws an empty bar and keeps the division below from dividing by
	// zero.
	if (fMax > 0 && fValue > 0 && inside.IsValid()) {
		BRect filled = inside;
		// Value 25 of 100 over 200 pixels from 1 on fills 1 to 50. The min matters after
		// SetMaxValue has dropped the maximum below the value. A share that rounds to no pixel
		// puts the right edge before the left one, and IsValid skips it.
		filled.right = inside.left + std::round((inside.Width() + 1) * std::min(fValue, fMax) / fMax) - 1;
		if (filled.IsValid()) {
			SetHighColor(fBarColor);
			FillRect(filled);
		}
	}
}

void BStatusBar::MessageReceived(BMessage* message)
{
	// Texts not in the message stay null: Update then keeps the old text, while Reset empties the
	// label.
	const char* text = nullptr;
	const char* trailing = nullptr;
	switch (message->what) {
		case B_UPDATE_STATUS_BAR: {
			float delta = 0;
			message->FindFloat("delta", &delta);
			message->FindString("text", &text);
			message->FindString("trailing_text", &trailing);
			Update(delta, text, trailing);
			break;
		}
		case B_RESET_STATUS_BAR:
			message->FindString("label", &text);
			message->FindString("trailing_label", &trailing);
			Reset(text, trailing);
			break;
		default:
			BView::MessageReceived(message);
	}
}

void BStatusBar::GetPreferredSize(float* width, float* height)
{
	if (width != nullptr)
		*width = Bounds().Width();
	// A height is a distance between edge rows, hence the minus 1.
	if (height != nullptr)
		*height = _TextHeight() + fBarHeight - 1;
}

void BStatusBar::SetBarColor(rgb_color color)
{
	fBarColor = color;
	Invalidate();
}

rgb_color BStatusBar::BarColor() const
{
	return fBarColor;
}

void BStatusBar::SetBarHeight(float height)
{
	// Three rows are the least that leave one inside the frame.
	fBarHeight = std::max(3.0f, height);
	Invalidate();
}

float BStatusBar::BarHeight() const
{
	return fBarHeight;
}

void BStatusBar::SetText(const char* text)
{
	fText = text != nullptr ? text : "";
	Invalidate();
}

const char* BStatusBar::Text() const
{
	return fText.c_str();
}

void BStatusBar::SetTrailingText(const char* text)
{
	fTrailingText = text != nullptr ? text : "";
	Invalidate();
}

const char* BStatusBar::TrailingText() const
{
	return fTrailingText.c_str();
}

void BStatusBar::SetMaxValue(float max)
{
	fMax = max;
	Invalidate();
}

float BStatusBar::MaxValue() const
{
	return fMax;
}

float BStatusBar::CurrentValue() const
{
	return fValue;
}

void BStatusBar::Update(float delta, const char* text, const char* trailingText)
{
	// The inner max keeps the upper bound at or above the lower one, as std::clamp requires, even
	// for a negative maximum.
	fValue = std::clamp(fValue + delta, 0.0f, std::max(0.0f, fMax));
	if (text != nullptr)
		fText = text;
	if (trailingText != nullptr)
		fTrailingText = trailingText;
	Invalidate();
}

void BStatusBar::Reset(const char* label, const char* trailingLabel)
{
	fValue = 0;
	fText.clear();
	fTrailingText.clear();
	fLabel = label != nullptr ? label : "";
	fTrailingLabel = trailingLabel != nullptr ? trailingLabel : "";
	Invalidate();
}

const char* BStatusBar::Label() const
{
	return fLabel.c_str();
}

const char* BStatusBar::TrailingLabel() const
{
	return fTrailingLabel.c_str();
}
