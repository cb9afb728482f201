#ifndef PLATFORM_SERVER_SDL_SDLAUDIO_H
#define PLATFORM_SERVER_SDL_SDLAUDIO_H

#include <server/AudioServerOutput.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// The real sound device through SDL; its callback thread is the audio thread.
// The device is opened and closed by a thread of its own, so that neither a
// program's first window nor the thread that asks for a sound waits for the
// sound system: the chain runs once it is open. Without a device it is looked
// for again after 1 s, then after twice as long each time up to a minute.
// While the server rests, and while no device is found, SDL's sound is shut
// down: no thread of it feeds silence or reads the sound system's
// configuration in between.
class SdlAudio : public AudioServerOutput {
public:
	SdlAudio() = default;
	~SdlAudio() override;

	status_t Open(AudioServer* server, int32 rate, size_t bufferBytes,
		size_t* obtained) override;
	void Close() override;
	void Rest() override;
	void Resume() override;
	bool IsPulled() const override { return false; }
	// Whether the device is open now (it closes a moment after the server rests).
	bool IsDeviceOpen() const { return fDeviceOpen.load(); }

private:
	static void Callback(void* userData, uint8_t* stream, int length);
	void Run();
	void SetWanted(bool wanted);
	bool OpenDevice();
	void CloseDevice();

	AudioServer* fServer = nullptr;
	int32 fRate = 0;
	size_t fBufferBytes = 0;
	std::thread fDeviceThread;
	std::mutex fLock;
	std::condition_variable fChanged;
	bool fStop = false;	   // under fLock
	bool fWanted = false;  // under fLock: the device should be open
	// The device thread's until it ends, then Close's.
	uint32_t fDevice = 0;
	std::atomic<bool> fDeviceOpen{false};
	bool fReported = false;
};

#endif
