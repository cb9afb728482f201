/*
 * Opens a sound file, has ReadSoundFileLayout find its samples, and then reads frames by position.
 * Both SetTo forms start from Unset, so a failed call leaves no earlier file behind. Seeking only
 * moves fFrame; ReadFrames turns it into a byte offset.
 */
#include <media/SoundFile.h>

#include <storage/EntryRef.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

BSoundFile::BSoundFile()
	: fStatus(B_ERROR)
{
}

BSoundFile::BSoundFile(const char* path, uint32 openMode)
	: fStatus(B_ERROR)
{
	SetTo(path, openMode);
}

BSoundFile::BSoundFile(const entry_ref* ref, uint32 openMode)
	: fStatus(B_ERROR)
{
	SetTo(ref, openMode);
}

BSoundFile::~BSoundFile()
{
	Unset();
}

void BSoundFile::Unset()
{
	if (fFd >= 0)
		close(fFd);
	fFd = -1;
	fStatus = B_ERROR;
	fLayout = SoundFileLayout();
	fFrame = 0;
}

status_t BSoundFile::SetTo(const entry_ref* ref, uint32 openMode)
{
	if (ref == nullptr) {
		Unset();
		return fStatus = B_BAD_VALUE;
	}
	return SetTo(ref->Path().c_str(), openMode);
}

// Sound files are only ever read: any open mode opens for reading.
status_t BSoundFile::SetTo(const char* path, uint32)
{
	Unset();
	if (path == nullptr)
		return fStatus = B_BAD_VALUE;
	fFd = open(path, O_RDONLY | O_CLOEXEC);
	struct stat info;
	if (fFd < 0 || fstat(fFd, &info) != 0 || !S_ISREG(info.st_mode)) {
		// errno is read before Unset, whose close could change it.
		status_t error = fFd < 0 && errno == ENOENT ? B_ENTRY_NOT_FOUND : B_IO_ERROR;
		Unset();
		return fStatus = error;
	}
	fStatus = ReadSoundFileLayout(fFd, info.st_size, &fLayout);
	return fStatus;
}

int32 BSoundFile::SampleFormat() const
{
	return fLayout.format != B_UNKNOWN_FILE ? B_LINEAR_SAMPLES : B_UNDEFINED_SAMPLES;
}

off_t BSoundFile::SeekToFrame(off_t frame)
{
	if (fStatus != B_OK)
		return fStatus;
	if (frame < 0)
		frame = 0;
	if (frame > fLayout.frameCount)
		frame = fLayout.frameCount;
	fFrame = frame;
	return fFrame;
}

size_t BSoundFile::ReadFrames(char* buffer, size_t count)
{
	// A known format also means a frame size above zero, which the division below relies on.
	if (fStatus != B_OK || buffer == nullptr || fLayout.format == B_UNKNOWN_FILE)
		return 0;
	off_t remaining = FramesRemaining();
	if (off_t(count) > remaining)
		count = size_t(remaining);
	size_t frameSize = size_t(FrameSize());
	// With data at 44 and 4-byte frames, frame 100 starts at 444.
	off_t offset = fLayout.dataOffset + fFrame * off_t(frameSize);
	ssize_t got = pread(fFd, buffer, count * frameSize, offset);
	if (got <= 0)
		return 0;
	// Only whole frames count: 10 bytes of 4-byte frames are 2, and the next read starts at the
	// third.
	size_t frames = size_t(got) / frameSize;
	fFrame += off_t(frames);
	return frames;
}
