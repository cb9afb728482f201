/*
 * Chooses, loads and reports the current music. The next, random and launch choices all end in
 * SelectMusic, which asks the player to load the entry and, on success, stores the index and calls
 * ReportCurrentMusic. CheckMusicCycle picks another music once the player says the last one has
 * ended. Settings are copied under their lock and used after its release.
 */
#include "audio/NomSounds.h"

#include "audio/MusicEntry.h"
#include "audio/MusicTitleTarget.h"
#include "audio/NomMusicPlayer.h"
#include "base/NomPrefs.h"

#include <kernel/OS.h>
#include <storage/StorageDefs.h>
#include <support/Autolock.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const kMusicsFolder = "Nom Musics";
const char* const kUnrecognizedFile = "Unrecognized Musics";

}  // namespace

bool NomSounds::ScanMusics()
{
	std::string folder = std::string(fAppFolder) + kMusicsFolder;
	std::string unrecognized = std::string(fAppFolder) + kUnrecognizedFile;
	return fMusics.Scan(folder.c_str(), unrecognized.c_str(), *fPlayer);
}

bool NomSounds::IsMusicPlaying() const
{
	return fReady && fPlayer->IsPlaying();
}

void NomSounds::SetMusicStartedHook(std::function<void()> hook)
{
	if (fPlayer != nullptr)
		fPlayer->SetStartedHook(std::move(hook));
}

void NomSounds::ReportCurrentMusic()
{
	const MusicEntry* entry = fMusics.At(fCurrentMusic);
	if (entry == nullptr)
		return;
	if (fTitleTarget != nullptr) {
		char description[B_FILE_NAME_LENGTH + 64];
		MusicList::Describe(*entry, description, sizeof(description));
		fTitleTarget->SetMusicTitle(description);
	}
	if (fMusicSelected)
		fMusicSelected(fCurrentMusic);
}

bool NomSounds::SelectMusic(int16 index, bool play)
{
	const MusicEntry* entry = fReady ? fMusics.At(index) : nullptr;
	if (entry == nullptr || !fPlayer->Load(&entry->ref, entry->format, play))
		return false;
	// Set only after a successful load, so a failure keeps the old index, and before the report,
	// which reads it.
	fCurrentMusic = index;
	ReportCurrentMusic();
	return true;
}

void NomSounds::PlayNextMusic(bool play)
{
	// Before the first selection fCurrentMusic is -1, so this gives 0.
	int16 index = fCurrentMusic + 1;
	if (index >= fMusics.Count())
		index = 0;
	SelectMusic(index, play);
}

void NomSounds::PlayRandomMusic(bool play)
{
	srandom(unsigned(system_time()));
	int32 count = fMusics.Count();
	int32 candidate;
	// Draws again while the current music comes up; with a list of one that would never end, hence
	// the count test.
	do {
		int32 r = int32(random() & 0xFFFF);
		// Scales 0 to 65535 onto the list: with 10 musics, 32768 gives 5 and 65535 gives 9. An
		// empty list gives 0, lowered to -1 below and passed on as 0.
		candidate = r * count / 65536;
		if (candidate >= count)
			candidate--;
	} while (count > 1 && candidate == fCurrentMusic);
	SelectMusic(int16(candidate < 0 ? 0 : candidate), play);
}

void NomSounds::StartLaunchMusic()
{
	int16 mode;
	char menuMusic[kPrefsNameLength];
	{
		BAutolock lock(PrefsLock());
		mode = gPrefs->musicMode;
		memcpy(menuMusic, gPrefs->menuMusic, sizeof(menuMusic));
	}
	if (mode == MUSIC_MODE_RANDOM) {
		PlayRandomMusic(true);
	} else if (mode == MUSIC_MODE_SELECTED) {
		int16 index = fMusics.Find(menuMusic);
		if (index >= 0)
			SelectMusic(index, true);
		else
			PlayRandomMusic(true);
	} else {
		// Loaded without playing, so that SwitchMusicOnOff has a music to start.
		PlayRandomMusic(false);
	}
}

void NomSounds::CheckMusicCycle(bool gameInProgress)
{
	if (!fReady || !fPlayer->MusicEnded())
		return;
	int16 cycle, mode;
	{
		BAutolock lock(PrefsLock());
		cycle = gPrefs->musicCycle;
		mode = gPrefs->musicMode;
	}
	bool inMenus = (cycle & MUSIC_CYCLE_IN_MENUS) != 0 && !gameInProgress;
	bool inGame = (cycle & MUSIC_CYCLE_IN_GAME) != 0 && gameInProgress;
	if (!inMenus && !inGame)
		return;
	if (mode == MUSIC_MODE_SELECTED)
		PlayNextMusic(true);
	else
		PlayRandomMusic(true);
}

void NomSounds::SetMusicPosition(float percent)
{
	if (fReady)
		fPlayer->SetMusicPosition(percent);
}

bool NomSounds::GetMusicStatus(int32* fullTime, int32* currentTime) const
{
	*fullTime = 0;
	*currentTime = 0;
	// Both results stay 0 while the set is not ready.
	return fReady && fPlayer->GetMusicStatus(fullTime, currentTime);
}
