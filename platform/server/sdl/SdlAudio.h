#ifndef PLATFORM_SERVER_SDL_SDLAUDIO_H
#define PLATFORM_SERVER_SDL_SDLAUDIO_H

#include <server/AudioServerOutput.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// The real sound device through SDL; its callback thread is the audio thread.
// The device is opened on a thread of its own, so that a program's first
// window does not wait for the sound system: the chain runs once it is
// open. Without a device it is looked for again after 1 s, then after twice
// as long each time up to a minute; meanwhile SDL's sound is shut down, so
// nothing reads the sound system's configuration in between.
class SdlAudio : public AudioServerOutput {
public:
	SdlAudio() = default;
	~SdlAudio() override;

	status_t Open(AudioServer* server, int32 rate, size_t bufferBytes,
		size_t* obtained) override;
	void Close() override;
	bool IsPulled() const override { return false; }

private:
	static void Callback(void* userData, uint8_t* stream, int length);
	void LookForDevice();
	bool OpenDevice(bool report);

	AudioServer* fServer = nullptr;
	int32 fRate = 0;
	size_t fBufferBytes = 0;
	std::thread fOpener;
	std::mutex fLock;
	std::condition_variable fStopped;
	bool fStop = false;	 // under fLock
	// The opener's until it ends, then Close's.
	uint32_t fDevice = 0;
	bool fSubsystem = false;
};

#endif
