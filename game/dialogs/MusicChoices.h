#ifndef GAME_DIALOGS_MUSICCHOICES_H
#define GAME_DIALOGS_MUSICCHOICES_H

#include <string>
#include <vector>

// What the dialogs offer of the music: whether sound works at all, and the
// file names of the music list in its order.
struct MusicChoices {
	bool soundReady = false;
	std::vector<std::string> names;
};

#endif
