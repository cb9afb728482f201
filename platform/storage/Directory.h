#ifndef PLATFORM_STORAGE_DIRECTORY_H
#define PLATFORM_STORAGE_DIRECTORY_H

// An open folder. Its entries are handed out in ascending byte order of
// their names ("." and ".." are never among them), from a list taken at
// the first GetNext call after opening or Rewind().

#include <storage/Node.h>

#include <string>
#include <vector>

class BEntry;
class BFile;
struct entry_ref;

status_t create_directory(const char* path, mode_t mode);

class BDirectory : public BNode {
public:
	BDirectory();
	BDirectory(const char* path);
	BDirectory(const entry_ref* ref);
	BDirectory(const BEntry* entry);
	BDirectory(const BDirectory* dir, const char* path);
	~BDirectory() override;

	status_t GetEntry(BEntry* entry) const;
	bool IsRootDirectory() const;
	status_t FindEntry(const char* path, BEntry* entry, bool traverse = false) const;
	bool Contains(const char* path, int32 nodeFlags = B_ANY_NODE) const;
	bool Contains(const BEntry* entry, int32 nodeFlags = B_ANY_NODE) const;

	status_t GetNextEntry(BEntry* entry, bool traverse = false);
	status_t GetNextRef(entry_ref* ref);
	status_t Rewind();
	int32 CountEntries() const;

	// A new file starts with permissions (less the umask).
	status_t CreateFile(const char* path, BFile* file, bool failIfExists = false,
		mode_t permissions = 0644);
	status_t CreateDirectory(const char* path, BDirectory* dir);

	void Unset() override;

private:
	status_t _OpenPath(const std::string& path) override;
	std::vector<std::string> _ReadNames() const;
	status_t _NextName(std::string* name);

	std::vector<std::string> fNames;
	size_t fNext = 0;
	bool fListed = false;
};

#endif
