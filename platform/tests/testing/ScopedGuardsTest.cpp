// The guards tests clean up with: whatever a test set or made is undone
// when the guard's scope ends, and nested guards of one name unwind in turn.

#include <testing/ScopedEnvironment.h>
#include <testing/ScopedRemoval.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

const char* const kName = "PLATFORM_SCOPED_GUARDS_TEST";

std::optional<std::string> Value()
{
	const char* value = getenv(kName);
	return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void Put(const std::optional<std::string>& value)
{
	if (value)
		setenv(kName, value->c_str(), 1);
	else
		unsetenv(kName);
}

TEST(ScopedEnvironment, WhatWasThereComesBackHoweverTheScopeEnds)
{
	struct Case {
		std::optional<std::string> before;
		std::optional<std::string> inside;
	} cases[] = {
		{std::nullopt, "set"},
		{"before", "set"},
		{"before", std::nullopt},
		{std::nullopt, std::nullopt},
		{"", "set"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.before.value_or("(unset)") + " -> " + c.inside.value_or("(unset)"));
		Put(c.before);
		{
			const automation::ScopedEnvironment guard(kName, c.inside);
			EXPECT_EQ(Value(), c.inside);
			{
				const automation::ScopedEnvironment nested(kName, "nested");
				EXPECT_EQ(Value(), "nested");
			}
			EXPECT_EQ(Value(), c.inside);
		}
		EXPECT_EQ(Value(), c.before);
	}
	unsetenv(kName);
}

TEST(ScopedRemoval, AFileOrAFolderWithAllItHoldsGoes)
{
	const std::string base = testing::TempDir() + "scoped-removal-" + std::to_string(getpid());
	{
		const automation::ScopedRemoval file(base + ".txt");
		std::ofstream(file.Path()) << "text";
		const automation::ScopedRemoval folder(base);
		std::filesystem::create_directories(base + "/inner");
		std::ofstream(base + "/inner/file") << "text";
	}
	EXPECT_FALSE(std::filesystem::exists(base + ".txt"));
	EXPECT_FALSE(std::filesystem::exists(base));
	// Nothing there at the end is no error.
	{
		const automation::ScopedRemoval nothing(base + "-never-made");
	}
}

}  // namespace
