/*
 * Carries out menu commands by changing settings under their lock and by starting or stopping the
 * player.
 */
#include "audio/NomSounds.h"

#include "audio/NomMusicPlayer.h"
#include "base/NomPrefs.h"

#include <support/Autolock.h>

namespace {

// Flips one switch of the settings.
void FlipSwitch(uint8 NomPrefs::*field)
{
	BAutolock lock(PrefsLock());
	// Any nonzero value counts as on and becomes 0.
	gPrefs->*field = gPrefs->*field != 0 ? 0 : 1;
}

}  // namespace

void NomSounds::PlayNextMusicByMode()
{
	// Copied out so that the lock is released before a music is loaded.
	int16 mode;
	{
		BAutolock lock(PrefsLock());
		mode = gPrefs->musicMode;
	}
	if (mode == MUSIC_MODE_RANDOM)
		PlayRandomMusic(true);
	else
		PlayNextMusic(true);
}

void NomSounds::SwitchMusicOnOff()
{
	if (IsMusicPlaying())
		fPlayer->Stop(false);
	else if (fReady)
		fPlayer->Start();
}

void NomSounds::SwitchMusicInGame(bool gameInProgress)
{
	FlipSwitch(&NomPrefs::musicInGame);
	if (gameInProgress && fReady && !fPlayer->IsPlaying())
		fPlayer->Start();
}

void NomSounds::SwitchSoundsInGame()
{
	FlipSwitch(&NomPrefs::soundsInGame);
}

void NomSounds::SwitchWakaWaka()
{
	FlipSwitch(&NomPrefs::wakaWaka);
}

void NomSounds::SetMusicCycleNever()
{
	BAutolock lock(PrefsLock());
	gPrefs->musicCycle = 0;
}

void NomSounds::SwitchMusicCycle(uint8 cycle)
{
	BAutolock lock(PrefsLock());
	// Each bit switches alone: cycle 2 turns 1 into 3, and a second time back into 1.
	gPrefs->musicCycle ^= cycle;
}
