#ifndef PLATFORM_STORAGE_NODEINFO_H
#define PLATFORM_STORAGE_NODEINFO_H

// The file type of a node, kept in its "user.mime_type" extended attribute.
// On a file system without attributes the type cannot be read or set, and
// both calls answer an error.

#include <support/SupportDefs.h>

class BNode;

class BNodeInfo {
public:
	BNodeInfo();
	explicit BNodeInfo(BNode* node);
	virtual ~BNodeInfo();

	BNodeInfo(const BNodeInfo&) = delete;
	BNodeInfo& operator=(const BNodeInfo&) = delete;

	status_t SetTo(BNode* node);
	status_t InitCheck() const;

	// type must hold B_MIME_TYPE_LENGTH bytes; it is always terminated.
	// B_ENTRY_NOT_FOUND when the node has no type.
	status_t GetType(char* type) const;
	// A null or empty type removes it.
	status_t SetType(const char* type);

private:
	BNode* fNode = nullptr;
	status_t fStatus = B_NO_INIT;
};

#endif
