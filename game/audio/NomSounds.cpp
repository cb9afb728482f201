/*
 * Loads the effect files into memory and mixes them into the output stream on two channels. The
 * constructor decodes the files and sets up the stream only if they all loaded; PlayEffect then
 * hands a decoded sound to a channel, and the stream calls MixEffects to mix both channels into
 * its buffer. fReady turns true last, once the music scan has succeeded, so PlayEffect and
 * IsEffectPlaying test it before they use a channel. A failure part way leaves the objects made so
 * far to the destructor.
 */
#include "audio/NomSounds.h"

#include "audio/EffectChannel.h"
#include "audio/EffectDecoder.h"
#include "audio/EffectSound.h"
#include "audio/NomMusicPlayer.h"
#include "base/NomPrefs.h"
#include "base/ReportFatal.h"

#include <media/DACStream.h>
#include <media/SoundFile.h>
#include <media/Subscriber.h>
#include <storage/Directory.h>
#include <storage/EntryRef.h>
#include <storage/File.h>
#include <support/Autolock.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

NomSounds* gSounds = nullptr;

namespace {

const char* const kClassName = "NomSounds";
const char* const kSoundsFolder = "Nom Sounds";

}  // namespace

NomSounds::NomSounds(const char* appFolder)
	: fLastEffect(-1),
	  fChannel1(nullptr),
	  fChannel2(nullptr),
	  fSubscriber(nullptr),
	  fStream(nullptr),
	  fReady(false),
	  fPlayer(nullptr),
	  fTitleTarget(nullptr),
	  fCurrentMusic(-1)
{
	snprintf(fAppFolder, sizeof(fAppFolder), "%s", appFolder != nullptr ? appFolder : "");
	// The 16 spare bytes hold the folder's 10 characters and the terminator even when fAppFolder
	// is full: 1023 + 10 + 1 = 1034 of 1040. No separator is put in, so appFolder must end in "/".
	char folder[sizeof(fAppFolder) + 16];
	snprintf(folder, sizeof(folder), "%s%s", fAppFolder, kSoundsFolder);
	if (LoadEffects(folder))
		SetUpStream();
}

NomSounds::~NomSounds()
{
	// The player goes first, as it was made with the subscriber's ID. The channels go last,
	// because MixEffects uses them while the subscriber is in the stream.
	delete fPlayer;
	if (fSubscriber != nullptr)
		fSubscriber->ExitStream(false);
	delete fSubscriber;
	delete fStream;
	delete fChannel1;
	delete fChannel2;
}

bool NomSounds::LoadEffects(const char* folder)
{
	BDirectory directory(folder);
	if (directory.InitCheck() != B_OK) {
		ReportFatalFormat("%s $ Cannot access sounds directory '%s'.", kClassName, folder);
		return false;
	}
	// The count must match exactly: 13 files are refused just as 11 are, since a sound's place in
	// fEffects serves as its SoundEffectId.
	if (directory.CountEntries() != SND_EFFECT_COUNT) {
		ReportFatalFormat("%s $ Not enough files in sound directory.", kClassName);
		return false;
	}
	fEffects.reserve(SND_EFFECT_COUNT);
	entry_ref ref;
	while (directory.GetNextRef(&ref) == B_OK) {
		if (!LoadEffect(folder, ref))
			return false;
	}
	return true;
}

