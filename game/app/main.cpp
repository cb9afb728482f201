/*
 * Runs either the level-making command or the game with its replay options, reading the exit
 * status before deleting the application that holds it.
 */
#include "app/MakeLevelsCommand.h"
#include "app/NomlyApp.h"
#include "app/ReplayCommand.h"

int main(int argc, char** argv)
{
	if (IsMakeLevelsCommand(argc, argv))
		return RunMakeLevelsCommand(argc, argv);
	ReplayCommand replay;
	if (!ReadReplayCommand(argc, argv, &replay))
		return 1;
	NomlyApp* app = new NomlyApp();
	if (replay.path != nullptr)
		app->PlayAtStart(replay.path, replay.verify);
	app->Run();
	const int status = app->ExitStatus();
	delete app;
	return status;
}
