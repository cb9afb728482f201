/*
 * Builds one normalised absolute path from text, a folder, a reference or an entry. The text,
 * folder and reference forms end in the first SetTo, which joins, normalises and checks the
 * length; an entry fills the object through GetPath. Each SetTo starts with Unset, so a failure
 * leaves no path, just the error.
 */
#include <storage/Path.h>

#include <storage/Directory.h>
#include <storage/Entry.h>
#include <storage/PathUtil.h>

BPath::BPath() = default;

BPath::BPath(const char* dir, const char* leaf, bool normalize) { SetTo(dir, leaf, normalize); }
BPath::BPath(const BDirectory* dir, const char* leaf, bool normalize) { SetTo(dir, leaf, normalize); }
BPath::BPath(const entry_ref* ref) { SetTo(ref); }
BPath::BPath(const BEntry* entry) { SetTo(entry); }
BPath::~BPath() = default;

BPath& BPath::operator=(const char* path)
{
	SetTo(path);
	return *this;
}

// The status counts too, so two paths that were never set are equal, and a failed one differs from
// an unset one.
bool BPath::operator==(const BPath& other) const
{
	return fStatus == other.fStatus && fPath == other.fPath;
}

bool BPath::operator==(const char* path) const
{
	return path != nullptr && fStatus == B_OK && fPath == path;
}

bool BPath::operator!=(const BPath& other) const { return !(*this == other); }
bool BPath::operator!=(const char* path) const { return !(*this == path); }

status_t BPath::InitCheck() const
{
	return fStatus;
}

// The path is normalised whatever the flag says: "/a/b" with the leaf "../c" becomes "/a/c".
status_t BPath::SetTo(const char* path, const char* leaf, bool)
{
	Unset();
	if (path == nullptr || *path == '\0')
		return fStatus = B_BAD_VALUE;
	if (leaf != nullptr && leaf[0] == '/')
		return fStatus = B_BAD_VALUE;
	std::string joined = path;
	if (leaf != nullptr && *leaf != '\0')
		joined += "/" + std::string(leaf);
	// The result is empty when the path is relative and the current folder cannot be found.
	std::string normal = storage_private::normalize_path(joined);
	if (normal.empty())
		return fStatus = B_BAD_VALUE;
	if (normal.size() >= size_t(B_PATH_NAME_LENGTH))
		return fStatus = B_NAME_TOO_LONG;
	fPath = normal;
	return fStatus = B_OK;
}

status_t BPath::SetTo(const BDirectory* dir, const char* leaf, bool normalize)
{
	Unset();
	if (dir == nullptr || dir->InitCheck() != B_OK)
		return fStatus = B_BAD_VALUE;
	return SetTo(dir->_Path().c_str(), leaf, normalize);
}

status_t BPath::SetTo(const entry_ref* ref)
{
	Unset();
	if (ref == nullptr || ref->Path().empty())
		return fStatus = B_BAD_VALUE;
	return SetTo(ref->Path().c_str());
}

status_t BPath::SetTo(const BEntry* entry)
{
	Unset();
	if (entry == nullptr)
		return fStatus = B_BAD_VALUE;
	return fStatus = entry->GetPath(this);
}

status_t BPath::Append(const char* path, bool normalize)
{
	if (fStatus != B_OK)
		return fStatus;
	if (path == nullptr || path[0] == '/')
		return B_BAD_VALUE;
	// SetTo clears fPath before it reads its arguments, so the base has to be a copy. A null or
	// absolute argument leaves the path unchanged, but a result that is too long loses it.
	std::string base = fPath;
	return SetTo(base.c_str(), path, normalize);
}

void BPath::Unset()
{
	fPath.clear();
	fStatus = B_NO_INIT;
}

const char* BPath::Path() const
{
	return fStatus == B_OK ? fPath.c_str() : nullptr;
}

const char* BPath::Leaf() const
{
	if (fStatus != B_OK)
		return nullptr;
	// A valid path starts with "/", so a slash is always found. "/a/b" gives "b", and "/" gives
	// the empty text at its end. The pointer lasts until the path changes.
	size_t slash = fPath.rfind('/');
	return fPath.c_str() + slash + 1;
}

status_t BPath::GetParent(BPath* path) const
{
	if (path == nullptr)
		return B_BAD_VALUE;
	if (fStatus != B_OK)
		return fStatus;
	if (fPath == "/")
		return B_ENTRY_NOT_FOUND;
	return path->SetTo(storage_private::parent_of(fPath).c_str());
}
