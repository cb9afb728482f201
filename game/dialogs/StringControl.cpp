/*
 * Shows a label as bare text that lights up under the pointer or with the keyboard focus and
 * invokes its message on a mouse press. Draw picks no colour: MouseMoved, MakeFocus and SetEnabled
 * set the view's high colour and invalidate it.
 */
#include "dialogs/StringControl.h"

#include <cmath>

namespace {

constexpr rgb_color kDefaultNormal = {0, 0, 0, 255};
constexpr rgb_color kDefaultHighlight = {0, 100, 255, 255};

}

StringControl::StringControl(BRect frame, const char* name, const char* label,
	BMessage* message, const rgb_color* highlightColor, const rgb_color* normalColor,
	const BFont* font, uint32 resizingMode, uint32 flags)
	: BControl(frame, name, label, message, resizingMode, flags),
	  fFont(font != nullptr ? *font : *be_plain_font),
	  fNormalColor(normalColor != nullptr ? *normalColor : kDefaultNormal),
	  fHighlightColor(highlightColor != nullptr ? *highlightColor : kDefaultHighlight),
	  fEnabled(true),
	  fPointerInside(false),
	  fFocused(false)
{
	font_height heights;
	fFont.GetHeight(&heights);
	// The baseline is measured up from the bottom edge: with height 20 and descent 3 it lies at
	// 16.
	fTextOrigin = BPoint(1, Bounds().Height() - (heights.descent + 1));
	SetFont(&fFont);
	SetHighColor(fNormalColor);
}

StringControl::~StringControl() = default;

void StringControl::Draw(BRect updateRect)
{
	BControl::Draw(updateRect);
	if (Label() != nullptr)
		DrawString(Label(), fTextOrigin);
}

void StringControl::MouseDown(BPoint)
{
	// Acts on the press and does not wait for the release.
	Invoke();
}

void StringControl::MouseMoved(BPoint, uint32 transit, const BMessage* dragMessage)
{
	// Something dragged across the control does not light it up.
	if (dragMessage != nullptr || transit == B_INSIDE_VIEW || !fEnabled)
		return;
	if (transit == B_ENTERED_VIEW) {
		fPointerInside = true;
		SetHighColor(fHighlightColor);
		Invalidate();
	} else if (transit == B_EXITED_VIEW && !fFocused) {
		fPointerInside = false;
		SetHighColor(fNormalColor);
		Invalidate();
	}
}

void StringControl::MakeFocus(bool focused)
{
	BControl::MakeFocus(focused);
	// A repeated call with the same state needs no redraw.
	if (focused == fFocused)
		return;
	fFocused = focused;
	SetHighColor(focused ? fHighlightColor : fNormalColor);
	Invalidate();
}

void StringControl::GetPreferredSize(float* width, float* height)
{
	font_height heights;
	fFont.GetHeight(&heights);
	// Whole pixels: a control never ends inside a pixel.
	if (width != nullptr)
		*width = ceilf(fFont.StringWidth(Label() != nullptr ? Label() : "")) + 2;
	// Adds one pixel on each side, matching the text's start at x = 1.
	if (height != nullptr)
		*height = ceilf(heights.ascent + heights.descent) + 2;
}

void StringControl::ResizeToPreferred()
{
	float width;
	float height;
	GetPreferredSize(&width, &height);
	ResizeTo(width, height);
	font_height heights;
	fFont.GetHeight(&heights);
	// The height now fits the text, so the baseline is measured from the top instead.
	fTextOrigin = BPoint(1, heights.ascent + 1);
	Invalidate();
}

void StringControl::SetEnabled(bool enabled)
{
	BControl::SetEnabled(enabled);
	// Compares with the old fEnabled, which must therefore be updated afterwards; enabling an
	// already enabled control keeps its highlight.
	if (enabled && !fEnabled)
		SetHighColor(fNormalColor);
	fEnabled = enabled;
	Invalidate();
}
