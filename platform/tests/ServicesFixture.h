#ifndef PLATFORM_TESTS_SERVICES_FIXTURE_H
#define PLATFORM_TESTS_SERVICES_FIXTURE_H

// A fresh folder for each test and a window that records what it is sent.

#include <app/Message.h>
#include <interface/Window.h>
#include <testing/Automation.h>
#include <testing/ScopedEnvironment.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

class RecorderWindow : public BWindow {
public:
	RecorderWindow()
		: BWindow(BRect(20, 20, 219, 119), "Recorder", B_TITLED_WINDOW, 0)
	{}

	void MessageReceived(BMessage* message) override
	{
		std::lock_guard<std::mutex> lock(fLock);
		fReceived.push_back(*message);
	}

	std::vector<BMessage> Received()
	{
		std::lock_guard<std::mutex> lock(fLock);
		return fReceived;
	}

	// Waits for the count-th message (from 1) and returns a copy of it.
	bool WaitForMessage(size_t count, BMessage* message)
	{
		bool arrived = automation::WaitUntil([&] { return Received().size() >= count; });
		if (arrived)
			*message = Received()[count - 1];
		return arrived;
	}

private:
	std::mutex fLock;
	std::vector<BMessage> fReceived;
};

class ServicesTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::string pattern = std::filesystem::temp_directory_path() / "services-test-XXXXXX";
		char* made = mkdtemp(pattern.data());
		ASSERT_NE(made, nullptr);
		fFolder = made;
	}

	void TearDown() override { std::filesystem::remove_all(fFolder); }

	std::string PathOf(const std::string& name) const { return fFolder + "/" + name; }

	static std::string ReadFile(const std::string& path)
	{
		std::ifstream in(path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

	static void WriteFile(const std::string& path, const std::string& text)
	{
		std::ofstream(path, std::ios::binary) << text;
	}

	// A shell script in the folder's bin/, which a test puts on the path in
	// place of a desktop command.
	void InstallCommand(const std::string& name, const std::string& body)
	{
		WriteFile(PathOf("bin/" + name), "#!/bin/sh\n" + body);
		chmod(PathOf("bin/" + name).c_str(), 0755);
	}

	// Puts the folder's bin/ first on PATH until the test ends.
	void PutCommandsFirstOnPath()
	{
		std::filesystem::create_directory(PathOf("bin"));
		const char* path = getenv("PATH");
		fPath.emplace("PATH", PathOf("bin") + ":" + (path != nullptr ? path : ""));
	}

	// A command that notes in the folder's "log" how many arguments it was
	// given and each on a line, then ends with exitStatus.
	void InstallRecordingCommand(const std::string& name, int exitStatus)
	{
		const std::string log = PathOf("log");
		InstallCommand(name, "echo $# >> '" + log + "'\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + log + "'; done\nexit " + std::to_string(exitStatus) + "\n");
	}

	std::string fFolder;
	std::optional<automation::ScopedEnvironment> fPath;
};

#endif
