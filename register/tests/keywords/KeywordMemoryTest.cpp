/*
 * Checks that the first keyword remembered for a name wins until Forget() clears the memory, and
 * that an unknown name gives an empty string.
 */
#include "keywords/KeywordMemory.h"

#include <gtest/gtest.h>

namespace {

TEST(KeywordMemoryTest, FirstKeywordOfAPassIsKept)
{
	KeywordMemory memory;
	EXPECT_EQ(memory.KeywordFor("Maze Maker"), "");
	memory.Remember("Maze Maker", "first");
	memory.Remember("Maze Maker", "second");
	memory.Remember("Tiler", "tile");
	EXPECT_EQ(memory.KeywordFor("Maze Maker"), "first");
	EXPECT_EQ(memory.KeywordFor("Tiler"), "tile");
	memory.Forget();
	EXPECT_EQ(memory.KeywordFor("Tiler"), "");
	memory.Remember("Maze Maker", "second");
	EXPECT_EQ(memory.KeywordFor("Maze Maker"), "second");
}

}  // namespace
