/*
 * Checks and compares MIME type names and keeps the installed ones in a text file that is read
 * whole and, for an edit, rewritten whole. SetTo validates a name and records the outcome in
 * fStatus, which the queries and registry calls consult before they use fType. IsInstalled,
 * Install and Delete work out the registry path, take sRegistryLock and then read the file. An
 * edit holds the lock until its write is done, as two threads could otherwise start from the same
 * list and one change would be lost.
 */
#include <storage/MimeType.h>

#include <storage/StorageDefs.h>
#include <storage/Directory.h>
#include <storage/FindDirectory.h>
#include <storage/Path.h>
#include <storage/ReadFile.h>
#include <storage/ReplaceFile.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kRegistryFolder = "platform";
constexpr const char* kRegistryFile = "MIME types";
// A type name a line, each shorter than B_MIME_TYPE_LENGTH: room for some
// four thousand types, far more than one user installs.
constexpr size_t kMaxRegistrySize = 1024 * 1024;
// Registry edits of this process are serialised; between processes the
// file is replaced whole, so a reader never sees half of it.
std::mutex& sRegistryLock = *new std::mutex;

std::string lower(const std::string& text)
{
	std::string result = text;
	// tolower is defined for unsigned char values and EOF only, and a plain char may be negative,
	// hence the cast.
	for (char& c : result)
		c = char(tolower(static_cast<unsigned char>(c)));
	return result;
}

// Sets *path on success only. With create false the file named may not exist yet, which
// read_registry takes as an empty registry.
status_t registry_path(bool create, std::string* path)
{
	BPath settings;
	status_t status = find_directory(B_USER_SETTINGS_DIRECTORY, &settings, create);
	if (status != B_OK)
		return status;
	std::string folder = std::string(settings.Path()) + "/" + kRegistryFolder;
	if (create) {
		status = create_directory(folder.c_str(), 0755);
		if (status != B_OK)
			return status;
	}
	*path = folder + "/" + kRegistryFile;
	return B_OK;
}

// Called with sRegistryLock held.
std::vector<std::string> read_registry(const std::string& path)
{
	std::vector<std::string> types;
	std::string text;
	status_t status = read_file(path.c_str(), kMaxRegistrySize, &text);
	if (status != B_OK) {
		// Read under sRegistryLock: told once a process.
		static bool told = false;
		// A missing file is the normal state before the first Install, so it passes without a
		// message.
		if (status != B_ENTRY_NOT_FOUND && !told) {
			told = true;
			fprintf(stderr, "The type registry '%s' %s: it is not used.\n", path.c_str(),
				file_problem(status).c_str());
		}
		return types;
	}
	size_t start = 0;
	while (start < text.size()) {
		// The last line may lack its newline: find then gives npos and min turns it into the
		// text's end. For "a/b\nc" the ends are 3 and 5, start becomes 4 and then 6, and the loop
		// stops.
		size_t end = std::min(text.find('\n', start), text.size());
		std::string line = text.substr(start, end - start);
		// Blank and malformed lines are skipped, so the next write drops them from the file.
		// Lowercasing here lets callers search for lower(fType) with plain equality.
		if (BMimeType::IsValid(line.c_str()))
			types.push_back(lower(line));
		start = end + 1;
	}
	return types;
}

// Called with sRegistryLock held, like read_registry. An empty list leaves an empty file, not a
// missing one.
status_t write_registry(const std::string& path, const std::vector<std::string>& types)
{
	std::string text;
	for (const std::string& type : types)
		text += type + '\n';
	return replace_file(path.c_str(), text.data(), text.size());
}

bool valid_part(const std::string& part)
{
	static const char* kSpecials = "()<>@,;:\\\"[]?=/";
	if (part.empty())
		return false;
	// Reading as unsigned char puts bytes from 0x80 up above the 0x7f limit; as negative chars
	// they would count as control characters.
	for (unsigned char c : part) {
		if (c <= ' ' || c >= 0x7f || strchr(kSpecials, c) != nullptr)
			return false;
	}
	return true;
}

}  // namespace

