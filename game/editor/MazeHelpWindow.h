#ifndef GAME_EDITOR_MAZEHELPWINDOW_H
#define GAME_EDITOR_MAZEHELPWINDOW_H

#include <interface/Window.h>

// The maze editor's help: the maze text's format, the --make-levels command
// and the editor, from the program's 'TEXT' resource 300 (apart from the
// About window's pages, which run on from 128).
class MazeHelpWindow : public BWindow {
public:
	explicit MazeHelpWindow(BPoint topLeft);

	static constexpr int32 kHelpResource = 300;
};

#endif
