#ifndef PLATFORM_MODKIT_MADDEFS_H
#define PLATFORM_MODKIT_MADDEFS_H

#include <support/SupportDefs.h>

// Result codes, settings and records of the music kit.

typedef int16 MADErr;

enum : int16 {
	MADNoErr = 0,
	MADParametersErr = -1,
	MADNeedMemory = -2,
	MADReadingErr = -3,
	MADIncompatibleFile = -4,
	MADCannotFindImporter = -5,
	MADNotInitialised = -6,
	MADUnknownErr = -7
};

// Orders an importer takes: test whether a file is its format, or import it.
constexpr uint32 MADOrderTest = 0x54455354;    // 'TEST'
constexpr uint32 MADOrderImport = 0x494d504c;  // 'IMPL'

// Output modes: 1 renders mono, 2 to 5 interleaved stereo.
enum : int16 {
	MADMonoOutput = 1,
	MADStereoOutput = 2,
	MADStereoMixOutput = 3,
	MADSurroundOutput = 4,
	MADWideOutput = 5
};

// The driver kind that renders chunks of 1024 frames (every kind does here).
constexpr int16 MADChunkDriver = 7;
constexpr int32 MADChunkFrames = 1024;

// The 34-byte driver settings block (16-bit aligned, little-endian on our hosts).
#pragma pack(push, 2)
struct MADDriverSettings {
	int16 numChn;            // tracks: rounded down to even, 2 to 32
	int16 outPutBits;        // 8 (signed) or 16
	uint32 outPutRate;       // 16.16 fixed point Hz
	int16 outPutMode;        // MADMonoOutput ... MADWideOutput
	int16 driverMode;        // one of 1, 2, 3, 4, 7, 8, 9, 10
	bool option12;
	bool option13;
	bool libraryFlag;        // also handed to MADInitLibrary
	bool option15;
	bool microDelayOn;
	uint8 pad17;
	int32 microDelaySize;    // 0 to 1000 when microDelayOn
	bool option22;
	bool reverbOn;
	int32 reverbSize;        // 25 to 1000 when reverbOn
	int32 reverbStrength;    // 0 to 70 when reverbOn
	bool option32;
	uint8 pad33;
};
#pragma pack(pop)
static_assert(sizeof(MADDriverSettings) == 34, "the settings block is 34 bytes");

// What an importer found out about a file.
struct MADInfoRec {
	char internalFileName[64];
	char formatDescription[64];
	int32 totalPatterns;
	int32 partitionLength;
	int32 totalTracks;
	int32 totalInstruments;
	int64 fileSize;
	uint32 signature;        // the four bytes of the format code, as they read
};

#endif
