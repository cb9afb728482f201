#ifndef GAME_REPLAY_REPLAYFILE_H
#define GAME_REPLAY_REPLAYFILE_H

#include <support/SupportDefs.h>

#include <vector>

struct GameRecording;

// A replay file, little-endian:
//   header, 20 bytes
//     0  "NomReply"            the file type
//     8  uint16 version        kVersion
//    10  uint16 reserved       0
//    12  uint32 body length    the bytes after the header: the rest of the file
//    16  uint32 checksum       CRC-32 of the body
//   body
//     uint8  big layout        0 or 1
//     uint8  reserved          0
//     int16  play mode         1 linear, 2 random
//     int16  total levels      of the list the game was played on
//     int32  top score         shown when the game started
//     uint32 rules seed, levels seed
//     int32  entry time        the hall-of-fame row's, seconds since 1970, or 0
//     int32  final score
//     int16  levels completed
//     uint32 frames            frames of play
//     uint32 turns             turns of the game thread, all runs together
//     uint32 digest            how every frame stood, chained (GameDigest)
//     uint16 level count       then per level: int16 file, int16 level, 300 cells
//     uint32 period count      then per change: uint32 first turn, uint32 microseconds
//     uint32 run count         then per run: uint8 kind << 4 | direction, uint32 turns
// Any other length, checksum, version or value is a damaged file.
class ReplayFile {
public:
	static constexpr uint16 kVersion = 1;

	static std::vector<uint8> Write(const GameRecording& recording);
	// nullptr and the recording filled in, or what is wrong with the bytes.
	static const char* Read(const uint8* data, size_t size, GameRecording* recording);

	// Written whole: a new file beside the old one, renamed over it.
	static status_t Save(const char* path, const GameRecording& recording);
	// nullptr, or why the file cannot be played.
	static const char* Load(const char* path, GameRecording* recording);
};

#endif
