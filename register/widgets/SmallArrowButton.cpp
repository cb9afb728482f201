/*
 * Draws a small square arrow button and turns a click or the space bar into its message. The mouse
 * methods keep two states apart: fTracking lasts from press to release, while fPressed follows
 * whether the pointer is inside. Changes of fPressed go through SetPressed, which asks for the
 * redraw, and Draw takes the bevel and the arrow's position from it.
 */
#include "widgets/SmallArrowButton.h"

#include <app/Message.h>
#include <interface/Window.h>

namespace {

// Edges are inclusive, so the frame adds kSize - 1: 0 to 12 is 13 points.
const float kSize = 13;

const rgb_color kWhite = {255, 255, 255, 255};
const rgb_color kLight = {222, 222, 222, 255};
const rgb_color kMedium = {189, 189, 189, 255};
const rgb_color kDark = {123, 123, 123, 255};
const rgb_color kDisabledDark = {170, 170, 170, 255};
const rgb_color kDisabledFace = {232, 232, 232, 255};

const uint32 kDefaultArrowMessage = 'arrw';

}  // namespace

SmallArrowButton::SmallArrowButton(BPoint origin, const char* name, BMessage* message,
	int32 direction)
	: BControl(BRect(origin.x, origin.y, origin.x + kSize - 1, origin.y + kSize - 1), name,
		nullptr, message != nullptr ? message : new BMessage(kDefaultArrowMessage),
		B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE),
	  fDirection(direction)
{
	// DrawBevel fills the whole square, so erasing a background first would only flicker.
	SetViewColor(B_TRANSPARENT_COLOR);
}

void SmallArrowButton::Draw(BRect)
{
	DrawBevel(fPressed);
	DrawTriangle();
	// Reached with Tab: the square is framed in black.
	if (IsFocus() && Window() != nullptr && Window()->IsActive()) {
		SetHighColor(0, 0, 0);
		StrokeRect(Bounds());
	}
}

// Space presses it once, as a click does.
void SmallArrowButton::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes == 1 && bytes[0] == B_SPACE) {
		if (IsEnabled())
			Invoke();
		return;
	}
	BControl::KeyDown(bytes, numBytes);
}

void SmallArrowButton::DrawBevel(bool pressed)
{
	BRect frame = Bounds();
	bool enabled = IsEnabled();
	rgb_color topLeft = !enabled ? kWhite : pressed ? kDark
													: kWhite;
	rgb_color bottomRight = !enabled ? kMedium : pressed ? kWhite
														 : kDark;
	rgb_color face = !enabled ? kDisabledFace : pressed ? kMedium
														: kLight;

	SetHighColor(face);
	FillRect(frame);
	SetHighColor(topLeft);
	StrokeLine(frame.LeftBottom(), frame.LeftTop());
	StrokeLine(frame.LeftTop(), frame.RightTop());
	SetHighColor(bottomRight);
	// Starts one point lower to leave the corner in the top line's colour; the bottom line
	// likewise stops at x = 1.
	StrokeLine(frame.RightTop() + BPoint(0, 1), frame.RightBottom());
	StrokeLine(frame.RightBottom(), frame.LeftBottom() + BPoint(1, 0));
	if (enabled && !pressed) {
		SetHighColor(kMedium);
		StrokeLine(frame.RightTop() + BPoint(-1, 2), frame.RightBottom() + BPoint(-1, -1));
		StrokeLine(frame.RightBottom() + BPoint(-1, -1), frame.LeftBottom() + BPoint(2, -1));
	}
}

// Four stacked lines, 7, 5, 3 and 1 points wide: the tip on top for up,
// at the bottom for down.
void SmallArrowButton::DrawTriangle()
{
	SetHighColor(IsEnabled() ? rgb_color{0, 0, 0, 255} : kDisabledDark);
	float offset = fPressed ? 1 : 0;
	for (int row = 0; row < 4; row++) {
		// Up runs from y = 8 to 5, down from 4 to 7; half goes 3, 2, 1, 0, so row 0 spans x = 3 to
		// 9.
		float y = fDirection == kUp ? 8 - row : 4 + row;
		float half = 3 - row;
		StrokeLine(BPoint(6 - half + offset, y + offset), BPoint(6 + half + offset, y + offset));
	}
}

void SmallArrowButton::MouseDown(BPoint)
{
	if (!IsEnabled())
		return;
	fTracking = true;
	SetPressed(true);
}

void SmallArrowButton::MouseMoved(BPoint where, uint32, const BMessage*)
{
	// Sliding off lifts the button and sliding back presses it again, as tracking goes on.
	if (fTracking)
		SetPressed(Bounds().Contains(where));
}

void SmallArrowButton::MouseUp(BPoint where)
{
	if (!fTracking)
		return;
	fTracking = false;
	SetPressed(false);
	// A release outside cancels the click: no message is sent.
	if (Bounds().Contains(where))
		Invoke();
}

void SmallArrowButton::SetPressed(bool pressed)
{
	if (pressed == fPressed)
		return;
	fPressed = pressed;
	Invalidate();
}
