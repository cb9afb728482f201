#ifndef PLATFORM_MEDIA_SOUNDFILELAYOUT_H
#define PLATFORM_MEDIA_SOUNDFILELAYOUT_H

#include <support/SupportDefs.h>

#include <sys/types.h>

// Where the samples of a sound file are and how they are stored, as read from
// its header by ReadSoundFileLayout.
struct SoundFileLayout {
	int32 format = 0;
	int32 rate = 0;
	int32 channels = 0;
	int32 sampleSize = 0;
	int32 byteOrder = 0;
	off_t dataOffset = 0;
	off_t frameCount = 0;
};

// Reads the header of the open file `fd` of `fileSize` bytes. A file that is no
// AIFF or WAV is B_OK with format 0; a broken or unsupported one is an error.
status_t ReadSoundFileLayout(int fd, off_t fileSize, SoundFileLayout* layout);

#endif
