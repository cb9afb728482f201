/*
 * Keeps an expiry date and the part of it being edited, fFocus, which mouse, keys and arrow
 * buttons share. A click or the Left and Right keys choose the part; the Up and Down keys and the
 * two buttons step it through fDate.Step. Each change ends in Invalidate, and Draw shows the
 * result from those two fields alone.
 */
#include "windows/DateSelector.h"

#include "widgets/GrayColor.h"
#include "widgets/SmallArrowButton.h"

#include <app/Message.h>
#include <interface/InterfaceDefs.h>
#include <interface/Font.h>

#include <cstdio>
#include <ctime>

namespace {

const uint32 MSG_PLUS = 'plus';
const uint32 MSG_MINUS = 'minu';

ExpiryDate Today()
{
	// tm_mon counts from 0 and tm_year from 1900, so March 2031 becomes month 3 and year 131.
	time_t now = time(nullptr);
	struct tm local;
	localtime_r(&now, &local);
	return ExpiryDate((int16)(local.tm_mon + 1), (int16)local.tm_year);
}

}  // namespace

DateSelector::DateSelector(BRect frame, const char* name)
	: BView(frame, name, B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE),
	  fDate(Today())
{
	SetViewColor(kGrayColor);
	SetLowColor(kGrayColor);
	SetFont(be_fixed_font);
	float right = Bounds().right;
	AddChild(new SmallArrowButton(BPoint(right - 12, 0), "up", new BMessage(MSG_PLUS),
		SmallArrowButton::kUp));
	AddChild(new SmallArrowButton(BPoint(right - 12, 13), "down", new BMessage(MSG_MINUS),
		SmallArrowButton::kDown));
}

void DateSelector::AttachedToWindow()
{
	// A target must belong to a looper, which this view does only once it is attached. Without
	// this step the buttons would send to the window, their default target, and MessageReceived
	// here would not hear them.
	BView::AttachedToWindow();
	for (int32 i = 0; i < CountChildren(); i++) {
		if (BControl* control = dynamic_cast<BControl*>(ChildAt(i)))
			control->SetTarget(this);
	}
}

BRect DateSelector::PartFrame(ExpiryDate::Part part) const
{
	// Follows the text as Draw places it, starting at 2. With characters 6 units wide the month's
	// frame runs from 0 to 15 and the year's from 20 to 35.
	float digits = StringWidth("00");
	float slash = StringWidth("/");
	float left = part == ExpiryDate::kMonthPart ? 2 : 2 + digits + slash + 2;
	return BRect(left - 2, 2, left + digits + 1, Bounds().bottom - 2);
}

void DateSelector::Draw(BRect)
{
	// Years count from 1900: 99 is drawn as 99, 100 as 00 and 131 as 31.
	int year = fDate.Year() > 99 ? fDate.Year() - 100 : fDate.Year();
	char text[16];
	snprintf(text, sizeof(text), "%.2d/%.2d", (int)fDate.Month(), year % 100);
	font_height height;
	GetFontHeight(&height);
	SetHighColor(0, 0, 0);
	MovePenTo(2, (Bounds().Height() + height.ascent - height.descent) / 2);
	DrawString(text);
	if (fFocus != ExpiryDate::kNoPart)
		StrokeRect(PartFrame(fFocus));
}

void DateSelector::MouseDown(BPoint where)
{
	if (PartFrame(ExpiryDate::kMonthPart).Contains(where))
		FocusPart(ExpiryDate::kMonthPart);
	else if (PartFrame(ExpiryDate::kYearPart).Contains(where))
		FocusPart(ExpiryDate::kYearPart);
	else
		fFocus = ExpiryDate::kNoPart;
	Invalidate();
}

// A clicked part takes the keys as well.
void DateSelector::FocusPart(ExpiryDate::Part part)
{
	fFocus = part;
	if (!IsFocus())
		MakeFocus(true);
}

void DateSelector::MakeFocus(bool focus)
{
	// Losing the focus leaves fFocus as it is, so the arrow buttons still know their part. The
	// month is chosen only when no part is, which keeps a part just set by FocusPart.
	BView::MakeFocus(focus);
	if (focus && fFocus == ExpiryDate::kNoPart)
		fFocus = ExpiryDate::kMonthPart;
	Invalidate();
}

void DateSelector::KeyDown(const char* bytes, int32 numBytes)
{
	// Characters of several bytes become 0 and go to BView with the other unused keys, among them
	// Tab, which moves the focus on.
	switch (numBytes == 1 ? bytes[0] : 0) {
		case B_UP_ARROW:
			fDate.Step(fFocus, +1);
			break;
		case B_DOWN_ARROW:
			fDate.Step(fFocus, -1);
			break;
		case B_LEFT_ARROW:
			fFocus = ExpiryDate::kMonthPart;
			break;
		case B_RIGHT_ARROW:
			fFocus = ExpiryDate::kYearPart;
			break;
		default:
			BView::KeyDown(bytes, numBytes);
			return;
	}
	Invalidate();
}

void DateSelector::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case MSG_PLUS:
			fDate.Step(fFocus, +1);
			Invalidate();
			break;
		case MSG_MINUS:
			fDate.Step(fFocus, -1);
			Invalidate();
			break;
		default:
			BView::MessageReceived(message);
	}
}
