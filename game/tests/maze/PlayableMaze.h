#ifndef GAME_TESTS_MAZE_PLAYABLEMAZE_H
#define GAME_TESTS_MAZE_PLAYABLEMAZE_H

// For tests of the maze rules, the compiler and the commands that use it: a
// playable maze in the maze text's rows, the Nom's start, the ghost house
// with its door and a tunnel.
inline const char* const kGoodRows[15] = {
	"|####################|",
	"|#*...#........#...*#|",
	"|#.##.#.##..##.#.##.#|",
	"|#..................#|",
	"|#.##.#        #.##.#|",
	"|#....## #### ##....#|",
	"|####.## #  D ##.####|",
	"|    .   #  D   .    |",
	"|####.## #### ##.####|",
	"|#....#        #....#|",
	"|#.##.#.######.#.##.#|",
	"|#*.#............#.*#|",
	"|##.#.##.#..#.##.#.##|",
	"|#..................#|",
	"|####################|",
};

#endif
