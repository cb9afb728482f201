#ifndef PLATFORM_STORAGE_ENTRY_H
#define PLATFORM_STORAGE_ENTRY_H

// A named place in the file system, which may or may not hold a file. An
// entry is valid when its folder exists; Exists() tells whether the name
// is taken.

#include <storage/EntryRef.h>
#include <storage/StorageDefs.h>

#include <string>

class BDirectory;
class BPath;

status_t get_ref_for_path(const char* path, entry_ref* ref);

class BEntry {
public:
	BEntry();
	BEntry(const BDirectory* dir, const char* path, bool traverse = false);
	BEntry(const entry_ref* ref, bool traverse = false);
	BEntry(const char* path, bool traverse = false);
	BEntry(const BEntry& other) = default;
	virtual ~BEntry();

	BEntry& operator=(const BEntry& other) = default;
	bool operator==(const BEntry& other) const;
	bool operator!=(const BEntry& other) const;

	status_t InitCheck() const;
	status_t SetTo(const BDirectory* dir, const char* path, bool traverse = false);
	status_t SetTo(const entry_ref* ref, bool traverse = false);
	status_t SetTo(const char* path, bool traverse = false);
	void Unset();

	bool Exists() const;
	bool IsFile() const;
	bool IsDirectory() const;
	bool IsSymLink() const;
	status_t GetSize(off_t* size) const;
	status_t GetModificationTime(time_t* mtime) const;

	status_t GetRef(entry_ref* ref) const;
	status_t GetPath(BPath* path) const;
	status_t GetParent(BEntry* entry) const;
	status_t GetParent(BDirectory* dir) const;
	status_t GetName(char* buffer) const;  // buffer of B_FILE_NAME_LENGTH bytes

	// Renames within the folder, or moves when the path has a slash
	// (relative paths are taken from the entry's folder).
	status_t Rename(const char* path, bool clobber = false);
	status_t MoveTo(BDirectory* dir, const char* path = nullptr, bool clobber = false);
	status_t Remove();

	// Platform-internal: the absolute path.
	const std::string& _Path() const { return fPath; }

private:
	status_t _SetToPath(const std::string& path, bool traverse);

	std::string fPath;
	status_t fStatus = B_NO_INIT;
};

#endif
