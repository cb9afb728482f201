/*
 * Keeps one process-wide table from item pointer to window id and clickable frame, with a single
 * mutex held during each access.
 */
#include <interface/MenuItemPlaces.h>

#include <map>
#include <mutex>

namespace {

struct Place {
	int32 window;
	BRect frame;
};

// Never destroyed: a window thread may still take its menus down while the
// process exits.
std::mutex& sLock = *new std::mutex;
std::map<const BMenuItem*, Place>& sPlaces = *new std::map<const BMenuItem*, Place>;

}  // namespace

void MenuItemPlaces::Set(const BMenuItem* item, int32 window, BRect frame)
{
	std::lock_guard<std::mutex> lock(sLock);
	// An invalid frame means nothing of the item can be clicked, so its old entry is dropped
	// rather than left stale.
	if (frame.IsValid())
		sPlaces[item] = {window, frame};
	else
		sPlaces.erase(item);
}

void MenuItemPlaces::Remove(const BMenuItem* item)
{
	std::lock_guard<std::mutex> lock(sLock);
	sPlaces.erase(item);
}

bool MenuItemPlaces::Find(const BMenuItem* item, int32* window, BRect* frame)
{
	std::lock_guard<std::mutex> lock(sLock);
	auto found = sPlaces.find(item);
	if (found == sPlaces.end())
		return false;
	*window = found->second.window;
	*frame = found->second.frame;
	return true;
}
