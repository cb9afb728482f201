// A sound effect file (AIFF or WAV).

#include "FuzzInput.h"

#include <media/SoundFile.h>
#include <storage/StorageDefs.h>

#include <vector>

// Opens the input as a sound file, reads it through in blocks of 256 frames, then reads one block
// from the middle.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	FuzzInput input(data, size);
	if (!input.Ok())
		return 0;
	BSoundFile file(input.Path(), B_READ_ONLY);
	if (file.InitCheck() != B_OK || file.FrameSize() <= 0 || file.FrameSize() > 64)
		return 0;
	// With the frame size capped at 64, this is at most 16384 bytes.
	std::vector<char> buffer(size_t(file.FrameSize()) * 256);
	while (file.ReadFrames(buffer.data(), 256) > 0) {
	}
	file.SeekToFrame(file.CountFrames() / 2);
	file.ReadFrames(buffer.data(), 256);
	return 0;
}
