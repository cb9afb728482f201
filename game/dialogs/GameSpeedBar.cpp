#include "dialogs/GameSpeedBar.h"

#include "base/NomPrefs.h"


#include <algorithm>
#include <cstdio>

namespace {

const float kMaxRate = 100;

}  // namespace

GameSpeedBar::GameSpeedBar(BRect frame, NomPrefs* working)
	: BStatusBar(frame, "Speed", "Frame Rate", " frames/second"),
	  fWorking(working),
	  fTracking(false)
{
	SetMaxValue(kMaxRate);
}

void GameSpeedBar::AttachedToWindow()
{
	BStatusBar::AttachedToWindow();
	// A copy read from an old file may hold a period of 0; it reads as the
	// slowest speed rather than a division by zero.
	// The field sits in a packed record: read it by value.
	bigtime_t period = fWorking->framePeriod;
	period = std::max<bigtime_t>(period, 1);
	SetRate(float(1000000 / period));
}

float GameSpeedBar::RateAt(float x, float left, float right)
{
	float offset = std::clamp(x - left, 0.0f, right);
	float rate = right > left ? offset * kMaxRate / (right - left) : kMaxRate;
	return std::clamp(rate, 1.0f, kMaxRate);
}

bigtime_t GameSpeedBar::PeriodForRate(float rate)
{
	int64 whole = std::max<int64>(int64(rate), 1);
	return 1000000 / whole;
}

void GameSpeedBar::SetRate(float rate)
{
	char text[32];
	snprintf(text, sizeof(text), "%3.0f", rate);
	Update(rate - CurrentValue(), nullptr, text);
}

// The rate follows the pointer from the press to the release, while it is
// over the bar's strip; the window keeps sending the pointer's moves to the
// view that took the press, so nothing waits here.
void GameSpeedBar::MouseDown(BPoint where)
{
	fTracking = true;
	Track(where);
}

void GameSpeedBar::MouseMoved(BPoint where, uint32, const BMessage*)
{
	if (fTracking)
		Track(where);
}

void GameSpeedBar::MouseUp(BPoint)
{
	fTracking = false;
}

void GameSpeedBar::Track(BPoint where)
{
	BRect bounds = Bounds();
	bool overBar = where.y >= bounds.bottom - BarHeight() && where.y <= bounds.bottom;
	if (!overBar)
		return;
	SetRate(RateAt(where.x, bounds.left, bounds.right));
	fWorking->framePeriod = PeriodForRate(CurrentValue());
}
