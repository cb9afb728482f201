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

	AudioServer* Server() const { return fServer; }

private:
	AudioServer* fServer;
};

#endif
