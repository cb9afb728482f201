/*
 * Grants the requested buffer size unchanged when available, otherwise fails with B_ERROR and
 * leaves it unwritten.
 */
#include <server/headless/HeadlessAudio.h>

HeadlessAudio::HeadlessAudio(bool available)
	: fAvailable(available)
{
}

status_t HeadlessAudio::Open(AudioServer*, int32, size_t bufferBytes, size_t* obtained)
{
	if (!fAvailable)
		return B_ERROR;
	*obtained = bufferBytes;
	return B_OK;
}

void HeadlessAudio::Close()
{
}
