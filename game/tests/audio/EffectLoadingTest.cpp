/*
 * Builds the sound set from folders of generated files and checks what the constructor made of
 * them. Loading happens entirely in the NomSounds constructor, so each test prepares files,
 * settings and server first and then inspects the finished object. Results show in three places:
 * the effects themselves, the fatal messages caught by the fixture, and the diagnostics on
 * standard error, which are captured around the constructor.
 */
#include "AudioTestFolder.h"

#include "audio/EffectSound.h"
#include "audio/NomSounds.h"

#include <media/SoundFile.h>

namespace {

using namespace soundbytes;

class EffectLoadingTest : public AudioTestFolder {};

TEST_F(EffectLoadingTest, TwelveEffectsLoadInNameOrderAndTheSetIsReady)
{
	WriteEffects();
	testing::internal::CaptureStderr();
	NomSounds sounds(AppFolder().c_str());
	std::string diagnostics = testing::internal::GetCapturedStderr();
	EXPECT_TRUE(sFatal.empty());
	ASSERT_TRUE(sounds.IsReady());
	ASSERT_EQ(sounds.CountEffects(), 12);
	// Valid indices are 0 to 11; one step outside at either end gives null, not a neighbouring
	// effect.
	EXPECT_EQ(sounds.EffectAt(12), nullptr);
	EXPECT_EQ(sounds.EffectAt(-1), nullptr);
	for (int16 n = 0; n < 12; n++) {
		const EffectSound* sound = sounds.EffectAt(n);
		EXPECT_EQ(sound->frameCount, kEffectFrames) << n;
		EXPECT_EQ(sound->frameSize, 2) << n;
		EXPECT_EQ(sound->samplingRate, n == 7 || n == 8 ? 11025 : 22050) << n;
		EXPECT_EQ(sound->Frames()[0], EffectValue(n)) << n << ": big-endian samples in host order";
	}
	EXPECT_NE(diagnostics.find("Sound file: 00 effect\n numFrames: 600\n frameSize: 2\n"
							   "sampleRate: 22050\nsampleSize: 2\n"),
		std::string::npos)
		<< diagnostics;
	// The server already runs at the wanted rate here, so no message about changing it may appear.
	EXPECT_EQ(diagnostics.find("Resetting"), std::string::npos);
	// -1 stands for no effect played yet; loading does not count as playing.
	EXPECT_EQ(sounds.LastEffect(), -1);
}

TEST_F(EffectLoadingTest, LoadErrorsAreReportedWithTheirMessages)
{
	// One way to spoil the folder and the single fatal message it must cause. The preparation is a
	// function pointer, so its lambdas capture nothing and get the fixture as an argument.
	struct Case {
		const char* what;
		void (*prepare)(EffectLoadingTest&);
		// May hold one %s, which is filled in with the game folder when the case runs, since that
		// path differs for each SetUp.
		std::string message;
	};
	const Case cases[] = {
		{"no folder", [](EffectLoadingTest& t) { std::filesystem::remove_all(t.root / "Nom Sounds"); },
			"NomSounds $ Cannot access sounds directory '%sNom Sounds'."},
		{"eleven files", [](EffectLoadingTest& t) { t.WriteEffects(11); },
			"NomSounds $ Not enough files in sound directory."},
		{"thirteen files", [](EffectLoadingTest& t) {
			t.WriteEffects(12);
			t.WriteFile(t.root / "Nom Sounds" / "12 extra", EffectFile(0)); },
			"NomSounds $ Not enough files in sound directory."},
		{"an empty sound", [](EffectLoadingTest& t) {
			t.WriteEffects(12);
			// A well-formed AIFF with zero frames: the count of files is right and the format is
			// known, but there is nothing to read.
			t.WriteFile(t.root / "Nom Sounds" / "03 effect", Aiff({1, 16, 22050}, 0, {})); },
			"NomSounds $ Cannot initiate reading of sound file '03 effect' in directory "
			"'%sNom Sounds'."},
		{"no sound at all", [](EffectLoadingTest& t) {
			t.WriteEffects(12);
			// Bytes with neither an AIFF nor a WAV header, so the type itself is not recognised.
			t.WriteFile(t.root / "Nom Sounds" / "05 effect", Bytes(100, 'x')); },
			"NomSounds $ Bad sound file '05 effect' in directory '%sNom Sounds'."},
		{"a broken AIFF", [](EffectLoadingTest& t) {
			t.WriteEffects(12);
			Bytes cut = EffectFile(0);
			// The first 30 bytes still hold the 12-byte FORM/AIFF start, so the type is
			// recognised, but the 1200 bytes of samples are gone.
			cut.resize(30);
			t.WriteFile(t.root / "Nom Sounds" / "00 effect", cut); },
			"NomSounds $ Cannot access sound file '00 effect' in directory '%sNom Sounds'."},
	};
	for (const Case& c : cases) {
		// A fresh folder and an empty message list for each case; otherwise the files and the
		// fatal message of the case before would still be there.
		TearDown();
		SetUp();
		c.prepare(*this);
		testing::internal::CaptureStderr();
		NomSounds sounds(AppFolder().c_str());
		testing::internal::GetCapturedStderr();
		char expected[1024];
		// The two messages about the number of files have no %s, and the unused argument is then
		// ignored.
		snprintf(expected, sizeof(expected), c.message.c_str(), AppFolder().c_str());
		ASSERT_EQ(sFatal.size(), 1u) << c.what;
		EXPECT_EQ(sFatal[0], expected) << c.what;
		EXPECT_FALSE(sounds.IsReady()) << c.what;
	}
}

TEST_F(EffectLoadingTest, OtherShapesAreConvertedAndWavSamplesAreNotSwapped)
{
	WriteEffects();
	Bytes wave;
	// Stored as the bytes 34 12. A swap meant for big-endian AIFF would turn the value into
	// 0x3412.
	for (int i = 0; i < 4; i++)
		Little16(wave, 0x1234);
	WriteFile(root / "Nom Sounds" / "01 effect", Wave({1, 16, 22050}, wave));
	Bytes stereo;
	// Left 1000 and right -3000 average to (1000 - 3000) / 2 = -1000.
	for (int i = 0; i < 4; i++) {
		Big16(stereo, 1000);
		Big16(stereo, uint16_t(int16_t(-3000)));
	}
	WriteFile(root / "Nom Sounds" / "02 effect", Aiff({2, 16, 11025}, 4, stereo));
	// Unsigned 8-bit samples have their zero at 0x80. 0xC0 is 192, so (192 - 128) * 256 = 16384;
	// 0x40 gives -16384 and 0xFF gives 127 * 256 = 32512.
	WriteFile(root / "Nom Sounds" / "03 effect", Wave({1, 8, 11025}, {0x80, 0xC0, 0x40, 0xFF}));
	Bytes fast;
	for (int i = 0; i < 8; i++)
		Big16(fast, uint16_t(i * 1000));
	// Halving the rate keeps every second frame: 0, 1000, 2000 ... 7000 becomes 0, 2000, 4000,
	// 6000. Averaging pairs would give 500 first.
	WriteFile(root / "Nom Sounds" / "04 effect", Aiff({1, 16, 44100}, 8, fast));
	testing::internal::CaptureStderr();
	NomSounds sounds(AppFolder().c_str());
	testing::internal::GetCapturedStderr();
	ASSERT_TRUE(sounds.IsReady());
	auto effect = [&](int16 n) { return sounds.EffectAt(n); };

	EXPECT_EQ(effect(1)->Frames()[0], 0x1234) << "little-endian WAV samples";
	EXPECT_EQ(effect(2)->frameCount, 4);
	EXPECT_EQ(effect(2)->Frames()[0], -1000) << "stereo averaged to mono";
	const int16 eight[] = {0, 64 * 256, -64 * 256, 127 * 256};
	for (int i = 0; i < 4; i++)
		EXPECT_EQ(effect(3)->Frames()[i], eight[i]) << "unsigned 8-bit WAV sample " << i;
	EXPECT_EQ(effect(4)->samplingRate, 22050);
	ASSERT_EQ(effect(4)->frameCount, 4);
	for (int i = 0; i < 4; i++)
		EXPECT_EQ(effect(4)->Frames()[i], i * 2000) << "44100 Hz taken down to 22050";
}

TEST_F(EffectLoadingTest, WithoutAnOutputTheSetStaysSilentAndNotReady)
{
	// The fixture was already set up with a working output, so it is taken down and built again
	// with available cleared.
	TearDown();
	available = false;
	SetUp();
	WriteEffects();
	WriteModule("a.mod");
	testing::internal::CaptureStderr();
	NomSounds sounds(AppFolder().c_str());
	testing::internal::GetCapturedStderr();
	EXPECT_TRUE(sFatal.empty());
	EXPECT_FALSE(sounds.IsReady());
	sounds.PlayEffect(SND_LEVEL_START, 2);
	EXPECT_FALSE(sounds.IsEffectPlaying(2));
	EXPECT_EQ(sounds.LastEffect(), -1);
	// The module is in the folder, but without an output the music list does not offer it.
	EXPECT_EQ(sounds.Musics().Find("a.mod"), -1);
	EXPECT_FALSE(sounds.SelectMusic(0, true));
}

TEST_F(EffectLoadingTest, AStreamAtAnotherRateIsSetBackTo44100)
{
	WriteEffects();
	// Must come before the constructor, which is where the stream rate is checked and put back.
	ASSERT_EQ(server->SetSamplingRate(22050), B_OK);
	testing::internal::CaptureStderr();
	NomSounds sounds(AppFolder().c_str());
	std::string diagnostics = testing::internal::GetCapturedStderr();
	EXPECT_NE(diagnostics.find("Resetting stream rate to 44100Hz.\n"), std::string::npos);
	EXPECT_EQ(server->SamplingRate(), 44100);
	EXPECT_TRUE(sounds.IsReady());
}

}  // namespace
