#ifndef PLATFORM_STORAGE_TEMPORARYFILE_H
#define PLATFORM_STORAGE_TEMPORARYFILE_H

// A file written under a hidden name beside the one it becomes, for the
// kits that write files whole (replace_file, the mail outbox). One object is
// used by one thread; any number of them may work in one folder at once.

#include <support/SupportDefs.h>

#include <string>
#include <sys/types.h>

class TemporaryFile {
public:
	TemporaryFile();
	// Removes the file unless it became its target.
	~TemporaryFile();
	TemporaryFile(const TemporaryFile&) = delete;
	TemporaryFile& operator=(const TemporaryFile&) = delete;

	// Makes a new file ".<leaf>.tmp-XXXXXX" in folder, the X's random and the
	// name taken with O_EXCL, so no two writers share one and names never run
	// out. It is locked while this object holds it: RemoveLeftovers passes it
	// by. The kernel applies the umask to mode.
	status_t Create(const std::string& folder, const std::string& leaf, mode_t mode);

	// Writes all of size bytes, or says why not.
	status_t Write(const void* data, size_t size);
	status_t SetPermissions(mode_t mode);

	// Syncs the file and gives it the name target in the same folder,
	// replacing a file there when replace is true (failing with
	// B_FILE_EXISTS otherwise), then syncs the folder.
	status_t CommitAs(const std::string& target, bool replace);

	const std::string& Path() const { return fPath; }

	// Removes the temporaries that writers of folder/leaf left behind when
	// they were killed: every one no live writer holds, of this scheme and of
	// the names earlier versions used. An empty leaf stands for every file
	// of the folder, for a folder that holds only the kit's own files (the
	// mail outbox).
	static void RemoveLeftovers(const std::string& folder, const std::string& leaf);

private:
	void _Discard();

	int fFd;
	std::string fFolder;
	std::string fPath;
};

#endif
