// playmod [--wav out.wav] [--seconds N] <module>
//
// Plays a MOD, S3M, XM or "MADH" module once through, from start to the point
// where it wraps, through the platform's audio stream. On the real device you
// hear it; headless (PLATFORM_BACKEND=headless) or with --wav, the buffers the
// stream produced are written to a WAV file (default "playmod.wav") so that a
// person can inspect them with sox.

#include <kernel/OS.h>
#include <media/DACStream.h>
#include <media/Subscriber.h>
#include <modkit/MADKit.h>
#include <server/AudioServer.h>
#include <server/headless/HeadlessAudio.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// An empty wav means no file was asked for on the command line; main puts in a default name when
// it has to pull the sound itself.
struct Options {
	std::string module;
	std::string wav;
	double seconds = 600.0;
};

bool ParseOptions(int argc, char** argv, Options* options)
{
	for (int i = 1; i < argc; i++) {
		// An option given as the last argument has no value, so it fails this test, reaches the
		// final else because of its leading '-', and brings up the usage text. A second module
		// name ends there too.
		if (strcmp(argv[i], "--wav") == 0 && i + 1 < argc)
			options->wav = argv[++i];
		else if (strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
			options->seconds = atof(argv[++i]);
		else if (argv[i][0] != '-' && options->module.empty())
			options->module = argv[i];
		else
			return false;
	}
	// atof gives 0 for text that is no number, so "--seconds abc" is turned down here together
	// with zero and negative lengths.
	return !options->module.empty() && options->seconds > 0;
}

MADMusic* LoadMusic(MADLibrary* library, const MADDriverSettings& settings, const char* path)
{
	for (const char* format : {"MOD ", "S3M ", "XM  "}) {
		// Each attempt gets a new object, so nothing a failed import stored in it reaches the next
		// format.
		MADMusic* music = new MADMusic();
		if (MADImporter(library, format, MADOrderImport, path, music, nullptr, &settings) == MADNoErr)
			return music;
		delete music;
	}
	std::ifstream file(path, std::ios::binary);
	std::vector<char> image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
	MADMusic* music = nullptr;
	MADLoadMusicPtr(&music, image.data(), image.size());
	return music;
}

// Renders whole chunks and keeps what a buffer could not take for the next one.
struct Player {
	// carry holds one rendered chunk, so the driver's chunkSize must not exceed kMaxBufferBytes.
	// carried counts the bytes at the end of that chunk not yet handed out. ended is atomic
	// because the hook sets it while main's loop reads it.
	MADDriverRec* driver = nullptr;
	char carry[AudioServer::kMaxBufferBytes];
	size_t carried = 0;
	std::atomic<bool> ended{false};
};

// Fills all of buffer, whatever its size relative to a chunk. With a chunk of 1000 bytes and a
// count of 2500 it renders three times, copies 1000, 1000 and 500, and leaves carried at 500; the
// next call starts at offset 1000 - 500 before it renders again.
bool PlayHook(void* userData, char* buffer, size_t count, void*)
{
	Player* player = static_cast<Player*>(userData);
	size_t chunk = size_t(player->driver->chunkSize);
	size_t filled = 0;
	while (filled < count) {
		if (player->carried == 0) {
			MADRenderChunk(player->carry, player->driver);
			player->carried = chunk;
		}
		size_t take = count - filled < player->carried ? count - filled : player->carried;
		memcpy(buffer + filled, player->carry + (chunk - player->carried), take);
		player->carried -= take;
		filled += take;
	}
	// Looked at once per buffer, after filling, so the last buffer is complete. The hook returns
	// true even then; stopping is left to main.
	if (player->driver->musicEnd.load())
		player->ended = true;
	return true;
}

void Put32(std::ofstream& out, uint32_t v)
{
	// Shifting puts the low byte first whatever the byte order of the host, as WAV requires: 16
	// becomes 10 00 00 00 in hex.
	char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
	out.write(b, 4);
}

void Put16(std::ofstream& out, uint16_t v)
{
	char b[2] = {char(v), char(v >> 8)};
	out.write(b, 2);
}

// Expects data to be 16-bit stereo samples already in little-endian order, since they are written
// unchanged.
bool WriteWave(const std::string& path, const std::vector<char>& data, int32 rate)
{
	std::ofstream out(path, std::ios::binary);
	out.write("RIFF", 4);
	// The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
	// for the data chunk's header make 36, plus the samples.
	Put32(out, uint32_t(36 + data.size()));
	out.write("WAVEfmt ", 8);
	Put32(out, 16);
	Put16(out, 1);
	Put16(out, 2);
	Put32(out, uint32_t(rate));
	// Bytes per second, at 4 bytes a frame: a rate of 44100 gives 176400.
	Put32(out, uint32_t(rate * 4));
	Put16(out, 4);
	Put16(out, 16);
	out.write("data", 4);
	Put32(out, uint32_t(data.size()));
	out.write(data.data(), std::streamsize(data.size()));
	// Stream errors stick, so this one test also catches a failed open.
	return bool(out);
}

}  // namespace

