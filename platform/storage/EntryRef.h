#ifndef PLATFORM_STORAGE_ENTRYREF_H
#define PLATFORM_STORAGE_ENTRYREF_H

// A reference to a file system entry: the device and folder it lies in and
// its name. The entry need not exist. This system finds entries by path, so
// a reference also carries the absolute path of its folder.

#include <support/SupportDefs.h>

#include <string>

struct entry_ref {
	entry_ref();
	entry_ref(dev_t device, ino_t directory, const char* name);
	entry_ref(const entry_ref& other);
	~entry_ref();

	entry_ref& operator=(const entry_ref& other);
	bool operator==(const entry_ref& other) const;
	bool operator!=(const entry_ref& other) const;

	status_t set_name(const char* name);

	dev_t device;
	ino_t directory;
	char* name;					 // owned; null when unset
	std::string directory_path;	 // absolute path of the folder

	// The entry's absolute path, or "" when the reference is incomplete.
	std::string Path() const;
};

#endif
