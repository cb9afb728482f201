#include "dialogs/GameSpeedBar.h"

#include <gtest/gtest.h>

namespace {

struct SpeedCase {
	float x;
	float rate;
	bigtime_t period;
};

TEST(GameSpeedBar, PointerPositionGivesRateAndPeriod)
{
	// A bar from 0 to 200: the right end is 100 frames per second, 30 % is
	// 30, and the left end is held at 1 so the period stays finite.
	const SpeedCase cases[] = {
		{200, 100, 10000},
		{60, 30, 33333},
		{0, 1, 1000000},
		{-40, 1, 1000000},	 // dragged left of the bar
		{500, 100, 10000},	 // dragged right of it
		{101, 50.5f, 20000}	 // the period uses the whole frames per second
	};
	for (const SpeedCase& c : cases) {
		float rate = GameSpeedBar::RateAt(c.x, 0, 200);
		EXPECT_FLOAT_EQ(rate, c.rate) << c.x;
		EXPECT_EQ(GameSpeedBar::PeriodForRate(rate), c.period) << c.x;
	}
}

}  // namespace
