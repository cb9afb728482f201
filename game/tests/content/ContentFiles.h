/*
 * Loads whole files into memory and picks big-endian numbers out of them at fixed offsets, filling
 * a plain struct for each format. A reader first checks that the fixed header is there, then that
 * the file is as long as the header says, and only then copies the rest. On false the struct may
 * already be partly filled, so callers must check the result. Longer files are accepted, and
 * fileSize lets a test check the exact length. The other helpers find the tool and its folders
 * through environment variables and run commands.
 */
#ifndef GAME_TESTS_CONTENT_CONTENTFILES_H
#define GAME_TESTS_CONTENT_CONTENTFILES_H

// Small readers of the made data files, kept apart from the game's own so
// that the files are checked against their format, not against one reader.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace content_test {

using Bytes = std::vector<uint8_t>;

inline std::string DataFolder()
{
	const char* build = std::getenv("NOMLY_BUILD_DIR");
	return std::string(build ? build : ".") + "/Nomly Deluxe";
}

inline std::string ToolPath()
{
	const char* build = std::getenv("NOMLY_BUILD_DIR");
	return std::string(build ? build : ".") + "/tools/mkcontent/mkcontent";
}

inline std::string ContentSources()
{
	const char* source = std::getenv("NOMLY_SOURCE_DIR");
	return std::string(source ? source : ".") + "/game/content";
}

inline bool ReadFile(const std::string& path, Bytes* bytes)
{
	// An empty file is read successfully as zero bytes, so the length checks are left to the
	// callers.
	std::ifstream file(path, std::ios::binary);
	if (!file)
		return false;
	bytes->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
	return true;
}

inline uint32_t Be32(const Bytes& b, size_t at)
{
	// Nothing here checks the range: at + 3 must lie inside the data. The casts keep a high top
	// byte from being shifted into the sign of an int.
	return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8
		| b[at + 3];
}

inline int16_t Be16(const Bytes& b, size_t at)
{
	// The sign comes from the top bit: FF FE is -2.
	return int16_t(uint16_t(b[at] << 8 | b[at + 1]));
}

inline float BeFloat(const Bytes& b, size_t at)
{
	uint32_t bits = Be32(b, at);
	float value;
	std::memcpy(&value, &bits, sizeof value);
	return value;
}

// A graphics data file: bounds, then rows padded to 4 bytes.
struct Picture {
	// With right and bottom at -1 the inclusive bounds describe an empty picture.
	float left = 0, top = 0, right = -1, bottom = -1;
	int width = 0, height = 0, rowBytes = 0;
	Bytes pixels;  // unpadded, width bytes a row
	size_t fileSize = 0;

	uint8_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

inline bool ReadPicture(const std::string& path, Picture* picture)
{
	Bytes bytes;
	if (!ReadFile(path, &bytes) || bytes.size() < 16)
		return false;
	picture->fileSize = bytes.size();
	picture->left = BeFloat(bytes, 0);
	picture->top = BeFloat(bytes, 4);
	picture->right = BeFloat(bytes, 8);
	picture->bottom = BeFloat(bytes, 12);
	// Bounds include their last pixel, so left 0 and right 29 make a width of 30. Its rows take
	// (30 + 3) / 4 * 4 = 32 bytes.
	picture->width = int(picture->right - picture->left) + 1;
	picture->height = int(picture->bottom - picture->top) + 1;
	picture->rowBytes = (picture->width + 3) / 4 * 4;
	if (bytes.size() < 16 + size_t(picture->rowBytes) * picture->height)
		return false;
	picture->pixels.clear();
	for (int y = 0; y < picture->height; y++) {
		auto row = bytes.begin() + 16 + size_t(y) * picture->rowBytes;
		// Only the visible bytes are kept, so At can step by width instead of rowBytes.
		picture->pixels.insert(picture->pixels.end(), row, row + picture->width);
	}
	return true;
}

// An animation sheet.
struct Sheet {
	uint32_t mainKind = 0, imposeKind = 0;
	int32_t mainId = 0, imposeId = 0;
	int16_t rate = 0;
	std::vector<std::array<int16_t, 2>> steps;
	size_t fileSize = 0;
};

inline bool ReadSheet(const std::string& path, Sheet* sheet)
{
	Bytes b;
	if (!ReadFile(path, &b) || b.size() < 28)
		return false;
	sheet->fileSize = b.size();
	sheet->mainKind = Be32(b, 0);
	sheet->imposeKind = Be32(b, 4);
	sheet->mainId = int32_t(Be32(b, 8));
	// This number starts at 14, not right behind mainId, which ends at 12. Bytes 12, 13 and 18 to
	// 23 are not read.
	sheet->imposeId = int32_t(Be32(b, 14));
	sheet->rate = Be16(b, 24);
	int16_t count = Be16(b, 26);
	// The sign is tested first, since a negative count would turn into a huge size_t.
	if (count < 0 || b.size() < 28 + 4 * size_t(count))
		return false;
	sheet->steps.clear();
	for (int i = 0; i < count; i++)
		sheet->steps.push_back({Be16(b, 28 + 4 * i), Be16(b, 30 + 4 * i)});
	return true;
}

using Maze = std::array<uint8_t, 300>;

struct LevelFileContents {
	int16_t count = 0;
	uint32_t kind = 0;
	std::vector<Maze> mazes;
	size_t fileSize = 0;
};

inline bool ReadLevels(const std::string& path, LevelFileContents* levels)
{
	Bytes b;
	if (!ReadFile(path, &b) || b.size() < 48)
		return false;
	levels->fileSize = b.size();
	levels->count = Be16(b, 4);
	levels->kind = Be32(b, 40);
	// Mazes follow the 48-byte header at 300 bytes each, so two of them need 648 bytes.
	if (levels->count < 0 || b.size() < 48 + 300 * size_t(levels->count))
		return false;
	levels->mazes.resize(levels->count);
	for (int i = 0; i < levels->count; i++)
		std::memcpy(levels->mazes[i].data(), &b[48 + 300 * size_t(i)], 300);
	return true;
}

// Runs a command, returns its exit status and what it printed (both streams).
inline int RunCommand(const std::string& command, std::string* output)
{
	FILE* pipe = popen((command + " 2>&1").c_str(), "r");
	if (pipe == nullptr)
		return -1;
	char buffer[512];
	output->clear();
	while (fgets(buffer, sizeof buffer, pipe) != nullptr)
		*output += buffer;
	int status = pclose(pipe);
	// A command ended by a signal has no exit code and gives -1, as does a pipe that could not be
	// opened.
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string Quoted(const std::string& path)
{
	// Needed for paths with spaces, such as the data folder's.
	return "'" + path + "'";
}

}  // namespace content_test

#endif
