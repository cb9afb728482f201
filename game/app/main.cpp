#include "app/NomlyApp.h"

int
main()
{
	NomlyApp* app = new NomlyApp();
	app->Run();
	delete app;
	return 0;
}
