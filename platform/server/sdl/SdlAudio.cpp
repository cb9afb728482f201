#include <server/sdl/SdlAudio.h>

#include <server/AudioServer.h>
#include <server/sdl/SdlSubsystems.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

const std::chrono::seconds kFirstLookAgain(1);
const std::chrono::seconds kLongestWait(60);

}  // namespace

SdlAudio::~SdlAudio()
{
	Close();
}

status_t SdlAudio::Open(AudioServer* server, int32 rate, size_t bufferBytes, size_t* obtained)
{
	Close();
	fServer = server;
	fRate = rate;
	fBufferBytes = bufferBytes;
	{
		std::lock_guard<std::mutex> lock(fLock);
		fStop = false;
		fWanted = true;
	}
	// No allowed changes when opening: SDL converts to whatever the hardware
	// wants, so the chain always sees our format and buffer size.
	*obtained = bufferBytes;
	fDeviceThread = std::thread([this] { Run(); });
	return B_OK;
}

void SdlAudio::Close()
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		fStop = true;
	}
	fChanged.notify_all();
	if (fDeviceThread.joinable())
		fDeviceThread.join();
	CloseDevice();
}

void SdlAudio::Rest()
{
	SetWanted(false);
}

void SdlAudio::Resume()
{
	SetWanted(true);
}

void SdlAudio::SetWanted(bool wanted)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		fWanted = wanted;
	}
	fChanged.notify_all();
}

// Opens and closes the device as the server asks, never holding fLock over
// SDL's calls: closing waits for a callback that may be asking to rest.
void SdlAudio::Run()
{
	std::chrono::seconds wait = kFirstLookAgain;
	std::unique_lock<std::mutex> lock(fLock);
	while (!fStop) {
		bool wanted = fWanted;
		if (wanted == (fDevice != 0)) {
			fChanged.wait(lock);
			continue;
		}
		lock.unlock();
		bool found = true;
		if (wanted)
			found = OpenDevice();
		else
			CloseDevice();
		lock.lock();
		if (found) {
			wait = kFirstLookAgain;
			continue;
		}
		fChanged.wait_for(lock, wait, [this] { return fStop || !fWanted; });
		wait = std::min(wait * 2, kLongestWait);
	}
}

// Says why only the first time: a missing device is no news after that.
bool SdlAudio::OpenDevice()
{
	bool report = !fReported;
	fReported = true;
	if (!SdlStartSubsystem(SDL_INIT_AUDIO)) {
		if (report)
			fprintf(stderr, "audio: no sound output (%s)\n", SDL_GetError());
		return false;
	}
	SDL_AudioSpec want{};
	want.freq = fRate;
	want.format = AUDIO_S16SYS;
	want.channels = 2;
	want.samples = static_cast<Uint16>(fBufferBytes / AudioServer::kFrameBytes);
	want.callback = &SdlAudio::Callback;
	want.userdata = fServer;
	fDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
	if (fDevice == 0) {
		if (report)
			fprintf(stderr, "audio: cannot open the sound device (%s)\n", SDL_GetError());
		// Shut down, or SDL's sound system keeps looking for devices by itself.
		SdlStopSubsystem(SDL_INIT_AUDIO);
		return false;
	}
	SDL_PauseAudioDevice(fDevice, 0);
	fDeviceOpen = true;
	return true;
}

void SdlAudio::CloseDevice()
{
	if (fDevice == 0)
		return;
	SDL_CloseAudioDevice(fDevice);
	fDevice = 0;
	fDeviceOpen = false;
	SdlStopSubsystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* userData, uint8_t* stream, int length)
{
	static_cast<AudioServer*>(userData)->RunChain(reinterpret_cast<char*>(stream),
		static_cast<size_t>(length));
}
