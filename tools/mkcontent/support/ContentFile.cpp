/*
 * Appends big-endian values to a byte buffer, and moves whole buffers to and from disk. Failures
 * come back as false; making a folder or writing a file also prints a message, while reading
 * leaves that to the caller.
 */
#include "support/ContentFile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/xattr.h>
#include <system_error>

namespace {

const char kDataType[] = "application/x-Nomly_Deluxe-data";

}  // namespace

// Keeps just the low 16 bits: -2 becomes FF FE.
void AppendInt16(Bytes& out, int32_t value)
{
	out.push_back(uint8_t(value >> 8));
	out.push_back(uint8_t(value));
}

void AppendInt32(Bytes& out, int64_t value)
{
	for (int shift = 24; shift >= 0; shift -= 8)
		out.push_back(uint8_t(value >> shift));
}

void AppendFloat(Bytes& out, float value)
{
	uint32_t bits;
	// Copies the bit pattern instead of converting the number: 1.0f is stored as 3F 80 00 00.
	std::memcpy(&bits, &value, sizeof bits);
	AppendInt32(out, bits);
}

void AppendCode(Bytes& out, const char code[5])
{
	// Takes four characters and leaves out the terminating zero.
	out.insert(out.end(), code, code + 4);
}

bool MakeFolder(const std::string& path)
{
	std::error_code error;
	std::filesystem::create_directories(path, error);
	if (error) {
		std::fprintf(stderr, "mkcontent: cannot make folder '%s': %s\n", path.c_str(),
			error.message().c_str());
		return false;
	}
	return true;
}

bool WriteDataFile(const std::string& path, const Bytes& bytes)
{
	std::ofstream file(path, std::ios::binary | std::ios::trunc);
	file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
	// Closed before the check, because flushing the last bytes can still fail.
	file.close();
	if (!file) {
		std::fprintf(stderr, "mkcontent: cannot write '%s'\n", path.c_str());
		return false;
	}
	// The type is a convenience for the game; a file system without
	// attributes simply leaves the file untyped.
	setxattr(path.c_str(), "user.mime_type", kDataType, std::strlen(kDataType), 0);
	return true;
}

bool ReadWholeFile(const std::string& path, Bytes* bytes)
{
	std::ifstream file(path, std::ios::binary);
	if (!file)
		return false;
	// Replaces the old contents of bytes, which stay untouched if the file cannot be opened.
	bytes->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
	return !file.bad();
}
