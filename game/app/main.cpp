// Program entry of the game: for now the application starts and quits.

#include <app/Application.h>

int main()
{
	BApplication app("application/x-vnd.Zentrova-Nomly_Deluxe");
	if (app.InitCheck() != B_OK)
		return 1;
	app.PostMessage(B_QUIT_REQUESTED);
	app.Run();
	return 0;
}
