// The game's start-up, headless: from creating the application to its window
// shown, against the baseline of reading every data file it loads.

#include "app/NomlyApp.h"

#include <testing/Automation.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The baseline reads the bytes of five data entries, and the other benchmark starts NomlyApp, runs
// it and quits it. Run occupies the benchmark's thread, so a helper thread waits for the window
// and then sends the quit that lets Run return. Both take the data folder from here, and its
// closing slash lets entry names be appended directly.
std::string AppFolder()
{
	const char* build = getenv("NOMLY_BUILD_DIR");
	return std::string(build != nullptr ? build : "build") + "/Nomly Deluxe/";
}

// A scratch settings folder and the headless screen the game likes.
void PrepareRun(const std::string& settings)
{
	// A backend already chosen in the environment is kept, but the settings folder is overwritten,
	// so that the user's own is not used.
	setenv("PLATFORM_BACKEND", "headless", 0);
	setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
	automation::SetScreen(800, 600, B_CMAP8);
}

void BM_ReadDataFiles(benchmark::State& state)
{
	const std::string folder = AppFolder();
	std::vector<char> bytes;
	for (auto _ : state) {
		size_t total = 0;
		for (const char* name : {"Nom Graphics", "Nom Anim", "Nom Levels",
				 "Nom Titles", "Nom Sounds"}) {
			const std::filesystem::path path = folder + name;
			std::vector<std::filesystem::path> files;
			// An entry may be a folder or a single file; a folder is read one level deep.
			if (std::filesystem::is_directory(path)) {
				for (const auto& entry : std::filesystem::directory_iterator(path))
					files.push_back(entry.path());
			} else
				files.push_back(path);
			for (const auto& file : files) {
				std::ifstream in(file, std::ios::binary);
				bytes.assign(std::istreambuf_iterator<char>(in), {});
				total += bytes.size();
			}
		}
		benchmark::DoNotOptimize(total);
	}
}

void BM_StartToWindowShown(benchmark::State& state)
{
	const std::string settings = std::filesystem::temp_directory_path()
		/ "nomly-startup-bench";
	std::filesystem::create_directories(settings);
	PrepareRun(settings);
	for (auto _ : state) {
		NomlyApp* app = new NomlyApp(AppFolder().c_str());
		std::thread driver([] {
			automation::WaitForWindow("Nomly Deluxe", 10000000);
			be_app_messenger.SendMessage(B_QUIT_REQUESTED);
		});
		app->Run();
		driver.join();
		state.PauseTiming();
		// The application is deleted only after the helper has been joined, and outside the
		// timing; the quit and the join are timed.
		delete app;
		state.ResumeTiming();
	}
	std::filesystem::remove_all(settings);
}

}  // namespace

BENCHMARK(BM_ReadDataFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToWindowShown)->Unit(benchmark::kMillisecond)->Iterations(5);
