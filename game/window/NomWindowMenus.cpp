/*
 * Builds the menus and keeps their marks and enabled states in step with the settings and the
 * sound set. Items carry only a message code; the window's DispatchMessage acts on it, and sound
 * commands come back through SoundCommand, which refreshes the marks. Settings are copied under
 * their lock and the menus work from the copy. The sound items start disabled unless the sound set
 * is ready, and FillMusicsMenu adds the musics once the window has taken the set.
 */
#include "window/NomWindow.h"

#include "audio/NomSounds.h"
#include "base/GameMessages.h"
#include "base/NomPrefs.h"

#include <app/Application.h>
#include <app/Message.h>
#include <interface/Menu.h>
#include <interface/MenuBar.h>
#include <interface/MenuItem.h>
#include <support/Autolock.h>
#include <support/Locker.h>

namespace {

BMenuItem*
AddCommand(BMenu* menu, const char* label, uint32 what, char shortcut = 0)
{
	// Without a shortcut the item gets no modifier either. The item owns its message, and the menu
	// owns the item.
	BMenuItem* item = new BMenuItem(label, new BMessage(what), shortcut,
		shortcut != 0 ? B_COMMAND_KEY : 0);
	menu->AddItem(item);
	return item;
}

}  // namespace


void NomWindow::BuildMenuBar()
{
	NomPrefs prefs;
	{
		BAutolock lock(PrefsLock());
		prefs = *gPrefs;
	}

	fMenuBar = new BMenuBar(Bounds(), "NomWindow_MainMenu");

	BMenu* game = new BMenu("Game");
	fNewItem = AddCommand(game, "New", MSG_NEW_GAME, 'N');
	fMainScreenItem = AddCommand(game, "Main Screen", MSG_MAIN_SCREEN, 'A');
	// The window opens on the main screen, so there is nothing to go back to yet.
	fMainScreenItem->SetEnabled(false);
	game->AddSeparatorItem();
	AddCommand(game, "Hall Of Fame", MSG_HALL_OF_FAME, 'F');
	AddCommand(game, "Edit Mazes\xE2\x80\xA6", MSG_EDIT_MAZES, 'E');
	game->AddSeparatorItem();
	BMenuItem* about = AddCommand(game, "About Nomly Deluxe\xE2\x80\xA6",
		B_ABOUT_REQUESTED, 'H');
	// Items go to the menu's window by default; this one is answered by the application.
	about->SetTarget(be_app);
	game->AddSeparatorItem();
	// Reaches the window as a normal quit request, so its QuitRequested stops the game and then
	// quits the application.
	AddCommand(game, "Quit", B_QUIT_REQUESTED, 'Q');
	fMenuBar->AddItem(game);

	BMenu* options = new BMenu("Options");
	AddCommand(options, "Preferences\xE2\x80\xA6", MSG_PREFERENCES, 'P');
	options->AddSeparatorItem();
	AddCommand(options, "Music In Game", MSG_MUSIC_IN_GAME);
	AddCommand(options, "Sounds In Game", MSG_SOUNDS_IN_GAME);
	AddCommand(options, "Waka Waka", MSG_WAKA_WAKA);
	options->AddSeparatorItem();
	fLinearPlayItem = AddCommand(options, "Linear Play\xE2\x80\xA6", MSG_LINEAR_PLAY,
		'L');
	fRandomPlayItem = AddCommand(options, "Random Play", MSG_RANDOM_PLAY, 'R');
	fMenuBar->AddItem(options);
	// Both play mode items must exist by now, as MarkPlayMode sets the two together.
	MarkPlayMode(prefs.playMode);

	BMenu* music = new BMenu("Music");
	AddCommand(music, "Play Next Music", MSG_PLAY_NEXT_MUSIC, 'K');
	AddCommand(music, "Music On/Off", MSG_MUSIC_ON_OFF, 'M');
	BMenu* cycle = new BMenu("Cycle Music");
	AddCommand(cycle, "Never", MSG_CYCLE_NEVER);
	AddCommand(cycle, "In Menus", MSG_CYCLE_IN_MENUS);
	AddCommand(cycle, "In Game", MSG_CYCLE_IN_GAME);
	music->AddItem(cycle);
	music->AddSeparatorItem();
	fMusicsMenu = new BMenu("Musics");
	// In radio mode marking one item unmarks the others, so MarkMusic needs no unmarking.
	fMusicsMenu->SetRadioMode(true);
	music->AddItem(fMusicsMenu);
	fMusicMenu = music;
	fMenuBar->AddItem(music);

	AddChild(fMenuBar);
	// Runs after the whole bar is built, because it looks items up by their command.
	EnableSoundMenus();
}


