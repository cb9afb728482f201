#ifndef PLATFORM_SERVER_HEADLESS_HEADLESSAUDIO_H
#define PLATFORM_SERVER_HEADLESS_HEADLESSAUDIO_H

#include <server/AudioServerOutput.h>

// An output without a device: no thread runs the chain, tests pull buffers
// with AudioServer::Pull. Made unavailable it behaves like a machine without
// a sound card, so programs run silent.
class HeadlessAudio : public AudioServerOutput {
public:
	explicit HeadlessAudio(bool available = true);

	status_t Open(AudioServer* server, int32 rate, size_t bufferBytes,
		size_t* obtained) override;
	void Close() override;
	// Nothing to stop: the server gives silence to pulls while it rests.
	void Rest() override {}
	void Resume() override {}
	bool IsPulled() const override { return true; }

private:
	bool fAvailable;
};

#endif
