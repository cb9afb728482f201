/*
 * Reads, sets and removes the file type stored as an attribute of a node. SetTo borrows the BNode,
 * which must outlive its use here, and B_OK in fStatus means that fNode is not null.
 */
#include <storage/NodeInfo.h>

#include <storage/StorageDefs.h>
#include <storage/Node.h>
#include <support/TypeConstants.h>

#include <cstring>

namespace {
// The freedesktop name, without the "user." that BNode adds.
constexpr const char* kTypeAttribute = "mime_type";
}

BNodeInfo::BNodeInfo() = default;

BNodeInfo::BNodeInfo(BNode* node)
{
	SetTo(node);
}

BNodeInfo::~BNodeInfo() = default;

status_t BNodeInfo::SetTo(BNode* node)
{
	fNode = nullptr;
	if (node == nullptr || node->InitCheck() != B_OK)
		return fStatus = B_BAD_VALUE;
	fNode = node;
	return fStatus = B_OK;
}

status_t BNodeInfo::InitCheck() const
{
	return fStatus;
}

status_t BNodeInfo::GetType(char* type) const
{
	if (type == nullptr)
		return B_BAD_VALUE;
	if (fStatus != B_OK)
		return fStatus;
	char value[B_MIME_TYPE_LENGTH];
	// One byte is held back for the terminator. "text/plain" reads the same whether 10 bytes were
	// stored or 11 with a zero.
	ssize_t length = fNode->ReadAttr(kTypeAttribute, B_MIME_STRING_TYPE, 0, value, sizeof(value) - 1);
	if (length < 0)
		return status_t(length);
	// A stored value may or may not carry its terminator.
	value[length] = '\0';
	if (strlen(value) == 0)
		return B_ENTRY_NOT_FOUND;
	strcpy(type, value);
	return B_OK;
}

status_t BNodeInfo::SetType(const char* type)
{
	if (fStatus != B_OK)
		return fStatus;
	if (type == nullptr || *type == '\0') {
		status_t status = fNode->RemoveAttr(kTypeAttribute);
		// Removing a type that is not there counts as done.
		return status == B_ENTRY_NOT_FOUND ? B_OK : status;
	}
	size_t length = strlen(type);
	if (length >= size_t(B_MIME_TYPE_LENGTH))
		return B_BAD_VALUE;
	// Stored without its terminator; the length check above ensures that GetType can read it back
	// whole.
	ssize_t written = fNode->WriteAttr(kTypeAttribute, B_MIME_STRING_TYPE, 0, type, length);
	return written < 0 ? status_t(written) : B_OK;
}
