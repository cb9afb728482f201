/*
 * Steps an expiry date past its limits and checks that it stops there.
 */
#include "order/ExpiryDate.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpiryDate, StepsStayInTheAllowedRange)
{
	ExpiryDate date(3, 126);
	date.Step(ExpiryDate::kMonthPart, -1);
	EXPECT_EQ(date.Month(), 3) << "not before the month it started in";
	date.Step(ExpiryDate::kYearPart, +1);
	// From month 3 the steps give 2, then 1, and the third changes nothing.
	date.Step(ExpiryDate::kMonthPart, -1);
	date.Step(ExpiryDate::kMonthPart, -1);
	date.Step(ExpiryDate::kMonthPart, -1);
	EXPECT_EQ(date.Month(), 1) << "any month in a later year";
	date.Step(ExpiryDate::kYearPart, -1);
	EXPECT_EQ(date.Year(), 126);
	EXPECT_EQ(date.Month(), 3) << "back in the first year the month is lifted";
	// Twenty steps from month 3 would pass 12; the month stops there and does not carry into the
	// next year.
	for (int i = 0; i < 20; i++)
		date.Step(ExpiryDate::kMonthPart, +1);
	EXPECT_EQ(date.Month(), 12);
	date.Step(ExpiryDate::kNoPart, +1);
	EXPECT_EQ(date.Month(), 12);
	EXPECT_EQ(date.Year(), 126);
}

}  // namespace
