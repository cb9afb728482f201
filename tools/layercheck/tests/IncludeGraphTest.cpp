/*
 * Checks the include graph against small source trees that each test writes to disk. The fixture
 * gives a test its own temporary root, Write fills it, and only then is the graph read, since the
 * files must exist by that time. The last test reads two subfolders as separate trees to compare
 * their header paths.
 */
#include "IncludeGraph.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A source tree in a temporary folder, written file by file.
class Tree : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The process id and test name keep tests that run at the same time out of each other's
		// folders.
		fRoot = fs::temp_directory_path() / ("layercheck-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
		// A run that died before TearDown may have left files under the same name, and they would
		// add edges to the graph.
		fs::remove_all(fRoot);
	}
	void TearDown() override { fs::remove_all(fRoot); }

	void Write(const std::string& file, const std::string& text)
	{
		fs::create_directories((fRoot / file).parent_path());
		// The unnamed stream closes at the end of the statement, so the text is on disk before a
		// graph is read.
		std::ofstream(fRoot / file) << text;
	}

	IncludeGraph Graph() { return IncludeGraph::Read(fRoot, {"tests"}); }

	fs::path fRoot;
};

TEST_F(Tree, EachFolderRecordsTheFoldersItIncludesAndTheFilesThatDo)
{
	Write("app/App.h", "#include \"window/Window.h\"\n");
	Write("window/Window.h", "#pragma once\n");
	// The blanks around # must not hide the include, and the second include stays within window,
	// so it makes no edge.
	Write("window/Window.cpp", "  #  include \"app/App.h\"\n#include \"window/Window.h\"\n");
	IncludeGraph graph = Graph();
	EXPECT_EQ(graph.Folders(), (std::vector<std::string>{"app", "window"}));
	EXPECT_EQ(graph.Includes("app"), std::set<std::string>{"window"});
	EXPECT_EQ(graph.Includes("window"), std::set<std::string>{"app"}) << "not itself";
	EXPECT_EQ(graph.Witnesses("window", "app"), std::vector<std::string>{"window/Window.cpp"});
}

TEST_F(Tree, IncludesOutsideTheTreeAndFromTestsMakeNoEdge)
{
	// <app/Message.h> of another tree, and tests that include everything.
	Write("app/App.h", "#include <app/Message.h>\n#include \"window/Window.h\"\n");
	Write("window/Window.h", "#include <string>\n");
	Write("tests/AppTest.cpp", "#include \"app/App.h\"\n#include \"window/Window.h\"\n");
	Write("tests/Fixture.h", "#pragma once\n");
	Write("window/Uses.cpp", "#include \"tests/Fixture.h\"\n#include \"app/Message.h\"\n");
	EXPECT_EQ(Graph().Includes("app"), std::set<std::string>{"window"});
	EXPECT_TRUE(Graph().Includes("window").empty());
	EXPECT_EQ(Graph().HeadersOf(), (std::set<std::string>{"app/App.h", "window/Window.h"}));
}

TEST_F(Tree, AProgramHeaderAtAPlatformHeadersPathHidesIt)
{
	Write("platform/app/Message.h", "#pragma once\n");
	Write("platform/app/Looper.h", "#pragma once\n");
	Write("game/app/Message.h", "#pragma once\n");
	Write("game/app/NomlyApp.h", "#include <app/Looper.h>\n");
	IncludeGraph platform = IncludeGraph::Read(fRoot / "platform", {"tests"});
	IncludeGraph game = IncludeGraph::Read(fRoot / "game", {"tests"});
	EXPECT_EQ(game.HeadersHiding(platform), std::vector<std::string>{"app/Message.h"});
	// With game/app as the root, the header's path no longer starts with app/, so it does not
	// match the platform's app/Message.h.
	EXPECT_TRUE(platform.HeadersHiding(IncludeGraph::Read(fRoot / "game" / "app", {}))
					.empty());
}

}  // namespace
