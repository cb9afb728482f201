#ifndef PLATFORM_MEDIA_DACSTREAM_H
#define PLATFORM_MEDIA_DACSTREAM_H

#include <media/MediaDefs.h>

class AudioServer;

// The system's audio output stream. Every BDACStream of a program is a view
// of the one output; subscribers enter its chain of stream hooks.
class BDACStream {
public:
	BDACStream();
	virtual ~BDACStream();

	BDACStream(const BDACStream&) = delete;
	BDACStream& operator=(const BDACStream&) = delete;

	// The output's rate in Hz. Fails (still giving the intended rate) when the
	// machine has no sound output.
	status_t SamplingRate(float* rate) const;
	status_t SetSamplingRate(float rate);

	// The output rests after a while of silence. A subscriber about to give
	// sound calls this (any thread), so the output is running again by its
	// next buffer; one whose hook must go on through silence, as music keeps
	// its time, calls it from the hook every pass.
	void WakeOutput();

	AudioServer* Server() const { return fServer; }

private:
	AudioServer* fServer;
};

#endif
