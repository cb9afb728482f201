/*
 * Runs the application until it quits, then returns its status.
 */
#include "app/ZelkApp.h"

int main()
{
	ZelkApp app;
	app.Run();
	return app.ExitStatus();
}
