#ifndef PLATFORM_SERVER_AUDIOSERVEROUTPUT_H
#define PLATFORM_SERVER_AUDIOSERVEROUTPUT_H

#include <support/SupportDefs.h>

class AudioServer;

// One audio backend: a real device, or the headless output that tests pull from.
// While open and awake, a device output calls AudioServer::RunChain on its own
// audio thread.
class AudioServerOutput {
public:
	virtual ~AudioServerOutput() = default;

	// Opens at the given rate (signed 16-bit stereo) asking for buffers of
	// `bufferBytes`; returns the size the device will actually use in `*obtained`.
	virtual status_t Open(AudioServer* server, int32 rate, size_t bufferBytes,
		size_t* obtained)
		= 0;
	virtual void Close() = 0;

	// The server has played only silence for a while: the device may stop
	// calling the chain and let the sound system rest, until Resume. Both are
	// called with the server's rest lock held, from any thread (the audio
	// thread's pass included), so they only ask: neither waits for the device.
	virtual void Rest() = 0;
	virtual void Resume() = 0;

	// True when nothing drives the chain but AudioServer::Pull.
	virtual bool IsPulled() const = 0;
};

#endif
