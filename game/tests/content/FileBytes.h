#ifndef GAME_TESTS_CONTENT_AUDIO_FILEBYTES_H
#define GAME_TESTS_CONTENT_AUDIO_FILEBYTES_H

#include <cstdint>
#include <string>
#include <vector>

// The whole file, or nothing when it cannot be read.
std::vector<uint8_t> ReadWholeFile(const std::string& path);

#endif
