#ifndef GAME_AUDIO_NOMMUSICPLAYER_H
#define GAME_AUDIO_NOMMUSICPLAYER_H

#include <media/MediaDefs.h>
#include <modkit/MADDefs.h>

#include <atomic>
#include <functional>
#include <mutex>

class BDACStream;
class BSubscriber;
struct entry_ref;
struct MADDriverRec;
struct MADLibrary;
struct MADMusic;

// Four-character music format codes, first character in the most significant
// byte; the kit names its importers by the same four characters.
constexpr uint32 kMusicFormatMOD = 'MOD ';
constexpr uint32 kMusicFormatS3M = 'S3M ';
constexpr uint32 kMusicFormatXM = 'XM  ';
constexpr uint32 kMusicFormatMADH = 'MADH';

// The game's one user of the music kit: it owns the kit's library and driver,
// the loaded music, and the "Nomly_PlayerPRO" subscriber whose hook writes the
// rendered music into each output buffer, directly before the effects.
class NomMusicPlayer {
public:
	static constexpr size_t kCarryBytes = 16384;

	// `effects` is the effect subscriber to sit in front of, or B_NO_SUBSCRIBER_ID.
	explicit NomMusicPlayer(subscriber_id effects);
	~NomMusicPlayer();

	NomMusicPlayer(const NomMusicPlayer&) = delete;
	NomMusicPlayer& operator=(const NomMusicPlayer&) = delete;

	// The stream subscription worked: music operations do something.
	bool IsReady() const { return fReady; }
	bool IsPlaying() const { return fPlaying.load(std::memory_order_acquire); }
	// The music wrapped back to its beginning since it was last started.
	bool MusicEnded() const;
	int16 LastResult() const { return fLastResult; }

	// The format code of a module file, or false when it is none.
	bool Recognise(const entry_ref* ref, uint32* format);
	bool Load(const entry_ref* ref, uint32 format, bool play);
	void Start();
	void Stop(bool release);
	// Called after each Start, on the thread that started the music; an
	// empty hook for none.
	void SetStartedHook(std::function<void()> hook) { fStarted = std::move(hook); }

	// 0 to 64 (full).
	void SetMusicVolume(int16 volume);
	void SetMusicPosition(float percent);
	// Full length and position in sixtieths of a second; false without music.
	bool GetMusicStatus(int32* fullTime, int32* currentTime);

	// The stream hook: overwrites the buffer with music while playing.
	static bool PlayMusic(void* userData, char* buffer, size_t count, void* header);
	int32 CarryCount() const { return fCarryCount; }

private:
	bool StartKit();
	void JoinStream(subscriber_id effects);
	bool LoadContainer(const entry_ref* ref);
	bool Import(const entry_ref* ref, uint32 format);
	void Fill(char* buffer, size_t count);
	// Unsigned samples for a driver of 8-bit output.
	void ConvertTo8Bits(char* buffer, int32 bytes);
	void ReportCountErrors();

	int16 fLastResult = 0;
	bool fReady = false;
	std::atomic<bool> fPlaying{false};
	MADLibrary* fLibrary = nullptr;
	MADDriverRec* fDriver = nullptr;
	MADMusic* fMusic = nullptr;
	MADDriverSettings fSettings{};
	int32 fCarryCount = 0;
	char* fCarry = nullptr;
	BSubscriber* fSubscriber = nullptr;
	BDACStream* fStream = nullptr;
	std::function<void()> fStarted;

	// Held by the hook while it renders, and by whatever changes the music.
	std::mutex fLock;
	std::atomic<int32> fTooBig{0};
	std::atomic<int32> fNegative{0};
};

#endif
