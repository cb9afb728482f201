#include "app/ZelkApp.h"

int main()
{
	ZelkApp app;
	app.Run();
	return 0;
}
