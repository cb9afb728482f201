/*
 * Loads music files and renders them through the music kit into the buffers of the DAC stream.
 * Construction starts the kit, allocates the carry buffer and enters the stream; fReady turns true
 * only when all of that worked, and Load, Start and Stop do nothing without it. Load picks a
 * loader, attaches the music to the driver and may call Start, after which PlayMusic has Fill
 * render into the stream's buffers. fLock is held while rendering and while the driver is started,
 * stopped, moved or given a music; fPlaying and the error counters are atomics.
 */
#include "audio/NomMusicPlayer.h"

#include <media/DACStream.h>
#include <media/Subscriber.h>
#include <modkit/MADKit.h>
#include <storage/EntryRef.h>
#include <storage/File.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The importers, in the order they are asked, by their code and the kit's
// name for them.
const struct {
	uint32 code;
	const char* format;
} kImporters[] = {
	{kMusicFormatMOD, "MOD "}, {kMusicFormatS3M, "S3M "}, {kMusicFormatXM, "XM  "}};

}  // namespace

NomMusicPlayer::NomMusicPlayer(subscriber_id effects)
	: fSettings(MADStandardSettings)
{
	if (!StartKit())
		return;
	// Allocated before the stream is entered, because the hook renders through it.
	fCarry = new (std::nothrow) char[kCarryBytes]();
	if (fCarry == nullptr) {
		fprintf(stderr, "Not enough memory for auxiliary buffers.\n");
		return;
	}
	JoinStream(effects);
}

// The kit's start-up failures leave music unavailable; the game goes on.
bool NomMusicPlayer::StartKit()
{
	fLastResult = MADInitLibrary("", fSettings.libraryFlag, &fLibrary);
	if (fLastResult != MADNoErr) {
		fprintf(stderr, "Cannot initialize library.\n");
		return false;
	}
	// Recognise needs only the library, so it can still answer when no driver could be made.
	fLastResult = MADCreateDriver(&fSettings, fLibrary, &fDriver);
	if (fLastResult != MADNoErr) {
		fprintf(stderr, "Cannot create driver.\n");
		return false;
	}
	return true;
}

void NomMusicPlayer::JoinStream(subscriber_id effects)
{
	fStream = new (std::nothrow) BDACStream();
	fSubscriber = new (std::nothrow) BSubscriber("Nomly_PlayerPRO");
	if (fStream == nullptr || fSubscriber == nullptr)
		return;
	if (fSubscriber->Subscribe(fStream) != B_OK) {
		fprintf(stderr, "Cannot subscribe to DAC stream.\n");
		return;
	}
	// The rate is stored shifted up by 16 bits: 44100 Hz is held as 2890137600.
	if (fStream->SetSamplingRate(float(fSettings.outPutRate >> 16)) != B_OK)
		return;
	// The hook may be called from here on, but it leaves buffers alone until Start sets fPlaying.
	fReady = fSubscriber->EnterStream(effects, effects != B_NO_SUBSCRIBER_ID, this,
				 &NomMusicPlayer::PlayMusic, nullptr, true)
		== B_OK;
}

NomMusicPlayer::~NomMusicPlayer()
{
	// The stream goes first, since its hook uses the music, the carry buffer and the driver freed
	// below. The driver is in turn released before the library it was created from.
	if (fSubscriber != nullptr)
		fSubscriber->ExitStream(false);
	delete fSubscriber;
	delete fStream;
	ReportCountErrors();
	if (fMusic != nullptr)
		MADReleaseMusic(&fMusic);
	delete[] fCarry;
	if (fDriver != nullptr) {
		MADReleaseDriver(fDriver);
		MADReleaseLibrary(fLibrary);
	} else if (fLibrary != nullptr) {
		MADReleaseLibrary(fLibrary);
	}
}

bool NomMusicPlayer::MusicEnded() const
{
	return fDriver != nullptr && fDriver->musicEnd.load(std::memory_order_acquire);
}

