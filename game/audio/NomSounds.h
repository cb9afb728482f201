#ifndef GAME_AUDIO_NOMSOUNDS_H
#define GAME_AUDIO_NOMSOUNDS_H

#include "audio/EffectSound.h"
#include "audio/MusicList.h"
#include "audio/SoundEffectId.h"

#include <media/MediaDefs.h>
#include <support/SupportDefs.h>

#include <atomic>
#include <functional>
#include <vector>

class BDACStream;
class BSubscriber;
class MusicTitleTarget;
class NomMusicPlayer;
struct EffectChannel;

// The game's audio: the twelve effects mixed into the output stream on two
// channels by the "Nomly_DACStream" subscriber, the music player, and the list
// of musics with the rules that choose which one plays. Used by the thread that
// holds the game window's lock (the window's own or the game thread) and by
// start-up before the window shows; the stream hook runs on the audio thread.
class NomSounds {
public:
	// Loads the effects of appFolder + "Nom Sounds", joins the stream, starts
	// the music player and scans appFolder + "Nom Musics". A load error is
	// reported through ReportFatal; a stream that cannot be set up leaves the
	// set not ready (silent).
	explicit NomSounds(const char* appFolder);
	~NomSounds();

	// Effects, the stream, the player and the list are all set up.
	bool IsReady() const { return fReady; }

	// Effects, numbered as SoundEffectId. Channels are 1 and 2; anything
	// else selects none.
	int32 CountEffects() const { return int32(fEffects.size()); }
	const EffectSound* EffectAt(SoundEffectId id) const;
	void PlayEffect(SoundEffectId id, int16 channel);
	bool IsEffectPlaying(int16 channel) const;
	SoundEffectId LastEffect() const { return fLastEffect.load(std::memory_order_relaxed); }
	// The stream hook; always stays in the stream.
	static bool MixEffects(void* userData, char* buffer, size_t count, void* header);

	// The music list, empty unless the set is ready.
	const MusicList& Musics() const { return fMusics; }
	int16 CurrentMusic() const { return fCurrentMusic; }
	NomMusicPlayer* MusicPlayer() const { return fPlayer; }
	bool IsMusicPlaying() const;
	// Told the description of each music selected from now on.
	void SetTitleTarget(MusicTitleTarget* target) { fTitleTarget = target; }
	// Called with the index of each music selected from now on, on the
	// thread that selects it (the window's, or start-up's before the window
	// shows); an empty hook for none.
	void SetMusicSelectedHook(std::function<void(int16 index)> hook)
	{
		fMusicSelected = std::move(hook);
	}
	// Called each time music starts playing, on the thread that starts it
	// (as the selected hook); an empty hook for none.
	void SetMusicStartedHook(std::function<void()> hook);

	bool SelectMusic(int16 index, bool play);
	void PlayNextMusic(bool play);
	void PlayRandomMusic(bool play);
	void StartLaunchMusic();
	void CheckMusicCycle(bool gameInProgress);
	void SetMusicPosition(float percent);
	// Length and position of the music in sixtieths of a second.
	bool GetMusicStatus(int32* fullTime, int32* currentTime) const;

	// The Music menu's commands and the sound options of the Options and
	// "Cycle Music" menus, switched in the settings; the window marks its
	// items from the settings afterwards.
	// "Play Next Music": the next one, or any other in random mode.
	void PlayNextMusicByMode();
	void SwitchMusicOnOff();
	// Switched off during a game, the music plays on.
	void SwitchMusicInGame(bool gameInProgress);
	void SwitchSoundsInGame();
	void SwitchWakaWaka();
	void SetMusicCycleNever();
	// MUSIC_CYCLE_IN_MENUS or MUSIC_CYCLE_IN_GAME, on or off.
	void SwitchMusicCycle(uint8 cycle);

	// The four context changes.
	void GameStarting();
	void GameEnded();
	void HallOfFameOpened();
	void HallOfFameClosed(bool gameInProgress);

private:
	bool LoadEffects(const char* folder);
	bool LoadEffect(const char* folder, const struct entry_ref& ref);
	void SetUpStream();
	bool ScanMusics();
	void SelectNamedMusic(const char* name);
	// Tells the title target and the hook which music is now current.
	void ReportCurrentMusic();
	EffectChannel* Channel(int16 channel) const;

	char fAppFolder[1024];
	std::vector<EffectSoundPtr> fEffects;
	// Written by whichever thread asks for an effect, read by any.
	std::atomic<SoundEffectId> fLastEffect;
	EffectChannel* fChannel1;
	EffectChannel* fChannel2;
	BSubscriber* fSubscriber;
	BDACStream* fStream;
	bool fReady;
	NomMusicPlayer* fPlayer;
	MusicList fMusics;
	MusicTitleTarget* fTitleTarget;
	std::function<void(int16 index)> fMusicSelected;
	int16 fCurrentMusic;
};

// The one sound set, set by the application's thread at start-up and cleared
// once the game window's thread has ended; used by the window's threads.
extern NomSounds* gSounds;

#endif
