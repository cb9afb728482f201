#include <interface/MenuItemPlaces.h>

#include <map>
#include <mutex>

namespace {

struct Place {
	int32 window;
	BRect frame;
};

std::mutex sLock;
std::map<const BMenuItem*, Place> sPlaces;

}  // namespace

void MenuItemPlaces::Set(const BMenuItem* item, int32 window, BRect frame)
{
	std::lock_guard<std::mutex> lock(sLock);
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
