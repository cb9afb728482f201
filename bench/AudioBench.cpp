// The audio thread's work for one 1024-frame buffer, as "share": the part of
// the buffer's real duration (1024 / 44100 s, 23.2 ms) that the work takes
// (0.0025 is a quarter of a percent). BM_CopyBuffer is the same run's
// baseline, a plain copy of the same bytes.

#include "audio/NomSounds.h"
#include "base/NomPrefs.h"

#include <media/DACStream.h>
#include <media/Subscriber.h>
#include <modkit/MADKit.h>
#include <server/AudioServer.h>
#include <server/headless/HeadlessAudio.h>

#include "../platform/tests/modkit/TinyMod.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every benchmark here sets up first, builds a ShareClock just before its loop, does one buffer of
// work per iteration and reports straight after, so setup and teardown stay out of the figure. The
// copy touches bare memory and the module run calls the MAD library directly. The two chain runs
// pull through an AudioServer, which is made the default for the run and swapped back for the
// previous one at the end.
constexpr double kBufferSeconds = 1024.0 / 44100.0;

// Times the benchmark's loop itself, so the share needs no unit.
class ShareClock {
public:
	ShareClock()
		: fStart(std::chrono::steady_clock::now())
	{}

	// Call this right after the loop, when the iteration count is complete; whatever runs between
	// the two is counted too. For 1000 iterations in 58 ms the share is 0.058 / (1000 * 0.02322),
	// about 0.0025.
	void Report(benchmark::State& state) const
	{
		std::chrono::duration<double> spent = std::chrono::steady_clock::now() - fStart;
		state.counters["share"] = spent.count() / (double(state.iterations()) * kBufferSeconds);
	}

private:
	std::chrono::steady_clock::time_point fStart;
};

