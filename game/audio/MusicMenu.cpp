/*
 * Connects the music and sound settings to the menus. SetMenus stores the two menus, fills the
 * music one and marks the current music; MusicCommand then takes menu messages, changes the
 * settings or the player, and updates the marks of the switched options. Settings are read and
 * written under PrefsLock, which is let go before a menu item or the player is touched. Either
 * menu may be null, and its updates are then skipped.
 */
#include "audio/NomSounds.h"

#include "audio/MusicEntry.h"
#include "audio/NomMusicPlayer.h"
#include "base/GameMessages.h"
#include "base/NomPrefs.h"

#include <app/Message.h>
#include <interface/Menu.h>
#include <interface/MenuItem.h>
#include <support/Autolock.h>

void NomSounds::SetMenus(BMenu* musicsMenu, BMenu* menuBar)
{
	fMusicsMenu = musicsMenu;
	fMenuBar = menuBar;
	FillMusicsMenu();
	ShowCurrentMusic();
}

// One item per music, in list order, so an item's place is its list index.
void NomSounds::FillMusicsMenu()
{
	// A menu that already has items is left alone, so setting the same menu again does not double
	// the list.
	if (fMusicsMenu == nullptr || fMusicsMenu->CountItems() > 0)
		return;
	for (int16 i = 0; i < fMusicCount; i++)
		fMusicsMenu->AddItem(new BMenuItem(MusicAt(i)->ref.name, new BMessage(MSG_SELECT_MUSIC)));
}

void NomSounds::ShowCurrentMusic()
{
	const MusicEntry* entry = MusicAt(fCurrentMusic);
	if (entry == nullptr)
		return;
	if (fMusicsMenu != nullptr) {
		if (BMenuItem* item = fMusicsMenu->FindItem(entry->ref.name))
			item->SetMarked(true);
	}
	ShowMusicTitle(*entry);
}

void NomSounds::MarkItem(uint32 command, bool marked)
{
	if (fMenuBar == nullptr)
		return;
	if (BMenuItem* item = fMenuBar->FindItem(command))
		item->SetMarked(marked);
}

void NomSounds::EnableItem(uint32 command, bool enabled)
{
	if (fMenuBar == nullptr)
		return;
	if (BMenuItem* item = fMenuBar->FindItem(command))
		item->SetEnabled(enabled);
}

void NomSounds::MarkCycleItems()
{
	int16 cycle;
	{
		BAutolock lock(PrefsLock());
		cycle = gPrefs->musicCycle;
	}
	MarkItem(MSG_CYCLE_NEVER, cycle == 0);
	MarkItem(MSG_CYCLE_IN_MENUS, (cycle & MUSIC_CYCLE_IN_MENUS) != 0);
	MarkItem(MSG_CYCLE_IN_GAME, (cycle & MUSIC_CYCLE_IN_GAME) != 0);
}

namespace {

// Flips one switch of the settings; returns its new value.
bool FlipSwitch(uint8 NomPrefs::*field)
{
	BAutolock lock(PrefsLock());
	// Any non-zero value counts as on and becomes 0.
	gPrefs->*field = gPrefs->*field != 0 ? 0 : 1;
	return gPrefs->*field != 0;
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
			// Stop(false) keeps the music loaded, so the same command can start it again.
			if (IsMusicPlaying())
				fPlayer->Stop(false);
			else if (fReady)
				fPlayer->Start();
			return true;
		case MSG_SELECT_MUSIC: {
			int32 index = -1;
			// The menu adds "index", the item's place, to the message when an item is chosen. The
			// upper bound keeps a large index from wrapping in int16: 65537 would otherwise select
			// music 1.
			if (message->FindInt32("index", &index) == B_OK && index <= INT16_MAX)
				SelectMusic(int16(index), true);
			return true;
		}
		case MSG_MUSIC_IN_GAME:
			MarkItem(MSG_MUSIC_IN_GAME, FlipSwitch(&NomPrefs::musicInGame));
			// Switching it off during a game leaves the music on.
			if (gameInProgress && fReady && !fPlayer->IsPlaying())
				fPlayer->Start();
			return true;
		case MSG_SOUNDS_IN_GAME: {
			bool on = FlipSwitch(&NomPrefs::soundsInGame);
			MarkItem(MSG_SOUNDS_IN_GAME, on);
			EnableItem(MSG_WAKA_WAKA, on);
			return true;
		}
		case MSG_WAKA_WAKA:
			MarkItem(MSG_WAKA_WAKA, FlipSwitch(&NomPrefs::wakaWaka));
			return true;
		case MSG_CYCLE_NEVER:
		case MSG_CYCLE_IN_MENUS:
		case MSG_CYCLE_IN_GAME: {
			{
				BAutolock lock(PrefsLock());
				// The two cycle flags are independent: XOR flips the chosen one and keeps the
				// other, so both can be on. MSG_CYCLE_NEVER clears both, and choosing it again
				// changes nothing.
				if (message->what == MSG_CYCLE_NEVER)
					gPrefs->musicCycle = 0;
				else
					gPrefs->musicCycle ^= message->what == MSG_CYCLE_IN_MENUS
						? MUSIC_CYCLE_IN_MENUS : MUSIC_CYCLE_IN_GAME;
			}
			MarkCycleItems();
			return true;
		}
		default:
			return false;
	}
}
