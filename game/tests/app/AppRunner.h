#ifndef GAME_TESTS_APP_APPRUNNER_H
#define GAME_TESTS_APP_APPRUNNER_H

// Runs the real application headless, with the settings in a scratch folder.

#include "app/NomlyApp.h"
#include "tests/data/TestFiles.h"

#include <testing/Automation.h>
#include <testing/ScopedEnvironment.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace testfiles {

// The data folders beside the built program.
inline std::string BuiltAppFolder()
{
	const char* build = getenv("NOMLY_BUILD_DIR");
	return std::string(build != nullptr ? build : ".") + "/Nomly Deluxe/";
}

class AppRunner {
public:
	AppRunner() { automation::Drive(); }

	// The game keeps its settings in a folder of its own.
	std::string SettingsFile() const { return fSettings / "nomly-deluxe/Nomly Data"; }

	// Runs the application on this thread while `drive` runs beside it; the
	// application is asked to quit once `drive` returns, however it went.
	void RunApp(const std::string& appFolder, const std::function<void()>& drive)
	{
		NomlyApp* app = new NomlyApp(appFolder.c_str());
		std::thread driver([&] {
			drive();
			automation::ReleaseAllKeys();
			// Fatal alerts nobody expected would hold the application.
			while (automation::PressAlertButton("Quit", 300000)) {
			}
			be_app_messenger.SendMessage(B_QUIT_REQUESTED);
		});
		app->Run();
		driver.join();
		delete app;
	}

private:
	TempFolder fSettings;
	const automation::ScopedEnvironment fConfig{"XDG_CONFIG_HOME", fSettings.Path()};
};

// A copy of the built data folders that a test may change.
class DataCopy : public TempFolder {
public:
	DataCopy()
	{
		for (const char* folder : {"Nom Graphics", "Nom Graphics Big", "Nom Anim",
				 "Nom Levels", "Nom Titles", "Nom Sounds", "Nom Musics"}) {
			std::filesystem::copy(BuiltAppFolder() + folder, *this / folder,
				std::filesystem::copy_options::recursive);
		}
	}
};

}  // namespace testfiles

#endif