bool NomMusicPlayer::Recognise(const entry_ref* ref, uint32* format)
{
	if (ref == nullptr || format == nullptr || fLibrary == nullptr)
		return false;
	std::string path = ref->Path();
	// The first importer to accept the file decides the format. Containers have no importer here
	// and are known by their first four bytes, read below; format is written only when the answer
	// is true.
	for (const auto& importer : kImporters) {
		MADInfoRec info;
		if (MADImporter(fLibrary, importer.format, MADOrderTest, path.c_str(), nullptr, &info,
				&fSettings)
			== MADNoErr) {
			*format = importer.code;
			return true;
		}
	}
	BFile file(ref, B_READ_ONLY);
	char head[4];
	if (file.InitCheck() == B_OK && file.ReadAt(0, head, sizeof(head)) == ssize_t(sizeof(head))
		&& memcmp(head, "MADH", 4) == 0) {
		*format = kMusicFormatMADH;
		return true;
	}
	return false;
}

bool NomMusicPlayer::Load(const entry_ref* ref, uint32 format, bool play)
{
	if (!fReady || ref == nullptr)
		return false;
	bool loaded = format == kMusicFormatMADH ? LoadContainer(ref) : Import(ref, format);
	if (!loaded)
		return false;
	{
		// The loaders only set fMusic; the driver is switched to it here, under the lock that
		// keeps the hook from rendering meanwhile.
		std::lock_guard<std::mutex> lock(fLock);
		MADAttachDriverToMusic(fDriver, fMusic);
	}
	if (play)
		Start();
	return true;
}

bool NomMusicPlayer::LoadContainer(const entry_ref* ref)
{
	BFile file(ref, B_READ_ONLY);
	off_t size = 0;
	if (file.InitCheck() != B_OK || file.GetSize(&size) != B_OK || size <= 0)
		return false;
	std::vector<char> image;
	try {
		image.resize(size_t(size));
	} catch (const std::bad_alloc&) {
		return false;
	}
	if (file.ReadAt(0, image.data(), image.size()) != ssize_t(image.size()))
		return false;
	MADMusic* music = nullptr;
	fLastResult = MADLoadMusicPtr(&music, image.data(), image.size());
	if (fLastResult != MADNoErr) {
		// The music playing before goes on.
		fprintf(stderr, "Error in MADLoadMusicPtr()\n");
		return false;
	}
	// The old music is given up only once the new one has loaded, and before fMusic, its owner, is
	// overwritten.
	if (IsPlaying() || fMusic != nullptr)
		Stop(true);
	fMusic = music;
	return true;
}

bool NomMusicPlayer::Import(const entry_ref* ref, uint32 format)
{
	// Unlike in LoadContainer, the old music stops before the import is tried, so a failure, an
	// unknown format included, leaves silence.
	if (IsPlaying() || fMusic != nullptr)
		Stop(true);
	const char* code = nullptr;
	for (const auto& importer : kImporters) {
		if (importer.code == format)
			code = importer.format;
	}
	if (code == nullptr)
		return false;
	MADMusic* music = new (std::nothrow) MADMusic();
	if (music == nullptr)
		return false;
	std::string path = ref->Path();
	MADInfoRec info;
	fLastResult = MADImporter(fLibrary, code, MADOrderImport, path.c_str(), music, &info,
		&fSettings);
	if (fLastResult != MADNoErr) {
		delete music;
		return false;
	}
	fMusic = music;
	return true;
}

void NomMusicPlayer::Start()
{
	if (!fReady)
		return;
	{
		std::lock_guard<std::mutex> lock(fLock);
		fLastResult = MADStartDriver(fDriver);
		if (fLastResult != MADNoErr)
			fprintf(stderr, "Error in MADStartDriver()\n");
		MADPlayMusic(fDriver);
		fPlaying.store(true, std::memory_order_release);
	}
	// Done after the lock is released: fLock is not recursive, so a started hook that called Stop
	// or SetMusicPosition while it was held would block on it.
	fStream->WakeOutput();
	if (fStarted)
		fStarted();
}

void NomMusicPlayer::Stop(bool release)
{
	if (!fReady)
		return;
	{
		std::lock_guard<std::mutex> lock(fLock);
		MADStopMusic(fDriver);
		MADStopDriver(fDriver);
		fPlaying.store(false, std::memory_order_release);
		// Drops what the old music left over, which would otherwise open the next one.
		fCarryCount = 0;
		if (release && fMusic != nullptr)
			MADReleaseMusic(&fMusic);
	}
	ReportCountErrors();
}

