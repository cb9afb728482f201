#include "order/OrderFile.h"

#include <storage/Directory.h>
#include <storage/Entry.h>
#include <storage/File.h>

#include <cstdio>
#include <cstring>

const char* const kCreateOrderFileMessage
	= "Oops, couldn't create the file you. requested, please try again with a different "
	  "directory or name.";

namespace {

// Leftovers of earlier saves that were cut short are not ours to take over:
// a fresh temporary name is looked for among this many.
const int kTemporaryNames = 100;

// The order carries the card data in a form anyone who knows it can undo:
// for the buyer's eyes alone.
const mode_t kOrderPermissions = 0600;

bool IsPlainName(const char* name)
{
	return name != nullptr && *name != '\0' && strcmp(name, ".") != 0
		&& strcmp(name, "..") != 0 && strchr(name, '/') == nullptr;
}

status_t CreateTemporary(BDirectory& directory, const char* name, BFile* file,
	std::string* temporary)
{
	status_t status = B_ERROR;
	for (int attempt = 0; attempt < kTemporaryNames; attempt++) {
		char suffix[32];
		snprintf(suffix, sizeof(suffix), ".saving-%d", attempt);
		*temporary = std::string(".") + name + suffix;
		status = directory.CreateFile(temporary->c_str(), file, true, kOrderPermissions);
		if (status != B_FILE_EXISTS)
			return status;
	}
	return status;
}

// Every line whole, then synced: a full disk may only show when the data
// reaches it.
bool WriteLines(BFile& file, const OrderLines& lines)
{
	for (const std::string& line : lines) {
		std::string text = line + "\n";
		if (file.Write(text.data(), text.size()) != (ssize_t)text.size())
			return false;
	}
	return file.Sync() == B_OK;
}

// A folder that takes no new file may still hold a target the buyer can
// write: then it is rewritten where it is, the one way left, though a write
// that fails part way cannot bring the older text back.
status_t WriteInPlace(BDirectory& folder, const char* name, const OrderLines& lines,
	entry_ref* saved, std::string* message)
{
	BFile file;
	status_t status = file.SetTo(&folder, name, B_READ_WRITE | B_CREATE_FILE | B_ERASE_FILE,
		kOrderPermissions);
	if (status != B_OK) {
		*message = kCreateOrderFileMessage;
		return status;
	}
	// Another's file keeps its owner's choice.
	file.SetPermissions(kOrderPermissions);
	BEntry entry(&folder, name);
	if (!WriteLines(file, lines)) {
		file.Unset();
		entry.Remove();
		*message = WriteOrderFileMessage(name);
		return B_IO_ERROR;
	}
	return entry.GetRef(saved);
}

}	// namespace

status_t WriteOrderFile(const entry_ref* directory, const char* name, const OrderLines& lines,
	entry_ref* saved, std::string* message)
{
	BDirectory folder(directory);
	status_t status = B_BAD_VALUE;
	if (!IsPlainName(name) || (status = folder.InitCheck()) != B_OK) {
		*message = kCreateOrderFileMessage;
		return status;
	}
	BFile file;
	std::string temporary;
	if (CreateTemporary(folder, name, &file, &temporary) != B_OK)
		return WriteInPlace(folder, name, lines, saved, message);

	BEntry entry(&folder, temporary.c_str());
	if (file.SetPermissions(kOrderPermissions) != B_OK || !WriteLines(file, lines)) {
		file.Unset();
		entry.Remove();
		*message = WriteOrderFileMessage(name);
		return B_IO_ERROR;
	}
	file.Unset();
	if ((status = entry.Rename(name, true)) != B_OK) {
		entry.Remove();
		*message = kCreateOrderFileMessage;
		return status;
	}
	return entry.GetRef(saved);
}

std::string WriteOrderFileMessage(const char* name)
{
	return std::string("An error ocurred while writing to file '") + name
		+ "'. Please try again in a different directory or with a different name.";
}

std::string OrderFileSavedMessage(const char* name)
{
	return std::string("The file '") + name
		+ "' has been saved. Please E-Mail the contents of the "
		  "file to Zelk Shareware, as instructed in the body of "
		  "the file.\n\nShall I open it?";
}
