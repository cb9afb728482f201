#ifndef GAME_MAZE_MAZELEGEND_H
#define GAME_MAZE_MAZELEGEND_H

#include <cstdint>

namespace maze {

// The characters of a maze text, one a cell:
//
//   ' '  empty corridor         '.'  food dot (10)
//   '#'  wall, blue tubes       '1'..'4'  richer dots (15, 20, 25, 30)
//   '='  wall, red bricks       '*'  pill (100)
//   '%'  wall, green hedge      '@'  big pill (250)
//   '&'  wall, gold pipes       '$'  huge pill (400)
//   'o'  post: alone or in a straight line
//   'D'  ghost-house door
struct MazeLegendEntry {
	char character;
	const char* name;  // as the editor's palette shows it
	int wallStyle;	   // 0-3, kPostStyle, or -1 for a cell that is no wall
	uint8_t code;	   // the cell code of a cell that is no wall
};

constexpr int kMazeLegendSize = 15;
extern const MazeLegendEntry kMazeLegend[kMazeLegendSize];

// The entry of a character, or null for a character of no cell.
const MazeLegendEntry* FindLegendEntry(char character);

}  // namespace maze

#endif
