// The audio thread's work for one 1024-frame buffer, against the buffer's real
// duration (1024 / 44100 s, 23.2 ms): "realtime" is how many such buffers fit
// in the time one takes to play (so the share of the audio thread used is its
// inverse: 400 means 0.25 %). BM_CopyBuffer is the same run's baseline, a
// plain copy of the same bytes.

#include <media/DACStream.h>
#include <media/Subscriber.h>
#include <modkit/MADKit.h>
#include <server/AudioServer.h>
#include <server/headless/HeadlessAudio.h>

#include "../platform/tests/modkit/TinyMod.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kBufferSeconds = 1024.0 / 44100.0;

void ReportShare(benchmark::State& state)
{
	state.counters["realtime"] = benchmark::Counter(double(state.iterations()) * kBufferSeconds,
		benchmark::Counter::kIsRate);
}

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
	std::ofstream(tiny, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
		std::streamsize(bytes.size()));
	return tiny.string();
}

void BM_CopyBuffer(benchmark::State& state)
{
	std::vector<char> from(4096, 1), to(4096);
	for (auto _ : state) {
		memcpy(to.data(), from.data(), to.size());
		benchmark::DoNotOptimize(to.data());
		benchmark::ClobberMemory();
	}
	ReportShare(state);
}
BENCHMARK(BM_CopyBuffer);

void BM_ModuleChunk(benchmark::State& state)
{
	MADDriverSettings settings{};
	settings.numChn = 4;
	settings.outPutBits = 16;
	settings.outPutRate = 44100u << 16;
	settings.outPutMode = MADStereoMixOutput;
	settings.driverMode = MADChunkDriver;
	MADLibrary* library = nullptr;
	MADDriverRec* driver = nullptr;
	MADInitLibrary("", false, &library);
	MADCreateDriver(&settings, library, &driver);
	std::string path = ModulePath();
	MADMusic* music = nullptr;
	for (const char* format : {"MOD ", "S3M ", "XM  "}) {
		music = new MADMusic();
		if (MADImporter(library, format, MADOrderImport, path.c_str(), music, nullptr,
				&settings) == MADNoErr)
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
	std::vector<char> chunk(size_t(driver->chunkSize));
	for (auto _ : state) {
		MADRenderChunk(chunk.data(), driver);
		benchmark::DoNotOptimize(chunk.data());
	}
	ReportShare(state);
	MADReleaseMusic(&music);
	MADReleaseDriver(driver);
	MADReleaseLibrary(library);
}
BENCHMARK(BM_ModuleChunk);

bool FillHook(void*, char* buffer, size_t count, void*)
{
	int16* samples = reinterpret_cast<int16*>(buffer);
	for (size_t i = 0; i < count / 2; i++)
		samples[i] = int16((i * 37) & 0x3FFF);
	return true;
}

bool MixHook(void*, char* buffer, size_t count, void*)
{
	int16* samples = reinterpret_cast<int16*>(buffer);
	for (size_t i = 0; i < count / 2; i++) {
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
		BDACStream stream;
		BSubscriber first("fill"), second("mix");
		first.Subscribe(&stream);
		second.Subscribe(&stream);
		first.EnterStream(B_NO_SUBSCRIBER_ID, false, nullptr, FillHook, nullptr, true);
		second.EnterStream(B_NO_SUBSCRIBER_ID, false, nullptr, MixHook, nullptr, true);
		std::vector<char> buffer(4096);
		for (auto _ : state) {
			server.Pull(buffer.data(), buffer.size());
			benchmark::DoNotOptimize(buffer.data());
		}
		ReportShare(state);
	}
	AudioServer::SetDefault(previous);
}
BENCHMARK(BM_ChainWithTwoHooks);

}  // namespace
