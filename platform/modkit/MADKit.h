#ifndef PLATFORM_MODKIT_MADKIT_H
#define PLATFORM_MODKIT_MADKIT_H

#include <modkit/MADDefs.h>
#include <modkit/MADDriver.h>
#include <modkit/MADMusic.h>

#include <cstddef>

// The music kit: tracker modules (MOD, S3M, XM, and the kit's own "MADH"
// container) rendered to 16-bit samples. Every call returns MADNoErr (0) on
// success. Start, stop, attach and release may run while another thread
// renders: the driver's lock serialises them.

struct MADLibrary;

MADErr MADInitLibrary(const char* importerFolder, bool flag, MADLibrary** library);
MADErr MADReleaseLibrary(MADLibrary* library);

MADErr MADCreateDriver(const MADDriverSettings* settings, MADLibrary* library,
	MADDriverRec** driver);
MADErr MADReleaseDriver(MADDriverRec* driver);

// Asks the importer of `format` ("MOD ", "S3M " or "XM  ") to test the file
// (MADOrderTest: MADNoErr when it is that format) or to import it into `music`.
MADErr MADImporter(MADLibrary* library, const char* format, uint32 order, const char* path,
	MADMusic* music, MADInfoRec* info, const MADDriverSettings* settings);
// Loads a whole "MADH" file held in memory; the memory may be freed afterwards.
MADErr MADLoadMusicPtr(MADMusic** music, const char* data, size_t size);
MADErr MADReleaseMusic(MADMusic** music);

// The driver plays `music` from its start.
MADErr MADAttachDriverToMusic(MADDriverRec* driver, MADMusic* music);
// Starting clears the end flag.
MADErr MADStartDriver(MADDriverRec* driver);
MADErr MADStopDriver(MADDriverRec* driver);
MADErr MADPlayMusic(MADDriverRec* driver);
MADErr MADStopMusic(MADDriverRec* driver);

// Fills exactly driver->chunkSize bytes: the music, or silence when it is
// stopped or there is none.
MADErr MADRenderChunk(void* destination, MADDriverRec* driver);

// Full length and current position, in sixtieths of a second.
MADErr MADGetMusicStatus(MADDriverRec* driver, int32* fullTime, int32* currentTime);
// Moves to `current` on the scale from `minimum` to `maximum`.
MADErr MADSetMusicStatus(MADDriverRec* driver, int32 minimum, int32 maximum, int32 current);

#endif