int main(int argc, char** argv)
{
	Options options;
	if (!ParseOptions(argc, argv, &options)) {
		fprintf(stderr, "usage: playmod [--wav out.wav] [--seconds N] <module>\n");
		return 2;
	}
	const char* backend = getenv("PLATFORM_BACKEND");
	bool pulled = !options.wav.empty() || (backend != nullptr && strcmp(backend, "headless") == 0);
	if (pulled && options.wav.empty())
		options.wav = "playmod.wav";
	// Declared ahead of the stream, so it is destroyed after it.
	std::unique_ptr<AudioServer> headless;
	if (pulled) {
		headless = std::make_unique<AudioServer>(std::make_unique<HeadlessAudio>(true));
		AudioServer::SetDefault(headless.get());
	}

	const MADDriverSettings settings = MADStandardSettings;
	MADLibrary* library = nullptr;
	Player player;
	if (MADInitLibrary("", settings.libraryFlag, &library) != MADNoErr
		|| MADCreateDriver(&settings, library, &player.driver) != MADNoErr) {
		fprintf(stderr, "playmod: the music kit cannot start\n");
		return 1;
	}
	MADMusic* music = LoadMusic(library, settings, options.module.c_str());
	if (music == nullptr) {
		fprintf(stderr, "playmod: '%s' is no module this kit reads\n", options.module.c_str());
		return 1;
	}
	int32 full = 0, current = 0;
	MADAttachDriverToMusic(player.driver, music);
	MADGetMusicStatus(player.driver, &full, &current);
	// The length is in sixtieths of a second: 7500 prints as 2:05.
	printf("%s: %s \"%s\", %d:%02d\n", options.module.c_str(), music->format, music->title,
		full / 3600, full / 60 % 60);
	MADStartDriver(player.driver);
	MADPlayMusic(player.driver);

	BDACStream stream;
	BSubscriber subscriber("playmod");
	// The driver has its music and is playing by now, because PlayHook may render from it once the
	// stream is entered.
	if (subscriber.Subscribe(&stream) != B_OK
		|| subscriber.EnterStream(B_NO_SUBSCRIBER_ID, false, &player, PlayHook, nullptr,
			   true)
			!= B_OK) {
		fprintf(stderr, "playmod: no sound output (try PLATFORM_BACKEND=headless)\n");
		return 1;
	}
	int32 rate = stream.Server()->SamplingRate();
	// Truncating before the multiplication keeps the limit at whole frames. The loop below tests
	// it before each pull, so the result can run past it by less than one buffer.
	size_t limitBytes = size_t(options.seconds * rate) * AudioServer::kFrameBytes;
	int status = 0;
	if (pulled) {
		std::vector<char> rendered;
		std::vector<char> buffer(stream.Server()->BufferSize());
		while (!player.ended && rendered.size() < limitBytes) {
			stream.Server()->Pull(buffer.data(), buffer.size());
			rendered.insert(rendered.end(), buffer.begin(), buffer.end());
		}
		if (!WriteWave(options.wav, rendered, rate)) {
			fprintf(stderr, "playmod: cannot write '%s'\n", options.wav.c_str());
			status = 1;
		} else {
			printf("wrote %zu frames to %s\n", rendered.size() / 4, options.wav.c_str());
		}
	} else {
		// Here the limit is elapsed time in microseconds, polled every 50 ms, as the hook runs
		// without main's help.
		bigtime_t deadline = system_time() + bigtime_t(options.seconds * 1000000);
		while (!player.ended && system_time() < deadline)
			snooze(50000);
	}
	// The stream must be left before the releases below, because PlayHook uses the driver.
	subscriber.ExitStream(true);
	MADReleaseMusic(&music);
	MADReleaseDriver(player.driver);
	MADReleaseLibrary(library);
	// Clears the default before headless is destroyed on return, so it doesn't point at a dead
	// server.
	AudioServer::SetDefault(nullptr);
	return status;
}
