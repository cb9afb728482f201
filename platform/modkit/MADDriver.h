#ifndef PLATFORM_MODKIT_MADDRIVER_H
#define PLATFORM_MODKIT_MADDRIVER_H

#include <modkit/MADDefs.h>

#include <atomic>
#include <mutex>

struct MADMusic;

// A driver renders the music attached to it, one chunk at a time. The public
// fields may be read (and the volume written) from any thread.
struct MADDriverRec {
	int16 outputBits = 16;
	int32 chunkSize = 0;				  // bytes of one rendered chunk
	std::atomic<bool> musicEnd{false};	  // the music wrapped back to its start
	std::atomic<int16> globalVolume{64};  // 0 to 64, on every track

	// The kit's own state, guarded by `lock`, which rendering holds.
	std::mutex lock;
	MADDriverSettings settings{};
	int32 rate = 44100;
	int32 channels = 2;
	MADMusic* music = nullptr;
	bool running = false;
	bool playing = false;
	// The volume the attached music's gain was last set for; -1: none yet.
	int16 appliedVolume = -1;
};

#endif
