#ifndef GAME_MAZE_CELLCODES_H
#define GAME_MAZE_CELLCODES_H

#include <cstdint>

namespace maze {

// The cell codes of a maze and the wall shapes behind the 71 wall codes.
// A wall cell's shape is the set of its four neighbours it joins (bits below);
// each of the four full styles has a code for all 16 joins, and the post style
// has codes only for a post standing alone or in a straight line.
namespace CellCode {
constexpr uint8_t kEmpty = 0;
constexpr uint8_t kDoor = 45;
constexpr uint8_t kPill = 46;	   // 100 points
constexpr uint8_t kDot = 47;	   // 10 points
constexpr uint8_t kBigPill = 48;   // 250 points
constexpr uint8_t kHugePill = 76;  // 400 points
constexpr uint8_t kRichDot = 77;   // 77..80: 15, 20, 25, 30 points
constexpr uint8_t kLastCode = 80;
}  // namespace CellCode

constexpr int kJoinLeft = 1, kJoinRight = 2, kJoinDown = 4, kJoinUp = 8;
constexpr int kJoinShapes = 16;

constexpr int kWallStyles = 4;	// tubes, bricks, hedge, pipes
constexpr int kPostStyle = kWallStyles;
constexpr int kPostShapeCount = 7;
constexpr int kPostShapes[kPostShapeCount] = {0, kJoinLeft, kJoinRight, kJoinDown, kJoinUp,
	kJoinLeft | kJoinRight, kJoinDown | kJoinUp};
constexpr int kWallCodeCount = kWallStyles * kJoinShapes + kPostShapeCount;	 // 71

// The code of a wall of this style and shape; 0 when the style has no such shape.
uint8_t WallCode(int style, int joins);

// Style and joins of a wall code; false for a code that is no wall.
bool DescribeWall(uint8_t code, int* style, int* joins);

bool IsWall(uint8_t code);			 // 1-44 and 49-75
bool IsFood(uint8_t code);			 // 46-48 and 76-80
bool PassableForNom(uint8_t code);	 // empty or food
bool PassableForEyes(uint8_t code);	 // also the door

}  // namespace maze

#endif
