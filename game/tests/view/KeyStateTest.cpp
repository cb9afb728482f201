#include <cstring>

#include <gtest/gtest.h>

#include "view/NomView.h"

namespace {

TEST(KeyState, BitOfEachKeyAndNothingBeyondTheArray)
{
	// 16 bytes and one spare after them holding every bit, which a test past
	// the array's end would find.
	uint8 states[17];
	memset(states, 0, sizeof(states));
	states[16] = 0xFF;
	struct Case {
		int32 key;
		int32 byte;
		uint8 bit;
	} down[] = {
		{0, 0, 0x80},
		{7, 0, 0x01},
		{8, 1, 0x80},
		{0x57, 10, 0x01},
		{0x5e, 11, 0x02},
		{0x61, 12, 0x40},
		{0x62, 12, 0x20},
		{0x63, 12, 0x10},
		{127, 15, 0x01},
	};
	for (const Case& c : down) {
		SCOPED_TRACE(c.key);
		EXPECT_FALSE(IsKeyDown(states, c.key));
		states[c.byte] = c.bit;
		EXPECT_TRUE(IsKeyDown(states, c.key));
		states[c.byte] = uint8(~c.bit);
		EXPECT_FALSE(IsKeyDown(states, c.key)) << "only its own bit counts";
		states[c.byte] = 0;
	}
	for (int32 key : {128, 135, 200, 255, 256, -1, 1000}) {
		SCOPED_TRACE(key);
		EXPECT_FALSE(IsKeyDown(states, key)) << "a key outside the 128 is never down";
	}
}

}
