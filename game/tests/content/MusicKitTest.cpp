// The shipped modules go the game's way through the platform's music kit:
// recognised by the first importer that claims them (MOD, then S3M, then XM),
// imported, played, and long enough for the music bar.
#include <modkit/MADKit.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The code has four characters, padded with spaces, and must match exactly.
struct KitCase {
	const char* name;
	const char* code;
};

const KitCase kKitCases[] = {
	{"Maze Parade.xm", "XM  "},
	{"Corridor Chase.s3m", "S3M "},
	{"Hall Of Fame.mod", "MOD "},
	{"Pill Fever.xm", "XM  "},
	{"Moonlit Maze.xm", "XM  "},
};

void PrintTo(const KitCase& kit, std::ostream* out)
{
	*out << kit.name;
}

// Opens the library and a driver for each test and releases them afterwards. The pointers start as
// null, so TearDown, which also runs after a failed SetUp, releases just what was made.
class KitModule : public testing::TestWithParam<KitCase> {
protected:
	void SetUp() override
	{
		const char* build = std::getenv("NOMLY_BUILD_DIR");
		fPath = (fs::path(build != nullptr ? build : ".") / "Nomly Deluxe" / "Nom Musics"
			/ GetParam().name)
					.string();
		fSettings = MADStandardSettings;
		ASSERT_EQ(MADInitLibrary("", fSettings.libraryFlag, &fLibrary), MADNoErr);
		ASSERT_EQ(MADCreateDriver(&fSettings, fLibrary, &fDriver), MADNoErr);
	}

	void TearDown() override
	{
		// Release runs in the reverse order of creation: the music, then the driver it may be
		// attached to, then the library.
		if (fMusic != nullptr)
			MADReleaseMusic(&fMusic);
		if (fDriver != nullptr)
			MADReleaseDriver(fDriver);
		if (fLibrary != nullptr)
			MADReleaseLibrary(fLibrary);
	}

	std::string fPath;
	MADDriverSettings fSettings;
	MADLibrary* fLibrary = nullptr;
	MADDriverRec* fDriver = nullptr;
	MADMusic* fMusic = nullptr;
};

TEST_P(KitModule, IsClaimedFirstByTheImporterOfItsFormat)
{
	std::string claimed;
	// The order matters, as the loop stops at the first importer that accepts the file; a later
	// one that would also accept it is not asked.
	for (const char* code : {"MOD ", "S3M ", "XM  "}) {
		MADInfoRec info{};
		if (MADImporter(fLibrary, code, MADOrderTest, fPath.c_str(), nullptr, &info,
				&fSettings)
			== MADNoErr) {
			claimed = code;
			break;
		}
	}
	EXPECT_EQ(claimed, GetParam().code);
}

// A copy cut short anywhere past its first header bytes is damaged: no
// importer claims it. Bytes after the module change nothing.
TEST_P(KitModule, ACutCopyIsClaimedByNoImporter)
{
	std::ifstream in(fPath, std::ios::binary);
	std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
	// Keeps the fixed cut of 2000 bytes below well short of the whole file.
	ASSERT_GT(bytes.size(), 4096u);
	// The process id keeps test processes that run at the same time from overwriting each other's
	// copy.
	const fs::path copy = fs::temp_directory_path()
		/ ("cut-" + std::to_string(getpid()) + "-" + GetParam().code);
	// Writes the first size bytes followed by padding zeros, then tells whether some importer
	// accepts the result.
	auto claimed = [&](size_t size, size_t padding) {
		std::vector<char> cut(bytes.begin(), bytes.begin() + size);
		cut.resize(size + padding, 0);
		// The temporary stream closes at the end of this statement, so the bytes are on file
		// before an importer opens it.
		std::ofstream(copy, std::ios::binary).write(cut.data(), std::streamsize(cut.size()));
		for (const char* code : {"MOD ", "S3M ", "XM  "}) {
			MADInfoRec info{};
			if (MADImporter(fLibrary, code, MADOrderTest, copy.c_str(), nullptr, &info,
					&fSettings)
				== MADNoErr)
				return true;
		}
		return false;
	};
	// The full copy must be accepted, or the refusals below would prove nothing about the cuts.
	EXPECT_TRUE(claimed(bytes.size(), 0));
	EXPECT_TRUE(claimed(bytes.size(), 100)) << "bytes after the module";
	// The cuts run from a single missing byte to a small remainder, so both a damaged end and a
	// mostly absent body are tried.
	for (size_t size : {bytes.size() - 1, bytes.size() * 3 / 4, bytes.size() / 2,
			 bytes.size() / 10, size_t(2000)})
		EXPECT_FALSE(claimed(size, 0)) << size << " of " << bytes.size() << " bytes";
	fs::remove(copy);
}

TEST_P(KitModule, ImportsAndPlaysForAtLeastAMinute)
{
	// The fixture holds the music from the start, so TearDown releases it even when an ASSERT
	// below ends the test.
	fMusic = new MADMusic();
	MADInfoRec info{};
	ASSERT_EQ(MADImporter(fLibrary, GetParam().code, MADOrderImport, fPath.c_str(), fMusic,
				  &info, &fSettings),
		MADNoErr);
	// The music is attached before the driver starts and plays, and the chunks below are rendered
	// from that state.
	ASSERT_EQ(MADAttachDriverToMusic(fDriver, fMusic), MADNoErr);
	ASSERT_EQ(MADStartDriver(fDriver), MADNoErr);
	ASSERT_EQ(MADPlayMusic(fDriver), MADNoErr);

	// The chunk size is halved because each sample takes two bytes.
	std::vector<int16_t> chunk(fDriver->chunkSize / 2);
	double sum = 0.0;
	const int kChunks = 64;	 // about a second and a half
	for (int i = 0; i < kChunks; i++) {
		ASSERT_EQ(MADRenderChunk(chunk.data(), fDriver), MADNoErr);
		for (int16_t sample : chunk)
			sum += double(sample) * sample;
	}
	// This is the root mean square over all rendered samples; 300 is about one percent of the
	// 16-bit peak of 32767.
	EXPECT_GT(std::sqrt(sum / (kChunks * chunk.size())), 300.0) << "the opening is silent";

	int32 fullTime = 0;
	int32 currentTime = 0;
	ASSERT_EQ(MADGetMusicStatus(fDriver, &fullTime, &currentTime), MADNoErr);
	// 60 * 60 = 3600 sixtieths make the one minute asked for.
	EXPECT_GE(fullTime, 60 * 60) << "sixtieths of a second";
	EXPECT_GT(currentTime, 0);
	EXPECT_FALSE(fDriver->musicEnd.load());
}

INSTANTIATE_TEST_SUITE_P(Musics, KitModule, testing::ValuesIn(kKitCases),
	[](const testing::TestParamInfo<KitCase>& info) {
		std::string name = info.param.name;
		// Test names allow no spaces or dots, so "Maze Parade.xm" becomes "Maze_Parade_xm". The
		// cast matters because isalnum is undefined for negative values.
		for (char& c : name) {
			if (!std::isalnum(static_cast<unsigned char>(c)))
				c = '_';
		}
		return name;
	});

}  // namespace
