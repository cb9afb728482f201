/*
 * Swaps the process-wide audio server, settings and fatal reporter for test ones in SetUp and puts
 * the earlier ones back in TearDown. A test first writes effects and modules into the folder, then
 * constructs the sound code on AppFolder(), and calls Pull to take the place of a sound device
 * asking for data. Fatal messages collect in a static list that SetUp empties.
 */
#ifndef GAME_TESTS_AUDIO_AUDIOTESTFOLDER_H
#define GAME_TESTS_AUDIO_AUDIOTESTFOLDER_H

#include "base/NomPrefs.h"
#include "base/ReportFatal.h"

#include "../../../platform/tests/media/SoundFileBytes.h"
#include "../../../platform/tests/modkit/TinyMod.h"

#include <server/AudioServer.h>
#include <server/headless/HeadlessAudio.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// A game folder of its own for each test, holding "Nom Sounds" and "Nom Musics",
// with the headless audio output, default settings and the fatal messages caught.
class AudioTestFolder : public testing::Test {
public:
	static constexpr int kEffectFrames = 600;

	void SetUp() override
	{
		// The process id separates test programs running at the same time, the serial number the
		// tests within one program.
		root = std::filesystem::temp_directory_path()
			/ ("nomly-audio-" + std::to_string(getpid()) + "-" + std::to_string(sSerial++));
		std::filesystem::remove_all(root);
		std::filesystem::create_directories(root / "Nom Sounds");
		std::filesystem::create_directories(root / "Nom Musics");
		// available is read here, so a test that wants no output must set it before SetUp runs.
		server = std::make_unique<AudioServer>(std::make_unique<HeadlessAudio>(available));
		previousServer = AudioServer::SetDefault(server.get());
		previousPrefs = gPrefs;
		prefs.reset(DefaultPrefs());
		gPrefs = prefs.get();
		sFatal.clear();
		// A plain function pointer cannot carry the fixture, which is why sFatal is static.
		SetFatalReporter([](const char* message) { sFatal.push_back(message); });
	}

	void TearDown() override
	{
		SetFatalReporter(nullptr);
		gPrefs = previousPrefs;
		AudioServer::SetDefault(previousServer);
		std::filesystem::remove_all(root);
	}

	std::string AppFolder() const { return root.string() + "/"; }

	void WriteFile(const std::filesystem::path& path, const soundbytes::Bytes& bytes)
	{
		std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
	}

	// Effect n: kEffectFrames frames of the value (n + 1) * 100, 16-bit mono
	// big-endian AIFF; effects 7 and 8 at 11025 Hz, the others at 22050 Hz.
	static soundbytes::Bytes EffectFile(int n)
	{
		soundbytes::Bytes frames;
		for (int i = 0; i < kEffectFrames; i++)
			soundbytes::Big16(frames, uint16_t(int16_t(EffectValue(n))));
		uint32_t rate = n == 7 || n == 8 ? 11025 : 22050;
		return soundbytes::Aiff({1, 16, rate}, kEffectFrames, frames);
	}

	// Starts at 100 for effect 0, so no effect can be mistaken for silence.
	static int EffectValue(int n) { return (n + 1) * 100; }

	void WriteEffects(int count = 12)
	{
		for (int n = 0; n < count; n++) {
			char name[32];
			// Two digits make name order equal number order: "02 effect" comes before "10 effect".
			snprintf(name, sizeof(name), "%02d effect", n);
			WriteFile(root / "Nom Sounds" / name, EffectFile(n));
		}
	}

	void WriteModule(const char* name, int orders = 1)
	{
		std::vector<uint8_t> mod = tinymod::Make(orders);
		WriteFile(root / "Nom Musics" / name, soundbytes::Bytes(mod.begin(), mod.end()));
	}

	// Pulls one buffer of `bytes` bytes from the output.
	std::vector<int16> Pull(size_t bytes = 4096)
	{
		// 4096 bytes are 2048 values, or 1024 stereo frames.
		std::vector<int16> buffer(bytes / 2);
		EXPECT_EQ(server->Pull(buffer.data(), bytes), B_OK);
		return buffer;
	}

	bool available = true;
	std::filesystem::path root;
	std::unique_ptr<AudioServer> server;
	AudioServer* previousServer = nullptr;
	std::unique_ptr<NomPrefs> prefs;
	NomPrefs* previousPrefs = nullptr;
	static inline std::vector<std::string> sFatal;
	static inline int sSerial = 0;
};

#endif
