/*
 * Gives each test a folder of its own: SetUp makes it with mkdtemp, the tests build paths inside
 * it, and TearDown deletes it with all its contents.
 */
#ifndef PLATFORM_TESTS_STORAGE_FIXTURE_H
#define PLATFORM_TESTS_STORAGE_FIXTURE_H

// A fresh folder for each test, removed afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class StorageTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::string pattern = std::filesystem::temp_directory_path() / "storage-test-XXXXXX";
		// mkdtemp overwrites the six X in place, so it needs the string's own writable,
		// null-terminated buffer.
		char* made = mkdtemp(pattern.data());
		ASSERT_NE(made, nullptr);
		fFolder = made;
	}
	void TearDown() override { std::filesystem::remove_all(fFolder); }

	std::string PathOf(const std::string& name) const { return fFolder + "/" + name; }

	std::string fFolder;
};

#endif
