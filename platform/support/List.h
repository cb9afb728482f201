/*
 * Holds the pointers in one vector and lets callers add, remove, move, sort and visit them by
 * index or by value. Copying a list copies only the pointers, so both lists then refer to the same
 * objects.
 */
#ifndef PLATFORM_SUPPORT_LIST_H
#define PLATFORM_SUPPORT_LIST_H

// An ordered list of untyped pointers. Out-of-range indices are refused
// (false or nullptr), never read past the end.

#include <support/SupportDefs.h>

#include <vector>

class BList {
public:
	explicit BList(int32 blockSize = 20);
	BList(const BList& other) = default;
	virtual ~BList();

	BList& operator=(const BList& other) = default;

	bool AddItem(void* item);
	bool AddItem(void* item, int32 index);
	bool AddList(const BList* list);
	bool AddList(const BList* list, int32 index);

	bool RemoveItem(void* item);
	// The argument type picks the overload: an int32 removes by position and hands the pointer
	// back, a pointer removes by value and reports a bool.
	void* RemoveItem(int32 index);
	bool RemoveItems(int32 index, int32 count);
	bool ReplaceItem(int32 index, void* item);
	void MakeEmpty();

	bool SwapItems(int32 indexA, int32 indexB);
	bool MoveItem(int32 fromIndex, int32 toIndex);
	void SortItems(int (*compare)(const void*, const void*));

	void* ItemAt(int32 index) const;
	void* FirstItem() const;
	void* LastItem() const;
	void* Items() const;
	bool HasItem(const void* item) const;
	int32 IndexOf(const void* item) const;
	int32 CountItems() const;
	bool IsEmpty() const;

	void DoForEach(bool (*func)(void* item));
	void DoForEach(bool (*func)(void* item, void* arg), void* arg);

private:
	bool _ValidIndex(int32 index) const;

	std::vector<void*> fItems;
};

#endif
