#include "audio/NomSounds.h"

#include "app/NomPrefs.h"
#include "app/ReportFatal.h"
#include "audio/MusicEntry.h"
#include "audio/MusicTitleTarget.h"
#include "audio/NomMusicPlayer.h"

#include <kernel/OS.h>
#include <storage/Directory.h>
#include <storage/File.h>
#include <storage/NodeInfo.h>
#include <support/Autolock.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

const char* const kMusicsFolder = "Nom Musics";
const char* const kUnrecognizedFile = "Unrecognized Musics";
const char* const kMusicFileType = "audio/x-Nomly_Deluxe-music";

// Gives a music file the game's type when it carries another one.
void MarkMusicType(const entry_ref& ref)
{
	BFile file(&ref, B_READ_WRITE);
	if (file.InitCheck() != B_OK)
		return;
	BNodeInfo info(&file);
	char type[256];
	if (info.GetType(type) == B_OK && strcmp(type, kMusicFileType) != 0)
		info.SetType(kMusicFileType);
}

}  // namespace

int16 NomSounds::ScanMusics()
{
	std::string folder = std::string(fAppFolder) + kMusicsFolder;
	BDirectory directory(folder.c_str());
	if (directory.InitCheck() != B_OK) {
		ReportFatalFormat("%s $ Cannot access musics directory '%s'.", "NomSounds",
			folder.c_str());
		return 0;
	}
	fMusicList = new (std::nothrow) BList(20);
	if (fMusicList == nullptr)
		return 0;
	FILE* unrecognized = nullptr;
	bool triedUnrecognized = false;
	int16 count = 0;
	entry_ref ref;
	while (directory.GetNextRef(&ref) == B_OK) {
		MarkMusicType(ref);
		uint32 format = 0;
		if (!fPlayer->Recognise(&ref, &format)) {
			// Told on standard error as well: the folder beside the game may
			// not take the list.
			fprintf(stderr, "NomSounds $ Unrecognized music file '%s' in directory '%s'.\n",
				ref.name, folder.c_str());
			if (!triedUnrecognized) {
				std::string path = std::string(fAppFolder) + kUnrecognizedFile;
				unrecognized = fopen(path.c_str(), "w");
				triedUnrecognized = true;
			}
			if (unrecognized != nullptr)
				fprintf(unrecognized, "%s\n", ref.name);
			continue;
		}
		BFile file(&ref, B_READ_ONLY);
		off_t size = 0;
		file.GetSize(&size);
		MusicEntry* entry = new (std::nothrow) MusicEntry{ref, format, int64(size)};
		if (entry == nullptr || count == INT16_MAX || !fMusicList->AddItem(entry)) {
			delete entry;
			continue;
		}
		count++;
	}
	if (unrecognized != nullptr)
		fclose(unrecognized);
	return count;
}

const MusicEntry* NomSounds::MusicAt(int16 index) const
{
	if (fMusicList == nullptr || index < 0 || index >= fMusicCount)
		return nullptr;
	return static_cast<const MusicEntry*>(fMusicList->ItemAt(index));
}

bool NomSounds::IsMusicPlaying() const
{
	return fReady && fPlayer->IsPlaying();
}

int16 NomSounds::FindMusic(const char* name) const
{
	if (!fReady || name == nullptr)
		return -1;
	for (int16 i = 0; i < fMusicCount; i++) {
		if (strcmp(MusicAt(i)->ref.name, name) == 0)
			return i;
	}
	return -1;
}

void NomSounds::DescribeMusic(const MusicEntry& entry, char* text, size_t capacity)
{
	char format[5];
	memcpy(format, &entry.format, 4);
	format[4] = '\0';
	snprintf(text, capacity, "%s, %ldK %s", entry.ref.name, long(entry.size / 1024), format);
}

void NomSounds::ShowMusicTitle(const MusicEntry& entry)
{
	if (fTitleTarget == nullptr)
		return;
	char description[B_FILE_NAME_LENGTH + 64];
	DescribeMusic(entry, description, sizeof(description));
	fTitleTarget->SetMusicTitle(description);
}

bool NomSounds::SelectMusic(int16 index, bool play)
{
	if (index < 0 || index >= fMusicCount || !fReady)
		return false;
	const MusicEntry* entry = MusicAt(index);
	if (!fPlayer->Load(&entry->ref, entry->format, play))
		return false;
	fCurrentMusic = index;
	ShowCurrentMusic();
	return true;
}

void NomSounds::PlayNextMusic(bool play)
{
	int16 index = fCurrentMusic + 1;
	if (index >= fMusicCount)
		index = 0;
	SelectMusic(index, play);
}

void NomSounds::PlayRandomMusic(bool play)
{
	srandom(unsigned(system_time()));
	int32 count = fMusicCount;
	int32 candidate;
	do {
		int32 r = int32(random() & 0xFFFF);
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
		int16 index = FindMusic(menuMusic);
		if (index >= 0)
			SelectMusic(index, true);
		else
			PlayRandomMusic(true);
	} else {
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
	return fReady && fPlayer->GetMusicStatus(fullTime, currentTime);
}
