#ifndef PLATFORM_STORAGE_FILE_H
#define PLATFORM_STORAGE_FILE_H

// An open file: a node read and written as a positioned stream.
// B_OPEN_AT_END puts the position at the end when the file is opened.

#include <storage/Node.h>
#include <support/PositionIO.h>

class BFile : public BNode, public BPositionIO {
public:
	BFile();
	BFile(const char* path, uint32 openMode);
	BFile(const entry_ref* ref, uint32 openMode);
	BFile(const BEntry* entry, uint32 openMode);
	BFile(const BDirectory* dir, const char* path, uint32 openMode);
	~BFile() override;

	status_t SetTo(const char* path, uint32 openMode);
	status_t SetTo(const entry_ref* ref, uint32 openMode);
	status_t SetTo(const BEntry* entry, uint32 openMode);
	status_t SetTo(const BDirectory* dir, const char* path, uint32 openMode);
	// As above; a file this creates starts with these permissions (less the
	// umask), so a file meant for its owner alone is never readable by others.
	status_t SetTo(const BDirectory* dir, const char* path, uint32 openMode,
		mode_t permissions);
	void Unset() override;

	bool IsReadable() const;
	bool IsWritable() const;

	ssize_t Read(void* buffer, size_t size) override;
	ssize_t Write(const void* buffer, size_t size) override;
	ssize_t ReadAt(off_t position, void* buffer, size_t size) override;
	ssize_t WriteAt(off_t position, const void* buffer, size_t size) override;
	off_t Seek(off_t position, uint32 seekMode) override;
	off_t Position() const override;
	status_t SetSize(off_t size) override;
	status_t GetSize(off_t* size) const override;

private:
	status_t _OpenPath(const std::string& path) override;
	status_t _OpenWithMode(const std::string& path, uint32 openMode,
		mode_t permissions = 0644);

	uint32 fMode = 0;
};

#endif
