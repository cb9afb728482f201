#ifndef PLATFORM_MEDIA_MEDIADEFS_H
#define PLATFORM_MEDIA_MEDIADEFS_H

#include <support/SupportDefs.h>

// Types shared by the audio stream classes.

typedef int32 subscriber_id;

// "No neighbour": enter at the start (before) or the end (after) of the chain.
constexpr subscriber_id B_NO_SUBSCRIBER_ID = -1;

// Called on the audio thread for every output buffer; returning false leaves the stream.
typedef bool (*enter_stream_hook)(void* userData, char* buffer, size_t count, void* header);

// Called once when a subscriber has left the stream.
typedef status_t (*exit_stream_hook)(void* userData, status_t error);

#endif
