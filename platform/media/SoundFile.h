#ifndef PLATFORM_MEDIA_SOUNDFILE_H
#define PLATFORM_MEDIA_SOUNDFILE_H

#include <support/SupportDefs.h>

#include <media/SoundFileLayout.h>

struct entry_ref;

// File formats FileFormat() reports; 0 is a file that is no known sound.
enum {
	B_UNKNOWN_FILE = 0,
	B_AIFF_FILE = 1,
	B_WAVE_FILE = 2
};

// Sample byte orders ByteOrder() reports.
enum {
	B_BIG_ENDIAN = 0,
	B_LITTLE_ENDIAN = 1
};

// Sample encodings SampleFormat() reports.
enum {
	B_UNDEFINED_SAMPLES = 0,
	B_LINEAR_SAMPLES = 1
};

// Reads the frames of an AIFF or WAV file of linear PCM samples. Frames come
// back exactly as stored: in the file's own byte order, which ByteOrder() tells.
class BSoundFile {
public:
	BSoundFile();
	BSoundFile(const entry_ref* ref, uint32 openMode);
	BSoundFile(const char* path, uint32 openMode);
	virtual ~BSoundFile();

	BSoundFile(const BSoundFile&) = delete;
	BSoundFile& operator=(const BSoundFile&) = delete;

	status_t SetTo(const entry_ref* ref, uint32 openMode);
	status_t SetTo(const char* path, uint32 openMode);
	void Unset();
	// B_OK once the file is open; an error for an unreadable file or a broken
	// AIFF/WAV. A readable file of another kind is B_OK with FileFormat() 0.
	status_t InitCheck() const { return fStatus; }

	int32 FileFormat() const { return fLayout.format; }
	int32 SamplingRate() const { return fLayout.rate; }
	int32 CountChannels() const { return fLayout.channels; }
	int32 SampleSize() const { return fLayout.sampleSize; }
	int32 ByteOrder() const { return fLayout.byteOrder; }
	int32 SampleFormat() const;
	int32 FrameSize() const { return fLayout.channels * fLayout.sampleSize; }
	off_t CountFrames() const { return fLayout.frameCount; }

	off_t FrameIndex() const { return fFrame; }
	off_t FramesRemaining() const { return fLayout.frameCount - fFrame; }
	// Moves to `frame` (kept within 0 and CountFrames()); returns the new index,
	// or a negative error code when the file is not set up.
	off_t SeekToFrame(off_t frame);
	// Reads up to `count` frames into `buffer`; returns the frames read.
	size_t ReadFrames(char* buffer, size_t count);

private:
	int fFd = -1;
	status_t fStatus;
	SoundFileLayout fLayout;
	off_t fFrame = 0;
};

#endif
