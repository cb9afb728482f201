/*
 * Carries out the sound and music commands of the game window, changing settings, driving the
 * player, or both. The result tells whether the message was one of these commands, not whether a
 * tune could be loaded.
 */
#include "audio/NomSounds.h"

#include "audio/NomMusicPlayer.h"
#include "base/GameMessages.h"
#include "base/NomPrefs.h"

#include <app/Message.h>
#include <support/Autolock.h>

namespace {

// Flips one switch of the settings.
void FlipSwitch(uint8 NomPrefs::*field)
{
	BAutolock lock(PrefsLock());
	// Any nonzero byte counts as on: a stored 5 turns to 0, and the next flip gives 1.
	gPrefs->*field = gPrefs->*field != 0 ? 0 : 1;
}

}  // namespace

bool NomSounds::MusicCommand(BMessage* message, bool gameInProgress)
{
	if (message == nullptr)
		return false;
	switch (message->what) {
		case MSG_PLAY_NEXT_MUSIC: {
			int16 mode;
			{
				// Held for the copy alone, so loading a tune does not keep other threads from the
				// settings.
				BAutolock lock(PrefsLock());
				mode = gPrefs->musicMode;
			}
			if (mode == MUSIC_MODE_RANDOM)
				PlayRandomMusic(true);
			else
				PlayNextMusic(true);
			return true;
		}
		case MSG_MUSIC_ON_OFF:
			if (IsMusicPlaying())
				fPlayer->Stop(false);
			else if (fReady)
				fPlayer->Start();
			return true;
		case MSG_SELECT_MUSIC: {
			int32 index = -1;
			if (message->FindInt32("index", &index) == B_OK && index <= INT16_MAX)
				SelectMusic(int16(index), true);
			return true;
		}
		case MSG_MUSIC_IN_GAME:
			FlipSwitch(&NomPrefs::musicInGame);
			// Switching it off during a game leaves the music on.
			if (gameInProgress && fReady && !fPlayer->IsPlaying())
				fPlayer->Start();
			return true;
		case MSG_SOUNDS_IN_GAME:
			FlipSwitch(&NomPrefs::soundsInGame);
			return true;
		case MSG_WAKA_WAKA:
			FlipSwitch(&NomPrefs::wakaWaka);
			return true;
		case MSG_CYCLE_NEVER:
		case MSG_CYCLE_IN_MENUS:
		case MSG_CYCLE_IN_GAME: {
			{
				BAutolock lock(PrefsLock());
				// Never clears both bits; the other two commands flip one bit each, so 3 with the
				// menus bit flipped becomes 2, cycling in games only.
				if (message->what == MSG_CYCLE_NEVER)
					gPrefs->musicCycle = 0;
				else
					gPrefs->musicCycle ^= message->what == MSG_CYCLE_IN_MENUS
						? MUSIC_CYCLE_IN_MENUS : MUSIC_CYCLE_IN_GAME;
			}
			return true;
		}
		default:
			return false;
	}
}
