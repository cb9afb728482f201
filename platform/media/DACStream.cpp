/*
 * Passes rate queries, rate changes and wake-ups on to the default AudioServer, which the
 * constructor looks up once; the stream object itself holds only that pointer.
 */
#include <media/DACStream.h>

#include <server/AudioServer.h>

#include <cmath>

BDACStream::BDACStream()
	: fServer(AudioServer::Default())
{
}

BDACStream::~BDACStream() = default;

status_t BDACStream::SamplingRate(float* rate) const
{
	if (rate == nullptr)
		return B_BAD_VALUE;
	*rate = static_cast<float>(fServer->SamplingRate());
	return fServer->HasOutput() ? B_OK : B_ERROR;
}

status_t BDACStream::SetSamplingRate(float rate)
{
	// NaN and infinity stop here because lround has no defined result for them.
	if (!std::isfinite(rate))
		return B_BAD_VALUE;
	return fServer->SetSamplingRate(static_cast<int32>(std::lround(rate)));
}

void BDACStream::WakeOutput()
{
	fServer->Wake();
}
