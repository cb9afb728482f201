/*
 * Feeds the sound device from AudioServer::RunChain, which SDL's callback hands the buffer to
 * fill. Open starts the audio subsystem once, opens a stereo 16-bit device and unpauses it; Close
 * gives back the device but keeps the subsystem for another Open, and the destructor ends both.
 */
#include <server/sdl/SdlAudio.h>

#include <server/AudioServer.h>

#include <SDL.h>

#include <cstdio>

SdlAudio::~SdlAudio()
{
	Close();
	if (fSubsystem)
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

status_t SdlAudio::Open(AudioServer* server, int32 rate, size_t bufferBytes, size_t* obtained)
{
	if (!fSubsystem) {
		if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
			fprintf(stderr, "audio: no sound output (%s)\n", SDL_GetError());
			return B_ERROR;
		}
		fSubsystem = true;
	}
	SDL_AudioSpec want{};
	want.freq = rate;
	want.format = AUDIO_S16SYS;
	want.channels = 2;
	// SDL counts this in frames, not bytes.
	want.samples = static_cast<Uint16>(bufferBytes / AudioServer::kFrameBytes);
	want.callback = &SdlAudio::Callback;
	want.userdata = server;
	SDL_AudioSpec have{};
	// No allowed changes: SDL converts to whatever the hardware wants, so the
	// chain always sees our format and buffer size.
	fDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
	if (fDevice == 0) {
		fprintf(stderr, "audio: cannot open the sound device (%s)\n", SDL_GetError());
		return B_ERROR;
	}
	size_t size = have.size;
	if (size == 0 || size > AudioServer::kMaxBufferBytes)
		size = bufferBytes;
	*obtained = size;
	// A device opens paused, so no callback runs before the obtained size is stored.
	SDL_PauseAudioDevice(fDevice, 0);
	return B_OK;
}

void SdlAudio::Close()
{
	if (fDevice != 0) {
		SDL_CloseAudioDevice(fDevice);
		fDevice = 0;
	}
}

void SdlAudio::Callback(void* userData, uint8_t* stream, int length)
{
	static_cast<AudioServer*>(userData)->RunChain(reinterpret_cast<char*>(stream),
		static_cast<size_t>(length));
}
