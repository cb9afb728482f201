#ifndef GAME_EDITOR_MAZEEDITORMESSAGES_H
#define GAME_EDITOR_MAZEEDITORMESSAGES_H

// Commands inside the maze editor: its menus, and what its views tell it.
enum {
	MSG_MAZE_EDITED = 'mzEd',	// the grid view painted a cell
	MSG_BRUSH_CHOSEN = 'mzBr',	// "character": the palette's choice (int8)
	MSG_MAZE_FILE_NEW = 'mzNw',
	MSG_MAZE_FILE_OPEN = 'mzOp',  // "name": a file of the mazes folder
	MSG_MAZE_FILE_SAVE = 'mzSa',
	MSG_MAZE_UNDO = 'mzUn',
	MSG_MAZE_ADD = 'mzAd',
	MSG_MAZE_REMOVE = 'mzRm',
	MSG_MAZE_PREVIOUS = 'mzPv',
	MSG_MAZE_NEXT = 'mzNx',
	MSG_MAZE_PLAY = 'mzPl',
	MSG_MAZE_NAMED = 'mzNm',  // the maze's name field changed
	MSG_MAZE_HELP = 'mzHp',
	MSG_FAULT_CHOSEN = 'mzFc',	   // a fault of the list was selected
	MSG_DISCARD_ANSWERED = 'mzDs'  // "which": 0 lets the changes go; "then": the command
};

#endif