void NomMusicPlayer::SetMusicVolume(int16 volume)
{
	if (fDriver != nullptr)
		fDriver->globalVolume.store(volume < 0 ? 0 : volume > 64 ? 64
																 : volume);
}

void NomMusicPlayer::SetMusicPosition(float percent)
{
	if (!fReady || !IsPlaying())
		return;
	std::lock_guard<std::mutex> lock(fLock);
	// The position is a whole number on a scale of 0 to 100, so 49.9 moves to 49.
	MADSetMusicStatus(fDriver, 0, 100, int32(percent));
}

bool NomMusicPlayer::GetMusicStatus(int32* fullTime, int32* currentTime)
{
	*fullTime = 0;
	*currentTime = 0;
	if (fDriver == nullptr)
		return false;
	return MADGetMusicStatus(fDriver, fullTime, currentTime) == MADNoErr;
}

bool NomMusicPlayer::PlayMusic(void* userData, char* buffer, size_t count, void*)
{
	NomMusicPlayer* player = static_cast<NomMusicPlayer*>(userData);
	if (player == nullptr || buffer == nullptr || !player->IsPlaying())
		return true;
	// Music keeps its time through its silences: the output must not rest.
	player->fStream->WakeOutput();
	std::lock_guard<std::mutex> lock(player->fLock);
	// An oversized buffer passes through untouched and is only counted; ReportCountErrors prints
	// the message later, outside the hook.
	if (count > kCarryBytes) {
		player->fTooBig.fetch_add(1, std::memory_order_relaxed);
		return true;
	}
	player->Fill(buffer, count);
	return true;
}

// Whole chunks only: what a buffer cannot take waits in the carry buffer.
void NomMusicPlayer::Fill(char* buffer, size_t count)
{
	// fCarryCount counts the bytes at the front of fCarry between calls, and the bytes produced
	// for this buffer inside the loop. With 100 carried, a chunk of 400 and a buffer of 1000, the
	// carried bytes come first, then two chunks go straight into the buffer. The third is rendered
	// into fCarry: 100 bytes are copied out, 300 move to its front, and the count ends at 1300 -
	// 1000 = 300. The caller must hold fLock.
	int32 chunk = fDriver->chunkSize;
	int32 bytes = int32(count);
	if (fCarryCount >= bytes) {
		// A buffer smaller than what is carried takes its share; the rest
		// moves up for the next one.
		memcpy(buffer, fCarry, size_t(bytes));
		memmove(fCarry, fCarry + bytes, size_t(fCarryCount - bytes));
		fCarryCount -= bytes;
		ConvertTo8Bits(buffer, bytes);
		return;
	}
	if (fCarryCount > 0)
		memcpy(buffer, fCarry, size_t(fCarryCount));
	while (fCarryCount < bytes) {
		int32 rest = bytes - fCarryCount;
		if (rest < chunk) {
			MADRenderChunk(fCarry, fDriver);
			memcpy(buffer + fCarryCount, fCarry, size_t(rest));
			memmove(fCarry, fCarry + rest, size_t(chunk - rest));
		} else {
			MADRenderChunk(buffer + fCarryCount, fDriver);
		}
		fCarryCount += chunk;
	}
	fCarryCount -= bytes;
	if (fCarryCount < 0) {
		fNegative.fetch_add(1, std::memory_order_relaxed);
		fCarryCount = 0;
	}
	// Only the finished buffer is converted, never the carried bytes, so that no byte is shifted
	// twice.
	ConvertTo8Bits(buffer, bytes);
}

void NomMusicPlayer::ConvertTo8Bits(char* buffer, int32 bytes)
{
	if (fDriver->outputBits != 8)
		return;
	// Moves the zero level from 0 to 128: a signed -128 becomes 0 and 127 becomes 255.
	for (int32 i = 0; i < bytes; i++)
		buffer[i] = char(uint8(buffer[i]) - 0x80);
}

// The hook never writes to a file; what went wrong there is told from here.
void NomMusicPlayer::ReportCountErrors()
{
	// Reading and clearing in one step gives one message for however many errors came since the
	// last report, and loses none that the hook adds meanwhile.
	if (fTooBig.exchange(0) > 0)
		fprintf(stderr, "count error, too big, increase malloc tempBuffer\n");
	if (fNegative.exchange(0) > 0)
		fprintf(stderr, "count error\n");
}
