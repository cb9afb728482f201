#ifndef GAME_BASE_GAMEMESSAGES_H
#define GAME_BASE_GAMEMESSAGES_H

// Commands of the game window, sent by its menus, the main-screen buttons,
// the view and the dialogs.
enum {
	MSG_NEW_GAME = 'nGam',
	MSG_MAIN_SCREEN = 'aGam',
	MSG_HALL_OF_FAME = 'doHf',
	MSG_PREFERENCES = 'doPr',
	MSG_LINEAR_PLAY = 'pLin',
	MSG_RANDOM_PLAY = 'pRan',
	MSG_PREFS_CLOSED = 'rmPr',
	MSG_LEVELS_CLOSED = 'rmLW',
	MSG_HALL_OF_FAME_CLOSED = 'rmHf',
	MSG_EDIT_MAZES = 'eMaz',
	MSG_MAZE_EDITOR_CLOSED = 'rmMz',
	// From the maze editor, with the level file's "name" (string) and
	// "data" (raw bytes): it was saved; or: play its maze "level" (int16).
	MSG_LEVEL_FILE_SAVED = 'mzLv',
	MSG_PLAY_MAZE = 'plMz',

	// From the application, with the sound set made beside the window's
	// start ("sounds", pointer): the window takes it and starts the music.
	MSG_SOUNDS_READY = 'rmSn',

	// Sound and music options.
	MSG_MUSIC_IN_GAME = 'mGam',
	MSG_SOUNDS_IN_GAME = 'sGam',
	MSG_WAKA_WAKA = 'Waka',
	MSG_PLAY_NEXT_MUSIC = 'pNMu',
	MSG_MUSIC_ON_OFF = 'mTog',
	MSG_CYCLE_NEVER = 'cycN',
	MSG_CYCLE_IN_MENUS = 'cycM',
	MSG_CYCLE_IN_GAME = 'cycG',
	MSG_SELECT_MUSIC = 'pSMu',	// "index": the chosen item's position

	// Replays.
	MSG_PLAY_REPLAY_FILE = 'plRf',	// "path": a file named on the command line;
									// "verify": at full speed, the result to the application
	MSG_PLAY_ROW_REPLAY = 'plRw'	// "row": the hall-of-fame row whose game to show
};

// Messages to the application.
enum {
	MSG_ABOUT_CLOSED = 'rmAw',	// the About window has quit
	// A replay played at full speed has ended: "score", "levels", "frames" as
	// played, "recorded score", "recorded levels", "recorded frames", and
	// "recorded" when the game played the whole recording and came to those.
	MSG_REPLAY_CHECKED = 'rpCk'
};

#endif
