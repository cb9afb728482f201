#include "order/OrderFile.h"

#include <storage/Directory.h>
#include <storage/Entry.h>
#include <storage/File.h>
#include <storage/Path.h>
#include <storage/ReplaceFile.h>

#include <cstring>
#include <unistd.h>

const char* const kCreateOrderFileMessage
	= "Oops, couldn't create the file you. requested, please try again with a different "
	  "directory or name.";

namespace {

// The order carries the card data in a form anyone who knows it can undo:
// for the buyer's eyes alone.
const mode_t kOrderPermissions = 0600;

bool IsPlainName(const char* name)
{
	return name != nullptr && *name != '\0' && strcmp(name, ".") != 0
		&& strcmp(name, "..") != 0 && strchr(name, '/') == nullptr;
}

std::string Text(const OrderLines& lines)
{
	std::string text;
	for (const std::string& line : lines)
		text += line + "\n";
	return text;
}

// Whether the name or its folder is at fault, rather than the writing.
bool IsCreateFailure(status_t status)
{
	switch (status) {
		case B_PERMISSION_DENIED:
		case B_READ_ONLY_DEVICE:
		case B_ENTRY_NOT_FOUND:
		case B_NOT_A_DIRECTORY:
		case B_IS_A_DIRECTORY:
		case B_BAD_TYPE:
		case B_NAME_TOO_LONG:
		case B_LINK_LIMIT:
		case B_FILE_EXISTS:
			return true;
		default:
			return false;
	}
}

// A folder that takes no new file may still hold a target the buyer can
// write: then it is rewritten where it is, the one way left, though a write
// that fails part way cannot bring the older text back.
status_t WriteInPlace(BDirectory& folder, const char* name, const std::string& text,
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
	if (file.Write(text.data(), text.size()) != ssize_t(text.size()) || file.Sync() != B_OK) {
		file.Unset();
		entry.Remove();
		*message = WriteOrderFileMessage(name);
		return B_IO_ERROR;
	}
	return entry.GetRef(saved);
}

}  // namespace

status_t WriteOrderFile(const entry_ref* directory, const char* name, const OrderLines& lines,
	entry_ref* saved, std::string* message)
{
	BDirectory folder(directory);
	status_t status = B_BAD_VALUE;
	BPath path;
	if (!IsPlainName(name) || (status = folder.InitCheck()) != B_OK
		|| (status = path.SetTo(&folder, name)) != B_OK) {
		*message = kCreateOrderFileMessage;
		return status;
	}
	const std::string text = Text(lines);
	status = replace_private_file(path.Path(), text.data(), text.size());
	// Only a folder that refuses the new file leads to writing in place.
	if (status == B_PERMISSION_DENIED && access(path.Path(), W_OK) == 0)
		return WriteInPlace(folder, name, text, saved, message);
	if (status != B_OK) {
		*message = IsCreateFailure(status) ? kCreateOrderFileMessage
										   : WriteOrderFileMessage(name);
		return status;
	}
	return BEntry(&folder, name).GetRef(saved);
}

std::string WriteOrderFileMessage(const char* name)
{
	return std::string("An error ocurred while writing to file '") + name
		+ "'. Please try again in a different directory or with a different name.";
}

std::string OrderFileSavedMessage(const char* name)
{
	return std::string("The file '") + name
		+
		"' has been saved. Please E-Mail the contents of the "
		"file to Zelk Shareware, as instructed in the body of "
		"the file.\n\nShall I open it?";
}
