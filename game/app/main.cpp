/*
 * Reads the exit status before deleting the application that holds it.
 */
#include "app/NomlyApp.h"

int
main()
{
	NomlyApp* app = new NomlyApp();
	app->Run();
	const int status = app->ExitStatus();
	delete app;
	return status;
}
