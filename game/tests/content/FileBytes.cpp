/*
 * Reads a whole file as raw bytes; a stream that did not open yields an empty vector.
 */
#include "FileBytes.h"

#include <fstream>
#include <iterator>

std::vector<uint8_t>
ReadWholeFile(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
