#ifndef GAME_AUDIO_NOMSOUNDS_H
#define GAME_AUDIO_NOMSOUNDS_H

#include <atomic>
#include <media/MediaDefs.h>
#include <support/List.h>
#include <support/SupportDefs.h>

class BDACStream;
class BMenu;
class BMessage;
class BSubscriber;
class MusicTitleTarget;
class NomMusicPlayer;
struct EffectChannel;
struct MusicEntry;

// The twelve effects, numbered by their files' places in "Nom Sounds".
typedef int16 SoundEffectId;
enum : SoundEffectId {
	SND_LEVEL_START = 0,
	SND_GAME_OVER = 1,
	SND_FRUIT_EATEN = 2,
	SND_PILL_EATEN = 3,
	SND_SPARE = 4,
	SND_EXTRA_LIFE = 5,
	SND_NOM_CAUGHT = 6,
	SND_STANDING = 7,
	SND_DOT_EATEN = 8,
	SND_STEP = 9,
	SND_FRUIT_SHOWN = 10,
	SND_GHOST_EATEN = 11,
	SND_EFFECT_COUNT = 12
};

// The game's audio: the twelve effects mixed into the output stream on two
// channels by the "Nomly_DACStream" subscriber, the music player, and the list
// of musics with the rules that choose which one plays.
class NomSounds : public BList {
public:
	// Loads the effects of appFolder + "Nom Sounds", joins the stream, starts
	// the music player and scans appFolder + "Nom Musics". A load error is
	// reported through ReportFatal; a stream that cannot be set up leaves the
	// set not ready (silent).
	NomSounds(const char* appFolder, int32 blockSize);
	virtual ~NomSounds();

	// Effects, the stream, the player and the list are all set up.
	bool IsReady() const { return fReady; }

	// Effects. Channels are 1 and 2; anything else selects none.
	void PlayEffect(SoundEffectId id, int16 channel);
	bool IsEffectPlaying(int16 channel) const;
	SoundEffectId LastEffect() const { return fLastEffect.load(std::memory_order_relaxed); }
	// The stream hook; always stays in the stream.
	static bool MixEffects(void* userData, char* buffer, size_t count, void* header);

	// The music list.
	int16 CountMusics() const { return fMusicCount; }
	const MusicEntry* MusicAt(int16 index) const;
	int16 CurrentMusic() const { return fCurrentMusic; }
	NomMusicPlayer* MusicPlayer() const { return fPlayer; }
	bool IsMusicPlaying() const;
	// The window hands over its "Musics" submenu (filled here) and its menu
	// bar (whose option and cycle items the commands mark).
	void SetMenus(BMenu* musicsMenu, BMenu* menuBar);
	BMenu* MusicsMenu() const { return fMusicsMenu; }
	// Told the description of each music selected from now on.
	void SetTitleTarget(MusicTitleTarget* target) { fTitleTarget = target; }

	int16 FindMusic(const char* name) const;
	bool SelectMusic(int16 index, bool play);
	void PlayNextMusic(bool play);
	void PlayRandomMusic(bool play);
	void StartLaunchMusic();
	void CheckMusicCycle(bool gameInProgress);
	void SetMusicPosition(float percent);
	// Length and position of the music in sixtieths of a second.
	bool GetMusicStatus(int32* fullTime, int32* currentTime) const;
	// "%s, %ldK %s" of a list entry.
	static void DescribeMusic(const MusicEntry& entry, char* text, size_t capacity);

	// A music or option menu command; false for any other message.
	bool MusicCommand(BMessage* message, bool gameInProgress);

	// The four context changes.
	void GameStarting();
	void GameEnded();
	void HallOfFameOpened();
	void HallOfFameClosed(bool gameInProgress);

private:
	bool LoadEffects(const char* folder);
	bool LoadEffect(const char* folder, const struct entry_ref& ref);
	void SetUpStream();
	int16 ScanMusics();
	void FillMusicsMenu();
	void MarkItem(uint32 command, bool marked);
	void EnableItem(uint32 command, bool enabled);
	void MarkCycleItems();
	void SelectNamedMusic(const char* name);
	// Marks the current music in the "Musics" submenu and shows it in the bar.
	void ShowCurrentMusic();
	void ShowMusicTitle(const MusicEntry& entry);
	EffectChannel* Channel(int16 channel) const;

	char fAppFolder[1024];
	// Written by whichever thread asks for an effect, read by any.
	std::atomic<SoundEffectId> fLastEffect;
	EffectChannel* fChannel1;
	EffectChannel* fChannel2;
	BSubscriber* fSubscriber;
	BDACStream* fStream;
	bool fReady;
	NomMusicPlayer* fPlayer;
	BList* fMusicList;
	BMenu* fMusicsMenu;
	BMenu* fMenuBar;
	MusicTitleTarget* fTitleTarget;
	int16 fMusicCount;
	int16 fCurrentMusic;
};

// The one sound set, published by start-up.
extern NomSounds* gSounds;

#endif
