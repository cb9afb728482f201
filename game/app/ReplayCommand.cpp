#include "app/ReplayCommand.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "replay/GameRecording.h"
#include "replay/ReplayFile.h"

bool ReadReplayCommand(int argc, char** argv, ReplayCommand* command)
{
	for (int i = 1; i < argc; i++) {
		if (strcmp(argv[i], "--verify") == 0)
			command->verify = true;
		else if (strcmp(argv[i], "--replay") == 0) {
			if (i + 1 >= argc) {
				fprintf(stderr, "--replay needs the replay file to play.\n");
				return false;
			}
			command->path = argv[++i];
		}
	}
	if (command->verify && command->path == nullptr) {
		fprintf(stderr, "--verify checks a replay: give it with --replay FILE.\n");
		return false;
	}
	if (command->path == nullptr)
		return true;

	GameRecording recording;
	const char* error = ReplayFile::Load(command->path, &recording);
	if (error != nullptr) {
		fprintf(stderr, "%s: %s\n", command->path, error);
		return false;
	}
	if (command->verify) {
		// In memory, on a screen of the size the game was played at, of the
		// depth the game asks for (so no advice about the screen comes up).
		setenv("PLATFORM_BACKEND", "headless", 1);
		setenv("PLATFORM_SCREEN", recording.bigLayout ? "1024x768x8" : "800x600x8", 1);
	}
	return true;
}
