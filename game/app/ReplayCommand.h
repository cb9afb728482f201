#ifndef GAME_APP_REPLAYCOMMAND_H
#define GAME_APP_REPLAYCOMMAND_H

// "--replay FILE" on the command line shows that replay once the game is up;
// with "--verify" it is played without a window at full speed instead, and
// the run's status says whether it came out as recorded.
struct ReplayCommand {
	const char* path = nullptr;
	bool verify = false;
};

// Reads the replay options and checks the file. A verify run is set up to
// run headless at the replay's size. false, with the reason on standard
// error, when the options or the file cannot be used.
bool ReadReplayCommand(int argc, char** argv, ReplayCommand* command);

#endif
