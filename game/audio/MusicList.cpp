/*
 * Builds the list of playable musics from a folder and answers lookups in it. Scan asks the player
 * about each directory entry and stores the recognised ones; At and Find then work on that list by
 * index or by name. Pointers from At last until the next Scan, which clears the list first.
 */
#include "audio/MusicList.h"

#include "audio/NomMusicPlayer.h"
#include "base/ReportFatal.h"

#include <storage/Directory.h>
#include <storage/File.h>
#include <storage/NodeInfo.h>

#include <cstdio>
#include <cstring>

namespace {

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

bool MusicList::Scan(const char* folder, const char* unrecognizedPath, NomMusicPlayer& player)
{
	fEntries.clear();
	BDirectory directory(folder);
	if (directory.InitCheck() != B_OK) {
		ReportFatalFormat("%s $ Cannot access musics directory '%s'.", "NomSounds", folder);
		return false;
	}
	FILE* unrecognized = nullptr;
	bool triedUnrecognized = false;
	entry_ref ref;
	while (directory.GetNextRef(&ref) == B_OK) {
		MarkMusicType(ref);
		uint32 format = 0;
		if (!player.Recognise(&ref, &format)) {
			// Told on standard error as well: the folder beside the game may
			// not take the list.
			fprintf(stderr, "NomSounds $ Unrecognized music file '%s' in directory '%s'.\n",
				ref.name, folder);
			// The file is opened at the first unrecognised name, so a folder without such names
			// creates none, and a failed open is not tried again.
			if (!triedUnrecognized) {
				unrecognized = fopen(unrecognizedPath, "w");
				triedUnrecognized = true;
			}
			if (unrecognized != nullptr)
				fprintf(unrecognized, "%s\n", ref.name);
			continue;
		}
		// Indexes are int16, so music 32768 and later are dropped; the loop still runs on to
		// report unrecognised names.
		if (fEntries.size() == size_t(INT16_MAX))
			continue;
		BFile file(&ref, B_READ_ONLY);
		off_t size = 0;
		file.GetSize(&size);
		fEntries.push_back(MusicEntry{ref, format, int64(size)});
	}
	if (unrecognized != nullptr)
		fclose(unrecognized);
	return true;
}

const MusicEntry* MusicList::At(int16 index) const
{
	if (index < 0 || index >= Count())
		return nullptr;
	return &fEntries[size_t(index)];
}

int16 MusicList::Find(const char* name) const
{
	if (name == nullptr)
		return -1;
	for (int16 i = 0; i < Count(); i++) {
		if (strcmp(fEntries[size_t(i)].ref.name, name) == 0)
			return i;
	}
	return -1;
}

void MusicList::Describe(const MusicEntry& entry, char* text, size_t capacity)
{
	// The code is unpacked from its top byte down: 'MOD ' is 0x4D4F4420 and gives M, O, D and a
	// space. The size is rounded down, so 2047 bytes show as 1K.
	const char format[5] = {char(entry.format >> 24), char(entry.format >> 16),
		char(entry.format >> 8), char(entry.format), '\0'};
	snprintf(text, capacity, "%s, %ldK %s", entry.ref.name, long(entry.size / 1024), format);
}
