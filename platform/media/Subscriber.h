#ifndef PLATFORM_MEDIA_SUBSCRIBER_H
#define PLATFORM_MEDIA_SUBSCRIBER_H

#include <media/MediaDefs.h>

#include <string>

class AudioServer;
class BDACStream;

// A named client of an audio stream. Subscribe first, then enter the stream
// with a hook that the audio thread calls for every buffer, in chain order.
class BSubscriber {
public:
	explicit BSubscriber(const char* name = nullptr);
	virtual ~BSubscriber();

	BSubscriber(const BSubscriber&) = delete;
	BSubscriber& operator=(const BSubscriber&) = delete;

	status_t Subscribe(BDACStream* stream);
	status_t Unsubscribe();

	// Places the hook directly before or after `neighbor`; without a
	// neighbour, at the start (before) or the end of the chain.
	status_t EnterStream(subscriber_id neighbor, bool before, void* userData,
		enter_stream_hook streamFunction, exit_stream_hook exitFunction, bool background);
	// Once it returns, the hook is not running and will not be called again.
	status_t ExitStream(bool synch = false);

	subscriber_id ID() const { return fID; }
	const char* Name() const { return fName.c_str(); }
	bool IsInStream() const;

private:
	std::string fName;
	AudioServer* fServer = nullptr;
	subscriber_id fID = B_NO_SUBSCRIBER_ID;
};

#endif