// A shipped module when the data folders are built, else the tiny test module.
std::string ModulePath()
{
	const char* build = getenv("NOMLY_BUILD_DIR");
	std::filesystem::path shipped = std::filesystem::path(build != nullptr ? build : ".")
		/ "Nomly Deluxe" / "Nom Musics" / "Maze Parade.xm";
	if (std::filesystem::exists(shipped))
		return shipped.string();
	std::filesystem::path tiny = std::filesystem::temp_directory_path() / "audiobench.mod";
	std::vector<uint8_t> bytes = tinymod::Make();
	// The temporary stream closes at the end of this statement, so the file is complete before its
	// path goes to the importer.
	std::ofstream(tiny, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
	return tiny.string();
}

void BM_CopyBuffer(benchmark::State& state)
{
	std::vector<char> from(4096, 1), to(4096);
	ShareClock clock;
	for (auto _ : state) {
		memcpy(to.data(), from.data(), to.size());
		benchmark::DoNotOptimize(to.data());
		// Together with DoNotOptimize this makes the compiler treat the copied bytes as read;
		// without them it could drop the memcpy.
		benchmark::ClobberMemory();
	}
	clock.Report(state);
}
BENCHMARK(BM_CopyBuffer);

void BM_ModuleChunk(benchmark::State& state)
{
	MADDriverSettings settings = MADStandardSettings;
	MADLibrary* library = nullptr;
	MADDriverRec* driver = nullptr;
	MADInitLibrary("", settings.libraryFlag, &library);
	MADCreateDriver(&settings, library, &driver);
	std::string path = ModulePath();
	MADMusic* music = nullptr;
	// The file's format is found by trying: each attempt gets a fresh MADMusic, and a failed one
	// is deleted before the next. The type codes are four characters, padded with spaces.
	for (const char* format : {"MOD ", "S3M ", "XM  "}) {
		music = new MADMusic();
		if (MADImporter(library, format, MADOrderImport, path.c_str(), music, nullptr,
				&settings)
			== MADNoErr)
			break;
		delete music;
		music = nullptr;
	}
	if (music == nullptr) {
		state.SkipWithError("no module to render");
		return;
	}
	MADAttachDriverToMusic(driver, music);
	MADStartDriver(driver);
	MADPlayMusic(driver);
	// The driver sets the chunk's size, while Report still divides by 1024 frames, so the two must
	// agree for the share to hold.
	std::vector<char> chunk(size_t(driver->chunkSize));
	ShareClock clock;
	for (auto _ : state) {
		MADRenderChunk(chunk.data(), driver);
		benchmark::DoNotOptimize(chunk.data());
	}
	clock.Report(state);
	MADReleaseMusic(&music);
	MADReleaseDriver(driver);
	MADReleaseLibrary(library);
}
BENCHMARK(BM_ModuleChunk);

bool FillHook(void*, char* buffer, size_t count, void*)
{
	// The count is in bytes, hence half as many samples. The mask keeps values within 0 to 16383:
	// sample 442 is 16354, and sample 443 wraps to 7.
	int16* samples = reinterpret_cast<int16*>(buffer);
	for (size_t i = 0; i < count / 2; i++)
		samples[i] = int16((i * 37) & 0x3FFF);
	return true;
}

bool MixHook(void*, char* buffer, size_t count, void*)
{
	int16* samples = reinterpret_cast<int16*>(buffer);
	for (size_t i = 0; i < count / 2; i++) {
		// The sum is taken in 32 bits so that it can pass the 16-bit range before clipping. Over
		// FillHook's output, sample 360 gives 13320 + 32760 = 46080, stored as 32767. The added
		// value is never negative, so no lower clip is needed.
		int32 sum = samples[i] + int32((i * 91) & 0x7FFF);
		samples[i] = int16(sum > 32767 ? 32767 : sum);
	}
	return true;
}

void BM_ChainWithTwoHooks(benchmark::State& state)
{
	AudioServer server(std::make_unique<HeadlessAudio>(true));
	AudioServer* previous = AudioServer::SetDefault(&server);
	{
		// This block ends before the default server is put back, so the subscribers, then the
		// stream, are destroyed while their server is still in place.
		BDACStream stream;
		BSubscriber first("fill"), second("mix");
		first.Subscribe(&stream);
		second.Subscribe(&stream);
		first.EnterStream(B_NO_SUBSCRIBER_ID, false, nullptr, FillHook, nullptr, true);
		second.EnterStream(B_NO_SUBSCRIBER_ID, false, nullptr, MixHook, nullptr, true);
		std::vector<char> buffer(4096);
		ShareClock clock;
		for (auto _ : state) {
			server.Pull(buffer.data(), buffer.size());
			benchmark::DoNotOptimize(buffer.data());
		}
		clock.Report(state);
	}
	AudioServer::SetDefault(previous);
}
BENCHMARK(BM_ChainWithTwoHooks);

// The game's whole chain for one buffer: a shipped music rendered, then two
// effects mixed over it. Needs the built data folders.
void BM_GameChain(benchmark::State& state)
{
	const char* build = getenv("NOMLY_BUILD_DIR");
	std::string folder = std::string(build != nullptr ? build : ".") + "/Nomly Deluxe/";
	// Checked before the server and preferences are installed, so skipping leaves nothing to undo.
	if (!std::filesystem::exists(folder + "Nom Sounds")) {
		state.SkipWithError("no data folders: set NOMLY_BUILD_DIR");
		return;
	}
	AudioServer server(std::make_unique<HeadlessAudio>(true));
	AudioServer* previous = AudioServer::SetDefault(&server);
	NomPrefs* prefs = DefaultPrefs();
	// The preferences are in place before NomSounds is built and are deleted only after its block
	// has ended.
	gPrefs = prefs;
	{
		NomSounds sounds(folder.c_str());
		sounds.SelectMusic(0, true);
		std::vector<char> buffer(4096);
		ShareClock clock;
		for (auto _ : state) {
			// An effect that has ended is started again, so the load does not fall back to music
			// alone in a long run. These checks and restarts are part of the timed work.
			if (!sounds.IsEffectPlaying(1))
				sounds.PlayEffect(SND_DOT_EATEN, 1);
			if (!sounds.IsEffectPlaying(2))
				sounds.PlayEffect(SND_LEVEL_START, 2);
			server.Pull(buffer.data(), buffer.size());
			benchmark::DoNotOptimize(buffer.data());
		}
		clock.Report(state);
	}
	gPrefs = nullptr;
	delete prefs;
	AudioServer::SetDefault(previous);
}
BENCHMARK(BM_GameChain);

}  // namespace
