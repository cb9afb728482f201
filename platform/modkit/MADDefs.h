#ifndef PLATFORM_MODKIT_MADDEFS_H
#define PLATFORM_MODKIT_MADDEFS_H

#include <support/SupportDefs.h>

#include <cstddef>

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
constexpr uint32 MADOrderTest = 0x54455354;	   // 'TEST'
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
// MADCreateDriver checks the ranges below and refuses a block outside them.
// The reserved flags are part of the block's layout only: the kit carries them
// with the driver and reads none of them. Micro-delay and reverb are checked
// but not rendered, so their lengths have no unit here.
#pragma pack(push, 2)
struct MADDriverSettings {
	int16 numChn;		   // tracks mixed: rounded down to even, 2 to 32
	int16 outPutBits;	   // bits per output sample: 8 (signed) or 16
	uint32 outPutRate;	   // output rate in Hz, 16.16 fixed point: about 5563.6 to 48000
	int16 outPutMode;	   // MADMonoOutput ... MADWideOutput
	int16 driverMode;	   // driver kind: one of 1, 2, 3, 4, 7, 8, 9, 10
	bool reserved12;	   // reserved; the standard block has false
	bool reserved13;	   // reserved; the standard block has true
	bool libraryFlag;	   // the flag handed to MADInitLibrary with this block
	bool reserved15;	   // reserved; the standard block has true
	bool microDelayOn;	   // micro-delay asked for: its length is checked
	uint8 pad17;		   // alignment, 0
	int32 microDelaySize;  // micro-delay length, 0 to 1000 when microDelayOn
	bool reserved22;	   // reserved; the standard block has false
	bool reverbOn;		   // reverb asked for: its length and strength are checked
	int32 reverbSize;	   // reverb length, 25 to 1000 when reverbOn
	int32 reverbStrength;  // reverb strength, 0 to 70 when reverbOn
	bool reserved32;	   // reserved; the standard block has true
	uint8 pad33;		   // alignment, 0
};
#pragma pack(pop)
static_assert(sizeof(MADDriverSettings) == 34, "the settings block is 34 bytes");
static_assert(offsetof(MADDriverSettings, outPutRate) == 4
		&& offsetof(MADDriverSettings, reserved12) == 12
		&& offsetof(MADDriverSettings, microDelaySize) == 18
		&& offsetof(MADDriverSettings, reserved22) == 22
		&& offsetof(MADDriverSettings, reverbSize) == 24
		&& offsetof(MADDriverSettings, reserved32) == 32,
	"the fields stand where the block has them");

// The block every program here hands the kit: four tracks rendered as 16-bit
// interleaved stereo at 44100 Hz by the chunk driver, so one chunk is 1024
// frames, 4096 bytes; no micro-delay and no reverb, their lengths in range all the same.
constexpr MADDriverSettings MADStandardSettings = {
	.numChn = 4,
	.outPutBits = 16,
	.outPutRate = 44100u << 16,
	.outPutMode = MADStereoMixOutput,
	.driverMode = MADChunkDriver,
	.reserved12 = false,
	.reserved13 = true,
	.libraryFlag = false,
	.reserved15 = true,
	.microDelayOn = false,
	.pad17 = 0,
	.microDelaySize = 50,
	.reserved22 = false,
	.reverbOn = false,
	.reverbSize = 45,
	.reverbStrength = 60,
	.reserved32 = true,
	.pad33 = 0,
};

// What an importer found out about a file.
struct MADInfoRec {
	char internalFileName[64];
	char formatDescription[64];
	int32 totalPatterns;
	int32 partitionLength;
	int32 totalTracks;
	int32 totalInstruments;
	int64 fileSize;
	uint32 signature;  // the four bytes of the format code, as they read
};

#endif
