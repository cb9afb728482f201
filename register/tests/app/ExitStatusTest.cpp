// The finished order tool started as a user would, in its own process.

#include <storage/ElfSection.h>
#include <storage/File.h>
#include <storage/ResourceArchive.h>
#include <testing/ProgramRun.h>
#include <testing/ScopedRemoval.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Without NOMLY_BUILD_DIR the program is looked for below the current folder.
std::string BuiltRegister()
{
	const char* build = getenv("NOMLY_BUILD_DIR");
	return std::string(build != nullptr ? build : ".") + "/Register/Register";
}

TEST(ExitStatusTest, AStartWithoutResourcesEndsWithStatusOne)
{
	std::string folder = std::filesystem::temp_directory_path() / "register-run-XXXXXX";
	ASSERT_NE(mkdtemp(folder.data()), nullptr);
	const automation::ScopedRemoval removal(folder);
	const std::string copy = folder + "/Register";
	// The test overwrites bytes of the program, so it works on a copy and leaves the built one
	// intact.
	std::filesystem::copy_file(BuiltRegister(), copy);
	{
		// A damaged footer: the resources in their section are not found.
		BFile program(copy.c_str(), B_READ_ONLY);
		off_t offset = 0;
		uint64 size = 0;
		ASSERT_EQ(storage_private::find_elf_section(program._Fd(),
					  storage_private::kResourceSectionName, &offset, &size),
			B_OK);
		// Opened for reading as well as writing, which keeps the content; writing alone would
		// empty the file.
		std::fstream file(copy, std::ios::in | std::ios::out | std::ios::binary);
		// The footer is the end of the section: at offset 1000 with size 500, a footer of 20 bytes
		// would start at 1480.
		file.seekp(offset + off_t(size) - off_t(storage_private::kResourceFooterSize));
		file.write("XXXXXXXX", 8);
	}

	// Both files are closed by now. The damage is on disk, and a program still open for writing
	// could not be started.
	const automation::ProgramRun run = automation::RunProgram(copy, folder);
	EXPECT_TRUE(run.ended) << run.errors;
	EXPECT_EQ(run.status, 1) << run.errors;
	EXPECT_NE(run.errors.find("Whoops, forgot to make the resources."), std::string::npos)
		<< run.errors;
}

}  // namespace
