/*
 * Manages a folder's device and inode together with the folder's path and a name held as a C
 * string. The name is made by strdup and released by free, so code that replaces it must go
 * through set_name or keep to that pair.
 */
#include <storage/EntryRef.h>

#include <cstdlib>
#include <cstring>

entry_ref::entry_ref()
	: device(-1),
	  directory(0),
	  name(nullptr)
{}

// directory_path starts empty, and Path answers "" until the caller fills it in, as BEntry::GetRef
// does.
entry_ref::entry_ref(dev_t dev, ino_t dir, const char* entryName)
	: device(dev),
	  directory(dir),
	  name(entryName != nullptr ? strdup(entryName) : nullptr)
{}

entry_ref::entry_ref(const entry_ref& other)
	: device(other.device),
	  directory(other.directory),
	  name(other.name != nullptr ? strdup(other.name) : nullptr),
	  directory_path(other.directory_path)
{}

entry_ref::~entry_ref()
{
	free(name);
}

entry_ref& entry_ref::operator=(const entry_ref& other)
{
	if (this != &other) {
		device = other.device;
		directory = other.directory;
		set_name(other.name);
		directory_path = other.directory_path;
	}
	return *this;
}

// Compares name and folder path; device and inode take no part.
bool entry_ref::operator==(const entry_ref& other) const
{
	bool sameName = (name == nullptr && other.name == nullptr)
		|| (name != nullptr && other.name != nullptr && strcmp(name, other.name) == 0);
	return sameName && directory_path == other.directory_path;
}

bool entry_ref::operator!=(const entry_ref& other) const
{
	return !(*this == other);
}

// Copies before freeing, so newName may point into the present name, and the old name survives
// when memory runs out.
status_t entry_ref::set_name(const char* newName)
{
	char* copy = nullptr;
	if (newName != nullptr) {
		copy = strdup(newName);
		if (copy == nullptr)
			return B_NO_MEMORY;
	}
	free(name);
	name = copy;
	return B_OK;
}

std::string entry_ref::Path() const
{
	if (name == nullptr || directory_path.empty())
		return std::string();
	// The root already ends in a slash; joining as below would give //name.
	if (directory_path == "/")
		return "/" + std::string(name);
	return directory_path + "/" + name;
}
