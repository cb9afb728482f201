/*
 * Keeps an ordered list of untyped pointers in a vector, addressed by int32 index. The list does
 * not own what the pointers refer to, so removing, replacing or emptying drops only the pointers.
 * Methods that take an index check it first and answer a bad one with false or null. Insertions
 * and removals shift the items behind them, so an index kept by a caller may then name another
 * item.
 */
#include <support/List.h>

#include <algorithm>

BList::BList(int32 blockSize)
{
	// Only reserves room; the list still starts empty.
	if (blockSize > 0)
		fItems.reserve(blockSize);
}

BList::~BList() = default;

bool BList::_ValidIndex(int32 index) const
{
	return index >= 0 && index < CountItems();
}

bool BList::AddItem(void* item)
{
	fItems.push_back(item);
	return true;
}

bool BList::AddItem(void* item, int32 index)
{
	// An index equal to the count is allowed and appends, which _ValidIndex would refuse.
	if (index < 0 || index > CountItems())
		return false;
	fItems.insert(fItems.begin() + index, item);
	return true;
}

bool BList::AddList(const BList* list)
{
	return list != nullptr && AddList(list, CountItems());
}

bool BList::AddList(const BList* list, int32 index)
{
	if (list == nullptr || index < 0 || index > CountItems())
		return false;
	// Copy first: the list may be this one.
	std::vector<void*> items = list->fItems;
	fItems.insert(fItems.begin() + index, items.begin(), items.end());
	return true;
}

bool BList::RemoveItem(void* item)
{
	// Only the first of several equal pointers is removed.
	int32 index = IndexOf(item);
	if (index < 0)
		return false;
	fItems.erase(fItems.begin() + index);
	return true;
}

void* BList::RemoveItem(int32 index)
{
	// Null answers a bad index, but a stored null pointer looks the same.
	if (!_ValidIndex(index))
		return nullptr;
	void* item = fItems[index];
	fItems.erase(fItems.begin() + index);
	return item;
}

bool BList::RemoveItems(int32 index, int32 count)
{
	if (!_ValidIndex(index) || count < 0)
		return false;
	// The sum is made in 64 bits so that a large count cannot overflow. With five items, index 3
	// and count 10, end becomes 5 and two items go.
	int32 end = std::min<int64>(int64(index) + count, CountItems());
	fItems.erase(fItems.begin() + index, fItems.begin() + end);
	return true;
}

bool BList::ReplaceItem(int32 index, void* item)
{
	if (!_ValidIndex(index))
		return false;
	fItems[index] = item;
	return true;
}

void BList::MakeEmpty()
{
	fItems.clear();
}

bool BList::SwapItems(int32 indexA, int32 indexB)
{
	if (!_ValidIndex(indexA) || !_ValidIndex(indexB))
		return false;
	std::swap(fItems[indexA], fItems[indexB]);
	return true;
}

bool BList::MoveItem(int32 fromIndex, int32 toIndex)
{
	if (!_ValidIndex(fromIndex) || !_ValidIndex(toIndex))
		return false;
	// toIndex is the item's place in the finished list: moving 0 to 2 in A B C D gives B C A D.
	void* item = fItems[fromIndex];
	fItems.erase(fItems.begin() + fromIndex);
	fItems.insert(fItems.begin() + toIndex, item);
	return true;
}

void BList::SortItems(int (*compare)(const void*, const void*))
{
	if (compare == nullptr)
		return;
	// The comparator receives pointers to the items, as qsort gives them.
	std::stable_sort(fItems.begin(), fItems.end(), [compare](void* const& a, void* const& b) {
		// The comparator must therefore look through one more pointer to reach the item. Items
		// that compare equal keep their order.
		return compare(&a, &b) < 0;
	});
}

void* BList::ItemAt(int32 index) const
{
	return _ValidIndex(index) ? fItems[index] : nullptr;
}

void* BList::FirstItem() const
{
	return fItems.empty() ? nullptr : fItems.front();
}

void* BList::LastItem() const
{
	return fItems.empty() ? nullptr : fItems.back();
}

void* BList::Items() const
{
	// This is the list's own array, not a copy; adding items may move it and leave the pointer
	// dangling.
	return const_cast<void**>(fItems.data());
}

bool BList::HasItem(const void* item) const
{
	return IndexOf(item) >= 0;
}

int32 BList::IndexOf(const void* item) const
{
	// Compares the addresses, not what they point to.
	auto found = std::find(fItems.begin(), fItems.end(), item);
	return found == fItems.end() ? -1 : int32(found - fItems.begin());
}

int32 BList::CountItems() const
{
	return int32(fItems.size());
}

bool BList::IsEmpty() const
{
	return fItems.empty();
}

void BList::DoForEach(bool (*func)(void* item))
{
	if (func == nullptr)
		return;
	// Walks a copy, so func may change the list; items removed meanwhile are still visited. A true
	// result stops the walk.
	for (void* item : std::vector<void*>(fItems)) {
		if (func(item))
			break;
	}
}

void BList::DoForEach(bool (*func)(void* item, void* arg), void* arg)
{
	if (func == nullptr)
		return;
	// A copy here as well; arg is handed to each call unchanged.
	for (void* item : std::vector<void*>(fItems)) {
		if (func(item, arg))
			break;
	}
}