BMimeType::BMimeType() = default;

BMimeType::BMimeType(const char* type)
{
	SetTo(type);
}

BMimeType::~BMimeType() = default;

bool BMimeType::IsValid(const char* type)
{
	if (type == nullptr)
		return false;
	std::string text = type;
	// The limit counts the terminating NUL, so a valid name always fits a buffer of
	// B_MIME_TYPE_LENGTH bytes.
	if (text.size() >= size_t(B_MIME_TYPE_LENGTH))
		return false;
	size_t slash = text.find('/');
	if (slash == std::string::npos)
		return valid_part(text);
	// The split is at the first slash and valid_part refuses slashes, so "a/b/c" fails on "b/c",
	// and "text/" fails on its empty second part.
	return valid_part(text.substr(0, slash)) && valid_part(text.substr(slash + 1));
}

// A refused name still discards the earlier one. The letters are kept as given; only comparisons
// and the registry use lower case.
status_t BMimeType::SetTo(const char* type)
{
	Unset();
	if (!IsValid(type))
		return fStatus = B_BAD_VALUE;
	fType = type;
	return fStatus = B_OK;
}

void BMimeType::Unset()
{
	fType.clear();
	fStatus = B_NO_INIT;
}

status_t BMimeType::InitCheck() const
{
	return fStatus;
}

// The pointer is into fType: it holds until the next SetTo or Unset, or the object's end.
const char* BMimeType::Type() const
{
	return fStatus == B_OK ? fType.c_str() : nullptr;
}

bool BMimeType::IsValid() const
{
	return fStatus == B_OK;
}

bool BMimeType::IsSupertypeOnly() const
{
	return fStatus == B_OK && fType.find('/') == std::string::npos;
}

status_t BMimeType::GetSupertype(BMimeType* supertype) const
{
	if (supertype == nullptr)
		return B_BAD_VALUE;
	if (fStatus != B_OK)
		return fStatus;
	if (IsSupertypeOnly())
		return B_BAD_VALUE;
	// "text/plain" gives "text". substr makes a copy that outlives the call, so supertype may be
	// this very object although SetTo clears fType first.
	return supertype->SetTo(fType.substr(0, fType.find('/')).c_str());
}

// An uninitialised type equals nothing, not even itself.
bool BMimeType::operator==(const BMimeType& other) const
{
	return fStatus == B_OK && other.fStatus == B_OK && lower(fType) == lower(other.fType);
}

bool BMimeType::operator==(const char* type) const
{
	return type != nullptr && fStatus == B_OK && lower(fType) == lower(type);
}

bool BMimeType::IsInstalled() const
{
	if (fStatus != B_OK)
		return false;
	std::string path;
	if (registry_path(false, &path) != B_OK)
		return false;
	std::lock_guard<std::mutex> guard(sRegistryLock);
	std::vector<std::string> types = read_registry(path);
	return std::find(types.begin(), types.end(), lower(fType)) != types.end();
}

status_t BMimeType::Install()
{
	if (fStatus != B_OK)
		return fStatus;
	std::string path;
	status_t status = registry_path(true, &path);
	if (status != B_OK)
		return status;
	std::lock_guard<std::mutex> guard(sRegistryLock);
	std::vector<std::string> types = read_registry(path);
	// A type already listed in any letter case is reported and the file is left untouched.
	if (std::find(types.begin(), types.end(), lower(fType)) != types.end())
		return B_FILE_EXISTS;
	types.push_back(lower(fType));
	return write_registry(path, types);
}

status_t BMimeType::Delete()
{
	if (fStatus != B_OK)
		return fStatus;
	std::string path;
	status_t status = registry_path(false, &path);
	if (status != B_OK)
		return status;
	std::lock_guard<std::mutex> guard(sRegistryLock);
	std::vector<std::string> types = read_registry(path);
	auto found = std::find(types.begin(), types.end(), lower(fType));
	if (found == types.end())
		return B_ENTRY_NOT_FOUND;
	types.erase(found);
	return write_registry(path, types);
}
