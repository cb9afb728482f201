/*
 * Declares a path value that carries its text together with a status, so that constructors and
 * assignments, which cannot return an error, leave one for InitCheck.
 */
#ifndef PLATFORM_STORAGE_PATH_H
#define PLATFORM_STORAGE_PATH_H

// An absolute path. Relative paths are taken from the current folder;
// normalising removes ".", "..", repeated and trailing slashes.

#include <support/SupportDefs.h>

#include <string>

// Only pointers to these types appear below, so their headers need not be included.
class BDirectory;
class BEntry;
struct entry_ref;

class BPath {
public:
	BPath();
	// Not explicit: a C string passed where a BPath is expected converts by itself.
	BPath(const char* dir, const char* leaf = nullptr, bool normalize = false);
	BPath(const BDirectory* dir, const char* leaf, bool normalize = false);
	BPath(const entry_ref* ref);
	BPath(const BEntry* entry);
	// Copies take text and status together, so a copy of an uninitialised path is uninitialised
	// too.
	BPath(const BPath& other) = default;
	virtual ~BPath();

	BPath& operator=(const BPath& other) = default;
	BPath& operator=(const char* path);
	bool operator==(const BPath& other) const;
	bool operator==(const char* path) const;
	bool operator!=(const BPath& other) const;
	bool operator!=(const char* path) const;

	status_t InitCheck() const;
	status_t SetTo(const char* path, const char* leaf = nullptr, bool normalize = false);
	status_t SetTo(const BDirectory* dir, const char* leaf = nullptr, bool normalize = false);
	status_t SetTo(const entry_ref* ref);
	status_t SetTo(const BEntry* entry);
	status_t Append(const char* path, bool normalize = false);
	void Unset();

	const char* Path() const;  // null when not initialised
	const char* Leaf() const;  // the last component; "" for "/"
	status_t GetParent(BPath* path) const;

private:
	std::string fPath;
	// Stands until a constructor or a later call stores another status.
	status_t fStatus = B_NO_INIT;
};

#endif