bool NomSounds::LoadEffect(const char* folder, const entry_ref& ref)
{
	BSoundFile file(&ref, B_READ_ONLY);
	if (file.InitCheck() != B_OK) {
		ReportFatalFormat("%s $ Cannot access sound file '%s' in directory '%s'.", kClassName,
			ref.name, folder);
		return false;
	}
	if (file.FileFormat() == B_UNKNOWN_FILE) {
		ReportFatalFormat("%s $ Bad sound file '%s' in directory '%s'.", kClassName, ref.name,
			folder);
		return false;
	}
	off_t frameCount = file.CountFrames();
	fprintf(stderr, "Sound file: %s\n", ref.name);
	fprintf(stderr, " numFrames: %ld\n", long(frameCount));
	fprintf(stderr, " frameSize: %ld\n", long(file.FrameSize()));
	fprintf(stderr, "sampleRate: %ld\n", long(file.SamplingRate()));
	fprintf(stderr, "sampleSize: %ld\n", long(file.SampleSize()));

	size_t bytes = size_t(frameCount) * size_t(file.FrameSize());
	// DecodeEffect is given an int32 count, so a longer file is refused here as if memory had run
	// out. A second of 16-bit stereo at 44100 Hz takes 44100 * 4 = 176400 bytes.
	char* frames = frameCount < INT32_MAX ? static_cast<char*>(malloc(bytes + 20)) : nullptr;
	if (frames == nullptr) {
		ReportFatalFormat("%s $ Not enough memory for sound file '%s' in directory '%s'.",
			kClassName, ref.name, folder);
		return false;
	}
	off_t start = file.SeekToFrame(0);
	// A file without frames ends here too, as 0 >= 0.
	if (start < 0 || start >= frameCount) {
		free(frames);
		ReportFatalFormat("%s $ Cannot initiate reading of sound file '%s' in directory '%s'.",
			kClassName, ref.name, folder);
		return false;
	}
	if (file.ReadFrames(frames, size_t(frameCount)) < size_t(frameCount)) {
		free(frames);
		ReportFatalFormat("%s $ Cannot read sound file '%s' in directory '%s'.", kClassName,
			ref.name, folder);
		return false;
	}
	// The samples are taken in the file's own byte order (a WAV file's are
	// little-endian), and odd shapes are converted rather than played as noise.
	StoredSound stored = {file.FileFormat(), file.CountChannels(), file.SampleSize(),
		file.ByteOrder(), file.SamplingRate()};
	EffectSoundPtr sound = DecodeEffect(frames, int32(frameCount), stored);
	// The raw frames are freed whether or not decoding worked, so the sound must not point into
	// them.
	free(frames);
	if (sound == nullptr) {
		ReportFatalFormat("%s $ Not enough memory for sound file '%s' in directory '%s'.",
			kClassName, ref.name, folder);
		return false;
	}
	if (!IsNativeEffect(stored))
		fprintf(stderr, " converted: 16-bit mono at %ld Hz\n", long(sound->samplingRate));
	fEffects.push_back(std::move(sound));
	return true;
}

void NomSounds::SetUpStream()
{
	// The channels come before EnterStream, since MixEffects uses them without a null test and may
	// run as soon as the stream is entered.
	fChannel1 = new (std::nothrow) EffectChannel();
	fChannel2 = new (std::nothrow) EffectChannel();
	if (fChannel1 == nullptr || fChannel2 == nullptr)
		return;
	fStream = new (std::nothrow) BDACStream();
	if (fStream == nullptr)
		return;
	// Starting from 0 makes a query that sets nothing lead to the reset as well.
	float rate = 0;
	fStream->SamplingRate(&rate);
	if (rate != 44100.0f) {
		fprintf(stderr, "Resetting stream rate to 44100Hz.\n");
		fStream->SetSamplingRate(44100.0f);
	}
	fSubscriber = new (std::nothrow) BSubscriber("Nomly_DACStream");
	if (fSubscriber == nullptr || fSubscriber->Subscribe(fStream) != B_OK
		|| fSubscriber->EnterStream(B_NO_SUBSCRIBER_ID, false, this, &NomSounds::MixEffects,
			   nullptr, true)
			!= B_OK)
		return;
	fPlayer = new (std::nothrow) NomMusicPlayer(fSubscriber->ID());
	if (fPlayer == nullptr)
		return;
	fReady = ScanMusics();
}

EffectChannel* NomSounds::Channel(int16 channel) const
{
	if (channel == 1)
		return fChannel1;
	if (channel == 2)
		return fChannel2;
	return nullptr;
}

const EffectSound* NomSounds::EffectAt(SoundEffectId id) const
{
	if (id < 0 || id >= CountEffects())
		return nullptr;
	return fEffects[size_t(id)].get();
}

void NomSounds::PlayEffect(SoundEffectId id, int16 channel)
{
	const EffectSound* effect = fReady ? EffectAt(id) : nullptr;
	if (effect == nullptr)
		return;
	EffectChannel* target = Channel(channel);
	if (target == nullptr)
		return;
	{
		// The lock covers just the test, so it is not held while the channel starts. An effect
		// muted here leaves fLastEffect as it was.
		BAutolock lock(PrefsLock());
		if (gPrefs == nullptr || gPrefs->soundsInGame == 0)
			return;
	}
	target->Start(effect);
	fStream->WakeOutput();
	fLastEffect = id;
}

bool NomSounds::IsEffectPlaying(int16 channel) const
{
	EffectChannel* target = fReady ? Channel(channel) : nullptr;
	return target != nullptr && target->active.load(std::memory_order_acquire);
}

bool NomSounds::MixEffects(void* userData, char* buffer, size_t count, void*)
{
	NomSounds* sounds = static_cast<NomSounds*>(userData);
	if (sounds == nullptr || buffer == nullptr || count == 0)
		return true;
	int16* samples = reinterpret_cast<int16*>(buffer);
	sounds->fChannel1->MixInto(samples, count);
	sounds->fChannel2->MixInto(samples, count);
	return true;
}
