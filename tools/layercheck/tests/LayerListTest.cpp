/*
 * Checks the parsing of layers.txt and the faults found when a real tree on disk is held against
 * it. The fixture's Check reads both the list and the include graph from the same root, so a test
 * must write layers.txt and the sources first. The second test runs a table of small trees through
 * it, one after another in the same folder.
 */
#include "IncludeGraph.h"
#include "LayerList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A tree of a few one-include files and its layers.txt, in a temporary folder.
class LayerTree : public ::testing::Test {
protected:
	void SetUp() override
	{
		fRoot = fs::temp_directory_path() / ("layerlist-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
		fs::remove_all(fRoot);
		fs::create_directories(fRoot);
	}
	void TearDown() override { fs::remove_all(fRoot); }

	void Write(const std::string& file, const std::string& text)
	{
		fs::create_directories((fRoot / file).parent_path());
		std::ofstream(fRoot / file) << text;
	}

	std::vector<LayerFault> Check()
	{
		LayerList layers;
		// EXPECT_TRUE is used because the ASSERT macros return without a value, which does not
		// compile in a function that returns a vector.
		EXPECT_TRUE(layers.Read(fRoot / "layers.txt"));
		return layers.Check(IncludeGraph::Read(fRoot, {"tests"}));
	}

	fs::path fRoot;
};

TEST_F(LayerTree, TheListIsReadFromTheBottomWithoutCommentsOrBlanks)
{
	// The two blanks after data must be trimmed, or the folder would be stored under a name that
	// no lookup matches.
	Write("layers.txt", "# from the bottom\nbase\n\ndata  \n# rules\nengine\n");
	LayerList layers;
	ASSERT_TRUE(layers.Read(fRoot / "layers.txt"));
	EXPECT_EQ(layers.Folders(), (std::vector<std::string>{"base", "data", "engine"}));
	EXPECT_TRUE(layers.Below("base", "engine"));
	EXPECT_FALSE(layers.Below("engine", "base"));
	EXPECT_FALSE(layers.Below("base", "base"));
	EXPECT_FALSE(layers.Below("sound", "engine")) << "a folder not listed is below nothing";
	EXPECT_FALSE(LayerList().Read(fRoot / "missing.txt"));
}

TEST_F(LayerTree, AnIncludeOfALaterFolderIsAFaultWithItsFiles)
{
	// All cases share the list base, data, engine. Where base and data include each other, data to
	// base is allowed (0 < 1), so only base to data is a fault.
	const struct {
		const char* what;
		std::vector<std::pair<std::string, std::string>> files;
		std::vector<LayerFault> faults;
	} cases[] = {
		{"includes below only",
			{{"base/Prefs.h", "#pragma once\n"}, {"data/Level.h", "#include \"base/Prefs.h\"\n"},
				{"engine/Rules.cpp", "#include \"data/Level.h\"\n#include <base/Prefs.h>\n"}},
			{}},
		{"an include of a later folder, as the audio one of the dialogs",
			{{"base/Prefs.h", "#pragma once\n"}, {"engine/Rules.h", "#pragma once\n"},
				{"data/Level.cpp", "#include \"engine/Rules.h\"\n"},
				{"data/Sheet.cpp", "  #  include \"engine/Rules.h\"\n"}},
			{{"data", "engine", {"data/Level.cpp", "data/Sheet.cpp"}}}},
		{"two folders including each other",
			{{"base/Prefs.h", "#include \"data/Level.h\"\n"},
				{"data/Level.h", "#include \"base/Prefs.h\"\n"}},
			{{"base", "data", {"base/Prefs.h"}}}},
		{"a folder the list forgot, and tests that include everything",
			{{"base/Prefs.h", "#pragma once\n"}, {"sound/Mixer.h", "#include \"base/Prefs.h\"\n"},
				{"tests/All.cpp", "#include \"engine/Rules.h\"\n#include \"base/Prefs.h\"\n"}},
			{{"sound", "", {}}}},
	};
	for (const auto& c : cases) {
		// Files left from the case before would add edges to this one; layers.txt goes with them
		// and is written anew.
		fs::remove_all(fRoot);
		Write("layers.txt", "base\ndata\nengine\n");
		for (const auto& [file, text] : c.files)
			Write(file, text);
		// The comparison covers the order of the faults and of the files in them, so expected
		// values must be listed in name order.
		EXPECT_EQ(Check(), c.faults) << c.what;
	}
}

}  // namespace
