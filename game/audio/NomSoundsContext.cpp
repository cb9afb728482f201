#include "audio/NomSounds.h"

#include "audio/NomMusicPlayer.h"
#include "base/NomPrefs.h"

#include <support/Autolock.h>

#include <cstring>

namespace {

// The settings the context changes read, copied under the settings lock.
struct MusicSettings {
	int16 mode;
	bool musicInGame;
	bool soundsInGame;
	char menuMusic[kPrefsNameLength];
	char gameMusic[kPrefsNameLength];
	char scoresMusic[kPrefsNameLength];
};

MusicSettings ReadMusicSettings()
{
	BAutolock lock(PrefsLock());
	MusicSettings s;
	s.mode = gPrefs->musicMode;
	s.musicInGame = gPrefs->musicInGame != 0;
	s.soundsInGame = gPrefs->soundsInGame != 0;
	memcpy(s.menuMusic, gPrefs->menuMusic, sizeof(s.menuMusic));
	memcpy(s.gameMusic, gPrefs->gameMusic, sizeof(s.gameMusic));
	memcpy(s.scoresMusic, gPrefs->scoresMusic, sizeof(s.scoresMusic));
	return s;
}

}  // namespace

// In mode Selected, while music plays, the music chosen for a place takes over;
// a name that is not in the list leaves the music as it is.
void NomSounds::SelectNamedMusic(const char* name)
{
	bool selected;
	{
		BAutolock lock(PrefsLock());
		selected = gPrefs->musicMode == MUSIC_MODE_SELECTED;
	}
	if (IsMusicPlaying() && selected)
		SelectMusic(fMusics.Find(name), true);
}

void NomSounds::GameStarting()
{
	MusicSettings s = ReadMusicSettings();
	SelectNamedMusic(s.gameMusic);
	if (!s.musicInGame) {
		if (IsMusicPlaying())
			fPlayer->Stop(false);
	} else if (s.soundsInGame && fReady) {
		fPlayer->SetMusicVolume(32);
	}
}

void NomSounds::GameEnded()
{
	MusicSettings s = ReadMusicSettings();
	SelectNamedMusic(s.menuMusic);
	if (!s.musicInGame) {
		if (!IsMusicPlaying() && s.mode != MUSIC_MODE_NONE && fReady)
			fPlayer->Start();
	} else if (s.soundsInGame && fReady) {
		fPlayer->SetMusicVolume(64);
	}
}

void NomSounds::HallOfFameOpened()
{
	MusicSettings s = ReadMusicSettings();
	SelectNamedMusic(s.scoresMusic);
}

void NomSounds::HallOfFameClosed(bool gameInProgress)
{
	MusicSettings s = ReadMusicSettings();
	SelectNamedMusic(gameInProgress ? s.gameMusic : s.menuMusic);
}
