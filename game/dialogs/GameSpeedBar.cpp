#include "dialogs/GameSpeedBar.h"

#include "app/NomPrefs.h"

#include <interface/Window.h>
#include <kernel/OS.h>

#include <algorithm>
#include <cstdio>

namespace {

const float kMaxRate = 100;
const bigtime_t kMouseInterval = 20000;

}	// namespace

GameSpeedBar::GameSpeedBar(BRect frame, NomPrefs* working)
	:
	BStatusBar(frame, "Speed", "Frame Rate", " frames/second"),
	fWorking(working)
{
	SetMaxValue(kMaxRate);
}

void GameSpeedBar::AttachedToWindow()
{
	BStatusBar::AttachedToWindow();
	// A copy read from an old file may hold a period of 0; it reads as the
	// slowest speed rather than a division by zero.
	bigtime_t period = std::max<bigtime_t>(fWorking->framePeriod, 1);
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

void GameSpeedBar::MouseDown(BPoint where)
{
	uint32 buttons = B_PRIMARY_MOUSE_BUTTON;
	while (buttons & B_PRIMARY_MOUSE_BUTTON) {
		BRect bounds = Bounds();
		bool overBar = where.y >= bounds.bottom - BarHeight() && where.y <= bounds.bottom
			&& where.x >= bounds.left && where.x <= bounds.right;
		if (overBar) {
			SetRate(RateAt(where.x, bounds.left, bounds.right));
			fWorking->framePeriod = PeriodForRate(CurrentValue());
		}
		if (Window() != nullptr)
			Window()->UpdateIfNeeded();
		snooze(kMouseInterval);
		GetMouse(&where, &buttons);
	}
}
