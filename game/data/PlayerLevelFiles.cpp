/*
 * Checks the names of level files and writes those files to the player's folder.
 * LevelFileNameFault does the checking, while WritePlayerLevelFile expects a name that has already
 * passed it.
 */
#include "data/PlayerLevelFiles.h"

#include "base/AppFolder.h"
#include "base/PlayerFolder.h"
#include "data/DataFileType.h"
#include "data/LevelFile.h"

#include <storage/Directory.h>
#include <storage/Entry.h>
#include <storage/Node.h>
#include <storage/NodeInfo.h>
#include <storage/ReplaceFile.h>

#include <cstring>

bool IsGameLevelFileName(const char* name)
{
	const std::string path = std::string(AppFolder()) + "Nom Levels/" + name;
	return BEntry(path.c_str()).Exists();
}

const char* LevelFileNameFault(const char* name)
{
	const size_t length = strlen(name);
	if (length == 0)
		return "a level file needs a name";
	if (length >= size_t(kLevelNameLength) || strchr(name, '/') != nullptr
		|| strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
		return "a level file's name is at most 255 bytes, without '/'";
	// Runs last because it builds a path from the name: an empty name would find the folder itself
	// and count as existing.
	if (IsGameLevelFileName(name))
		return "the game has a level file of this name, and would leave this one out";
	return nullptr;
}

status_t WritePlayerLevelFile(const char* name, const std::vector<uint8_t>& bytes,
	std::string* path)
{
	// The name is joined on without a separator, so the folder string must end in '/'. *path is
	// set even when a later step fails.
	const std::string folder = PlayerLevelsFolder();
	*path = folder + name;
	status_t status = create_directory(folder.c_str(), 0755);
	if (status != B_OK)
		return status;
	status = replace_file(path->c_str(), bytes.data(), bytes.size());
	if (status != B_OK)
		return status;
	// The scan corrects a file's type; a new file starts with the right one.
	BNode node(path->c_str());
	// The result is dropped: the bytes are already written, so a type that cannot be set does not
	// fail the save.
	BNodeInfo(&node).SetType(kNomDataFileType);
	return B_OK;
}
