/*
 * Checks the hint text made from a list of price breaks, which uses the first quantity of each and
 * neither its last quantity nor its price.
 */
#include "order/PriceBreaks.h"

#include <gtest/gtest.h>

namespace {

TEST(PriceBreakHint, NamesTheFirstQuantityOfEveryBreak)
{
	EXPECT_EQ(PriceBreakHint({{1, 9, 20}, {10, 49, 15}, {50, 9999, 10}}),
		"(Click arrows to see price breaks at quantity 1, 10, and 50.)");
	EXPECT_EQ(PriceBreakHint({{5, 9, 20}}),
		"(Click arrows to see price breaks at quantity and 5.)");
}

}  // namespace
