#ifndef TOOLS_MKCONTENT_SUPPORT_CONTENTFILE_H
#define TOOLS_MKCONTENT_SUPPORT_CONTENTFILE_H

#include <cstdint>
#include <string>
#include <vector>

// Byte blocks of the game's data files, which are all big-endian, and the
// writing of those files with the game's data type attached.
using Bytes = std::vector<uint8_t>;

void AppendInt16(Bytes& out, int32_t value);
void AppendInt32(Bytes& out, int64_t value);
void AppendFloat(Bytes& out, float value);
void AppendCode(Bytes& out, const char code[5]);

// Creates the folder (and its parents) when missing.
bool MakeFolder(const std::string& path);

// Writes the whole block and tags the file with the game's data type where
// the file system keeps extended attributes. Prints the reason on failure.
bool WriteDataFile(const std::string& path, const Bytes& bytes);

// Reads a whole file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, Bytes* bytes);

#endif
