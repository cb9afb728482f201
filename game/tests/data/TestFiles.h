/*
 * Gives the data tests real files to work on. A test builds its contents as a chain of Bytes
 * calls, hands the vector to TempFolder::Write and uses the returned path to read or retype the
 * file. The folder lives as long as its TempFolder object, so paths from it are of no use
 * afterwards.
 */
#ifndef GAME_TESTS_DATA_TESTFILES_H
#define GAME_TESTS_DATA_TESTFILES_H

// Small helpers for the data tests: a scratch folder that is removed again,
// big-endian byte builders, and the game's own data-file type attribute.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/xattr.h>
#include <vector>

namespace testfiles {

class TempFolder {
public:
	TempFolder()
	{
		const char* home = getenv("HOME");
		std::string pattern = std::string(home != nullptr ? home : "/tmp")
			+ "/nomly-test-XXXXXX";
		// mkdtemp writes the final name over the X characters, so it needs a writable,
		// zero-terminated copy.
		std::vector<char> name(pattern.begin(), pattern.end());
		name.push_back('\0');
		fPath = mkdtemp(name.data());
	}
	~TempFolder() { std::filesystem::remove_all(fPath); }

	// The folder's path, ending in "/".
	std::string Path() const { return fPath + "/"; }
	std::string operator/(const std::string& name) const { return Path() + name; }

	std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const
	{
		const std::string path = Path() + name;
		// Names may contain folders, as in "Nom Levels/First"; those not there yet are made on the
		// way.
		std::filesystem::create_directories(std::filesystem::path(path).parent_path());
		std::ofstream out(path, std::ios::binary | std::ios::trunc);
		out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
		return path;
	}

private:
	std::string fPath;
};

// Bytes of a big-endian data file, built field by field.
struct Bytes {
	std::vector<uint8_t> data;

	Bytes& U8(uint8_t value)
	{
		data.push_back(value);
		return *this;
	}
	Bytes& Be16(int32_t value)
	{
		// Just the low 16 bits are kept, so -5 becomes FF FB.
		return U8(uint8_t(value >> 8)).U8(uint8_t(value));
	}
	Bytes& Be32(uint32_t value)
	{
		return Be16(int32_t(value >> 16)).Be16(int32_t(value & 0xFFFF));
	}
	Bytes& BeFloat(float value)
	{
		uint32_t bits;
		// Takes over the bit pattern of the float, not its value converted to an integer.
		memcpy(&bits, &value, sizeof(bits));
		return Be32(bits);
	}
	Bytes& Fill(size_t count, uint8_t value)
	{
		data.insert(data.end(), count, value);
		return *this;
	}
	Bytes& Append(const std::vector<uint8_t>& more)
	{
		data.insert(data.end(), more.begin(), more.end());
		return *this;
	}
	Bytes& Cut(size_t count)
	{
		// The count must not exceed the bytes present, since the unsigned difference would wrap to
		// a huge size.
		data.resize(data.size() - count);
		return *this;
	}
};

inline std::string FileType(const std::string& path)
{
	char type[256];
	const ssize_t length = getxattr(path.c_str(), "user.mime_type", type, sizeof(type));
	// The stored text may include its terminating zero, which strnlen drops. A missing attribute
	// gives an empty string.
	return length > 0 ? std::string(type, strnlen(type, length)) : std::string();
}

inline void SetFileType(const std::string& path, const std::string& type)
{
	// The extra byte stores the terminating zero with the text.
	setxattr(path.c_str(), "user.mime_type", type.c_str(), type.size() + 1, 0);
}

inline std::vector<uint8_t> ReadAll(const std::string& path)
{
	// A file that cannot be opened gives an empty vector.
	std::ifstream in(path, std::ios::binary);
	return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace testfiles

#endif
