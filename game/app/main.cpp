#include "app/MakeLevelsCommand.h"
#include "app/NomlyApp.h"

int
main(int argc, char** argv)
{
	if (IsMakeLevelsCommand(argc, argv))
		return RunMakeLevelsCommand(argc, argv);
	NomlyApp* app = new NomlyApp();
	app->Run();
	const int status = app->ExitStatus();
	delete app;
	return status;
}
