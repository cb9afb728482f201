#ifndef PLATFORM_TESTS_STORAGE_FIXTURE_H
#define PLATFORM_TESTS_STORAGE_FIXTURE_H

// A fresh folder for each test, removed afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Sets an environment variable (null: unsets it) for a scope, then puts
// back what was there.
class ScopedEnv {
public:
	ScopedEnv(const char* name, const char* value)
		: fName(name)
	{
		const char* old = getenv(name);
		fHad = old != nullptr;
		if (fHad)
			fOld = old;
		Set(value);
	}
	~ScopedEnv() { Set(fHad ? fOld.c_str() : nullptr); }
	void Set(const char* value)
	{
		if (value != nullptr)
			setenv(fName.c_str(), value, 1);
		else
			unsetenv(fName.c_str());
	}

private:
	std::string fName;
	std::string fOld;
	bool fHad;
};

class StorageTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::string pattern = std::filesystem::temp_directory_path() / "storage-test-XXXXXX";
		char* made = mkdtemp(pattern.data());
		ASSERT_NE(made, nullptr);
		fFolder = made;
	}
	void TearDown() override { std::filesystem::remove_all(fFolder); }

	std::string PathOf(const std::string& name) const { return fFolder + "/" + name; }

	std::string fFolder;
};

#endif
