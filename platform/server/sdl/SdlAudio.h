#ifndef PLATFORM_SERVER_SDL_SDLAUDIO_H
#define PLATFORM_SERVER_SDL_SDLAUDIO_H

#include <server/AudioServerOutput.h>

#include <cstdint>

// The real sound device through SDL; its callback thread is the audio thread.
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

	uint32_t fDevice = 0;
	bool fSubsystem = false;
};

#endif
