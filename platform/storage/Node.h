#ifndef PLATFORM_STORAGE_NODE_H
#define PLATFORM_STORAGE_NODE_H

// An open file system node (file or folder), with its attributes.

#include <storage/StorageDefs.h>

#include <string>

class BDirectory;
class BEntry;
struct entry_ref;

class BNode {
public:
	BNode();
	BNode(const char* path);
	BNode(const entry_ref* ref);
	BNode(const BEntry* entry);
	BNode(const BDirectory* dir, const char* path);
	virtual ~BNode();

	BNode(const BNode&) = delete;
	BNode& operator=(const BNode&) = delete;

	status_t InitCheck() const;
	status_t SetTo(const char* path);
	status_t SetTo(const entry_ref* ref);
	status_t SetTo(const BEntry* entry);
	status_t SetTo(const BDirectory* dir, const char* path);
	virtual void Unset();
	status_t Sync();
	// The node's access bits (as chmod takes them); its owner's to change.
	status_t SetPermissions(mode_t permissions);

	// Attributes are the host's extended attributes in the "user."
	// namespace. ReadAttr answers the bytes read or an error code.
	ssize_t ReadAttr(const char* name, type_code type, off_t offset, void* buffer, size_t size) const;
	ssize_t WriteAttr(const char* name, type_code type, off_t offset, const void* buffer, size_t size);
	status_t RemoveAttr(const char* name);

	// Platform-internal.
	int _Fd() const { return fFd; }
	const std::string& _Path() const { return fPath; }

protected:
	// Opens the absolute path with the host's open flags.
	status_t _Open(const std::string& path, int flags, mode_t mode = 0644);
	void _SetStatus(status_t status) { fStatus = status; }
	// Resolves the ways of naming a node to one absolute path.
	static status_t _PathOf(const BDirectory* dir, const char* path, std::string* full);
	static status_t _PathOf(const entry_ref* ref, std::string* full);
	static status_t _PathOf(const BEntry* entry, std::string* full);

private:
	virtual status_t _OpenPath(const std::string& path);

	int fFd = -1;
	std::string fPath;
	status_t fStatus = B_NO_INIT;
};

#endif
