/*
 * Keeps an in-memory list of resource items, filled in one go by SetTo, and answers lookups from
 * it. The _Find overloads scan the list in order, so the first match wins when type and id or name
 * repeat. FindResource passes that item to _Copy, while LoadResource and GetResourceInfo hand out
 * pointers into the list. Those pointers last only until the next SetTo, Unset or destruction.
 */
#include <storage/Resources.h>

#include <storage/File.h>

#include <cstdlib>
#include <cstring>

using storage_private::ResourceItem;

BResources::BResources() = default;

BResources::BResources(const BFile* file, bool clobber)
{
	SetTo(file, clobber);
}

BResources::~BResources() = default;

status_t BResources::SetTo(const BFile* file, bool)
{
	// Clearing first means a failed SetTo leaves an empty object, not the previous file's items.
	Unset();
	if (file == nullptr || file->InitCheck() != B_OK)
		return fStatus = B_BAD_VALUE;
	// The reader fills a local list, so items gathered before an error never reach fItems. Any
	// status other than the two tested below still ends as B_OK with no items.
	std::vector<ResourceItem> items;
	status_t status = storage_private::read_file_resources(file->_Fd(), &items);
	// Damaged or missing archives read as an empty set; only an unreadable
	// file is an error.
	if (status == B_OK)
		fItems = std::move(items);
	else if (status == B_IO_ERROR || status == B_BAD_VALUE)
		return fStatus = status;
	return fStatus = B_OK;
}

void BResources::Unset()
{
	fItems.clear();
	fStatus = B_NO_INIT;
}

status_t BResources::InitCheck() const
{
	return fStatus;
}

const ResourceItem* BResources::_Find(type_code type, int32 id) const
{
	for (const ResourceItem& item : fItems) {
		if (item.type == type && item.id == id)
			return &item;
	}
	return nullptr;
}

const ResourceItem* BResources::_Find(type_code type, const char* name) const
{
	// Comparing a std::string with a null pointer is undefined, so a null name counts as not
	// found.
	if (name == nullptr)
		return nullptr;
	for (const ResourceItem& item : fItems) {
		if (item.type == type && item.name == name)
			return &item;
	}
	return nullptr;
}

void* BResources::_Copy(const ResourceItem* item, size_t* size)
{
	if (item == nullptr)
		return nullptr;
	// The extra byte holds the terminator and also keeps the request above zero for an empty
	// resource, so null here means that memory ran out.
	auto* copy = static_cast<char*>(malloc(item->data.size() + 1));
	if (copy == nullptr)
		return nullptr;
	if (!item->data.empty())
		memcpy(copy, item->data.data(), item->data.size());
	copy[item->data.size()] = '\0';
	// size is written only on success; callers that get null must not read it.
	if (size != nullptr)
		*size = item->data.size();
	return copy;
}

void* BResources::FindResource(type_code type, int32 id, size_t* size) const
{
	return _Copy(_Find(type, id), size);
}

void* BResources::FindResource(type_code type, const char* name, size_t* size) const
{
	return _Copy(_Find(type, name), size);
}

const void* BResources::LoadResource(type_code type, int32 id, size_t* size) const
{
	const ResourceItem* item = _Find(type, id);
	if (item == nullptr)
		return nullptr;
	if (size != nullptr)
		*size = item->data.size();
	return item->data.data();
}

const void* BResources::LoadResource(type_code type, const char* name, size_t* size) const
{
	const ResourceItem* item = _Find(type, name);
	if (item == nullptr)
		return nullptr;
	if (size != nullptr)
		*size = item->data.size();
	return item->data.data();
}

bool BResources::HasResource(type_code type, int32 id) const
{
	return _Find(type, id) != nullptr;
}

bool BResources::HasResource(type_code type, const char* name) const
{
	return _Find(type, name) != nullptr;
}

bool BResources::GetResourceInfo(int32 index, type_code* type, int32* id, const char** name,
	size_t* size) const
{
	// The sign is tested before the cast, since a negative index would turn into a huge size_t.
	if (index < 0 || size_t(index) >= fItems.size())
		return false;
	const ResourceItem& item = fItems[size_t(index)];
	if (type != nullptr)
		*type = item.type;
	if (id != nullptr)
		*id = item.id;
	if (name != nullptr)
		*name = item.name.c_str();
	if (size != nullptr)
		*size = item.data.size();
	return true;
}

bool BResources::GetResourceInfo(type_code type, int32 index, int32* id, const char** name,
	size_t* size) const
{
	if (index < 0)
		return false;
	for (const ResourceItem& item : fItems) {
		// The type test comes first, so index counts down only on items of the wanted type. With
		// types A, B, A and index 1, the first A lowers index to 0, B leaves it alone, and the
		// second A is the answer.
		if (item.type != type || index-- > 0)
			continue;
		if (id != nullptr)
			*id = item.id;
		if (name != nullptr)
			*name = item.name.c_str();
		if (size != nullptr)
			*size = item.data.size();
		return true;
	}
	return false;
}

bool BResources::GetResourceInfo(type_code type, int32 index, int32* id, char** name,
	size_t* size) const
{
	// A separate const pointer selects the const char** overload; passing name itself would call
	// this overload again.
	const char* found = nullptr;
	bool ok = GetResourceInfo(type, index, id, &found, size);
	if (ok && name != nullptr)
		*name = const_cast<char*>(found);
	return ok;
}

bool BResources::GetResourceInfo(type_code type, int32 id, const char** name, size_t* size) const
{
	const ResourceItem* item = _Find(type, id);
	if (item == nullptr)
		return false;
	if (name != nullptr)
		*name = item->name.c_str();
	if (size != nullptr)
		*size = item->data.size();
	return true;
}

bool BResources::GetResourceInfo(type_code type, const char* name, int32* id, size_t* size) const
{
	const ResourceItem* item = _Find(type, name);
	if (item == nullptr)
		return false;
	if (id != nullptr)
		*id = item->id;
	if (size != nullptr)
		*size = item->data.size();
	return true;
}

int32 BResources::CountResources() const
{
	return int32(fItems.size());
}
