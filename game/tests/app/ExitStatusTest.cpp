// The finished game started as a user would, in its own process, on data
// that cannot carry a game: it must end, and say so in its exit status.

#include "tests/app/AppRunner.h"

#include <testing/ProgramRun.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace testfiles;

namespace {

const char* const kExecutable = "Nomly Deluxe";

TEST(ExitStatusTest, AFatalStartEndsWithStatusOne)
{
	struct Case {
		const char* what;
		bool withData;
		std::function<void(const std::string& folder)> damage;
		const char* message;  // on standard error
	} cases[] = {
		{"no data folders", false, nullptr, "Cannot"},
		{"master sheets of a header only", true, [](const std::string& folder) {
			 // Both: the screen decides which one is read.
			 std::filesystem::resize_file(folder + "Nom Graphics", 16);
			 std::filesystem::resize_file(folder + "Nom Graphics Big", 16);
		 },
			"BitmapGrabber $ Cannot read file data."},
		{"no level files", true, [](const std::string& folder) {
			 for (const auto& entry : std::filesystem::directory_iterator(folder + "Nom Levels"))
				 std::filesystem::remove(entry.path());
		 },
			"No level files available"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		TempFolder empty;
		std::unique_ptr<DataCopy> data;
		if (c.withData)
			data = std::make_unique<DataCopy>();
		const std::string folder = c.withData ? data->Path() : empty.Path();
		std::filesystem::copy_file(BuiltAppFolder() + kExecutable, folder + kExecutable);
		if (c.damage)
			c.damage(folder);
		TempFolder home;

		const automation::ProgramRun run = automation::RunProgram(folder + kExecutable,
			home.Path());
		EXPECT_TRUE(run.ended) << "still running after the fatal report:\n"
							   << run.errors;
		EXPECT_EQ(run.status, 1) << run.errors;
		EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
	}
}

}  // namespace