// The sound options and the Music menu work once the sound set is ready;
// until the window has it, they are disabled.
void NomWindow::EnableSoundMenus()
{
	const bool soundReady = gSounds != nullptr && gSounds->IsReady();
	// "Waka Waka" is left out, since MarkSoundOptions also makes it depend on the sounds option.
	for (uint32 command : {MSG_MUSIC_IN_GAME, MSG_SOUNDS_IN_GAME}) {
		if (BMenuItem* item = fMenuBar->FindItem(command))
			item->SetEnabled(soundReady);
	}
	fMusicMenu->SetEnabled(soundReady);
	MarkSoundOptions();
}


// A command of the Music menu or a sound option, then the marks it changed.
void NomWindow::SoundCommand(const std::function<void(NomSounds&)>& command)
{
	if (gSounds == nullptr)
		return;
	// The command runs first, so MarkSoundOptions copies the settings as the command left them.
	command(*gSounds);
	MarkSoundOptions();
}


// The sound options as the settings hold them; "Waka Waka" only while the
// sounds are on.
void NomWindow::MarkSoundOptions()
{
	NomPrefs prefs;
	{
		BAutolock lock(PrefsLock());
		prefs = *gPrefs;
	}
	const bool soundReady = gSounds != nullptr && gSounds->IsReady();
	auto mark = [this](uint32 command, bool marked) {
		if (BMenuItem* item = fMenuBar->FindItem(command))
			item->SetMarked(marked);
	};
	mark(MSG_MUSIC_IN_GAME, prefs.musicInGame != 0);
	mark(MSG_SOUNDS_IN_GAME, prefs.soundsInGame != 0);
	mark(MSG_WAKA_WAKA, prefs.wakaWaka != 0);
	if (BMenuItem* waka = fMenuBar->FindItem(MSG_WAKA_WAKA))
		waka->SetEnabled(soundReady && prefs.soundsInGame != 0);
	// musicCycle is a set of bits: 0 marks only "Never", while "In Menus" and "In Game" can be
	// marked together.
	mark(MSG_CYCLE_NEVER, prefs.musicCycle == 0);
	mark(MSG_CYCLE_IN_MENUS, (prefs.musicCycle & MUSIC_CYCLE_IN_MENUS) != 0);
	mark(MSG_CYCLE_IN_GAME, (prefs.musicCycle & MUSIC_CYCLE_IN_GAME) != 0);
}


// One item per music, in list order, so an item's place is its list index;
// the sound set then tells which one to mark.
void NomWindow::FillMusicsMenu()
{
	if (gSounds == nullptr)
		return;
	const MusicList& musics = gSounds->Musics();
	for (int16 i = 0; i < musics.Count(); i++) {
		// The message needs no index of its own: a menu item adds its place as "index" when
		// chosen, and DispatchMessage reads it there.
		fMusicsMenu->AddItem(new BMenuItem(musics.At(i)->ref.name,
			new BMessage(MSG_SELECT_MUSIC)));
	}
	// The current music is marked here, after the items exist; the hook then follows later
	// changes.
	MarkMusic(gSounds->CurrentMusic());
	gSounds->SetMusicSelectedHook([this](int16 index) { MarkMusic(index); });
}


void NomWindow::MarkMusic(int16 index)
{
	// An index without an item, such as -1, gives null and leaves the marks as they are.
	if (BMenuItem* item = fMusicsMenu->ItemAt(index))
		item->SetMarked(true);
}


// Sets both marks from one value, so at most one is on. It changes only the menu, not the stored
// setting.
void NomWindow::MarkPlayMode(int16 playMode)
{
	fLinearPlayItem->SetMarked(playMode == PLAY_MODE_LINEAR);
	fRandomPlayItem->SetMarked(playMode == PLAY_MODE_RANDOM);
}
