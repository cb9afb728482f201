/*
 * Ties a named client to the audio server behind a stream. A non-null fServer means subscribed,
 * and fID is valid only while it is; entering, leaving and querying the chain pass through that
 * pair. Subscribe must therefore come before EnterStream.
 */
#include <media/Subscriber.h>

#include <media/DACStream.h>
#include <server/AudioServer.h>

BSubscriber::BSubscriber(const char* name)
	: fName(name != nullptr ? name : "")
{
}

BSubscriber::~BSubscriber()
{
	Unsubscribe();
}

status_t BSubscriber::Subscribe(BDACStream* stream)
{
	if (stream == nullptr)
		return B_BAD_VALUE;
	// A second Subscribe is refused even for the same stream; Unsubscribe has to come first.
	if (fServer != nullptr)
		return B_BUSY;
	AudioServer* server = stream->Server();
	if (!server->HasOutput())
		return B_ERROR;
	fServer = server;
	fID = server->NewSubscriberId();
	return B_OK;
}

status_t BSubscriber::Unsubscribe()
{
	if (fServer == nullptr)
		return B_ERROR;
	// The hook leaves the chain while fID still names it; the next lines forget both server and
	// ID.
	if (fServer->IsEntered(fID))
		fServer->Exit(fID);
	fServer = nullptr;
	fID = B_NO_SUBSCRIBER_ID;
	return B_OK;
}

status_t BSubscriber::EnterStream(subscriber_id neighbor, bool before, void* userData,
	enter_stream_hook streamFunction, exit_stream_hook exitFunction, bool background)
{
	if (fServer == nullptr)
		return B_ERROR;
	AudioServer::Hook hook;
	hook.id = fID;
	hook.stream = streamFunction;
	hook.exit = exitFunction;
	hook.userData = userData;
	hook.background = background;
	return fServer->Enter(hook, neighbor, before);
}

status_t BSubscriber::ExitStream(bool)
{
	if (fServer == nullptr)
		return B_ERROR;
	return fServer->Exit(fID);
}

bool BSubscriber::IsInStream() const
{
	return fServer != nullptr && fServer->IsEntered(fID);
}
