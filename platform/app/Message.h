/*
 * Declares a message that threads can queue, answer and turn into bytes: a public command code
 * beside a private list of named fields whose items are held as raw bytes. The public calls come
 * in typed families over that one store, and the private helpers narrow a request from name to
 * field, then by type and index to a single item. Delivery state is kept apart from the fields in
 * one record, which platform code reaches through accessors. That record can also hold a slot for
 * a sender blocked on the answer, so a message's lifetime matters to more than its owner.
 */
#ifndef PLATFORM_APP_MESSAGE_H
#define PLATFORM_APP_MESSAGE_H

// A message: a command code (`what`) and named fields, each holding one or
// more items of one type. Lookups of a missing name answer B_NAME_NOT_FOUND,
// of another type B_BAD_TYPE, past the last item B_BAD_INDEX; the output is
// left untouched then.

#include <app/AppDefs.h>
#include <app/Messenger.h>
#include <support/SupportDefs.h>
#include <support/TypeConstants.h>

#include <memory>
#include <string>
#include <vector>

class BDataIO;
class BHandler;
class BString;
struct entry_ref;

namespace app_private {
// The incomplete type is enough for the shared_ptr below; code that creates a slot or looks inside
// one needs the full definition.
struct ReplySlot;
}

class BMessage {
public:
	BMessage();
	explicit BMessage(uint32 what);
	BMessage(const BMessage& other);  // copies `what` and the fields
	// Virtual because messages are deleted through a BMessage pointer, as the queue's destructor
	// does, and a derived object must then be destroyed completely.
	virtual ~BMessage();			  // answers a waiting sender B_NO_REPLY

	// Declaring the copy operations suppresses the implicit moves, so std::move() on a message
	// still copies it.
	BMessage& operator=(const BMessage& other);

	// BMessageQueue::FindMessage() compares this value directly, so changing it while the message
	// is queued changes which lookups match.
	uint32 what;

	// Fields.
	status_t GetInfo(type_code type, int32 index, char** nameFound, type_code* typeFound,
		int32* countFound = nullptr) const;
	// Needed beside the char** form because C++ does not convert char** to const char**
	// implicitly.
	status_t GetInfo(type_code type, int32 index, const char** nameFound, type_code* typeFound,
		int32* countFound = nullptr) const;
	status_t GetInfo(const char* name, type_code* typeFound, int32* countFound = nullptr) const;
	// Only the type of the last pointer separates this overload from the one above. A literal
	// nullptr there would be ambiguous; leave the argument out to select the count form.
	status_t GetInfo(const char* name, type_code* typeFound, bool* fixedSize) const;
	int32 CountNames(type_code type) const;
	bool IsEmpty() const;
	status_t Rename(const char* oldName, const char* newName);
	void PrintToStream() const;

	// Delivery.
	bool WasDelivered() const;
	bool IsSourceWaiting() const;
	bool IsSourceRemote() const;
	bool IsReply() const;
	bool IsSystem() const;
	bool WasDropped() const;
	BMessenger ReturnAddress() const;

	// A literal 0 converts equally well to a command code and to a null BMessage pointer, so
	// SendReply(0) is ambiguous; give the argument the type uint32.
	status_t SendReply(uint32 command, BHandler* replyTo = nullptr);
	status_t SendReply(BMessage* reply, BHandler* replyTo = nullptr,
		bigtime_t timeout = B_INFINITE_TIMEOUT);
	status_t SendReply(BMessage* reply, BMessenger replyTo, bigtime_t timeout = B_INFINITE_TIMEOUT);

	// Flattened form: a byte stream of our own layout, read back with bounds
	// checks; a damaged stream is refused with B_BAD_DATA.
	ssize_t FlattenedSize() const;
	status_t Flatten(char* buffer, ssize_t size) const;
	status_t Flatten(BDataIO* stream, ssize_t* size = nullptr) const;
	// The size given here is the limit for the bounds checks. The stream form has no such argument
	// and must find the end from the data it reads.
	status_t Unflatten(const char* buffer, ssize_t size);
	status_t Unflatten(BDataIO* stream);

	// Adding.
	status_t AddData(const char* name, type_code type, const void* data, ssize_t numBytes,
		bool isFixedSize = true, int32 numItems = 1);
	status_t AddBool(const char* name, bool value);
	status_t AddInt8(const char* name, int8 value);
	status_t AddUInt8(const char* name, uint8 value);
	status_t AddInt16(const char* name, int16 value);
	status_t AddUInt16(const char* name, uint16 value);
	status_t AddInt32(const char* name, int32 value);
	status_t AddUInt32(const char* name, uint32 value);
	status_t AddInt64(const char* name, int64 value);
	status_t AddUInt64(const char* name, uint64 value);
	status_t AddFloat(const char* name, float value);
	status_t AddDouble(const char* name, double value);
	status_t AddString(const char* name, const char* value);
	status_t AddString(const char* name, const BString& value);
	// No size is passed, so the data pointed to cannot be copied along. It must outlive every use
	// of the stored address, which means nothing in another address space.
	status_t AddPointer(const char* name, const void* pointer);
	status_t AddMessenger(const char* name, BMessenger messenger);
	status_t AddRef(const char* name, const entry_ref* ref);
	status_t AddMessage(const char* name, const BMessage* message);

	// Removing.
	status_t RemoveData(const char* name, int32 index = 0);
	status_t RemoveName(const char* name);
	status_t MakeEmpty();

	// Finding. The data of FindData and FindString stays owned by the
	// message and valid until the field changes.
	status_t FindData(const char* name, type_code type, const void** data, ssize_t* numBytes) const;
	status_t FindData(const char* name, type_code type, int32 index, const void** data,
		ssize_t* numBytes) const;
	status_t FindBool(const char* name, bool* value) const;
	status_t FindBool(const char* name, int32 index, bool* value) const;
	status_t FindInt8(const char* name, int8* value) const;
	status_t FindInt8(const char* name, int32 index, int8* value) const;
	status_t FindUInt8(const char* name, uint8* value) const;
	status_t FindUInt8(const char* name, int32 index, uint8* value) const;
	status_t FindInt16(const char* name, int16* value) const;
	status_t FindInt16(const char* name, int32 index, int16* value) const;
	status_t FindUInt16(const char* name, uint16* value) const;
	status_t FindUInt16(const char* name, int32 index, uint16* value) const;
	status_t FindInt32(const char* name, int32* value) const;
	status_t FindInt32(const char* name, int32 index, int32* value) const;
	status_t FindUInt32(const char* name, uint32* value) const;
	status_t FindUInt32(const char* name, int32 index, uint32* value) const;
	status_t FindInt64(const char* name, int64* value) const;
	status_t FindInt64(const char* name, int32 index, int64* value) const;
	status_t FindUInt64(const char* name, uint64* value) const;
	status_t FindUInt64(const char* name, int32 index, uint64* value) const;
	status_t FindFloat(const char* name, float* value) const;
	status_t FindFloat(const char* name, int32 index, float* value) const;
	status_t FindDouble(const char* name, double* value) const;
	status_t FindDouble(const char* name, int32 index, double* value) const;
	// The const char** forms lend a pointer into the message, while the BString forms fill an
	// object the caller owns, which stays usable after the field changes.
	status_t FindString(const char* name, const char** value) const;
	status_t FindString(const char* name, int32 index, const char** value) const;
	status_t FindString(const char* name, BString* value) const;
	status_t FindString(const char* name, int32 index, BString* value) const;
	status_t FindPointer(const char* name, void** pointer) const;
	status_t FindPointer(const char* name, int32 index, void** pointer) const;
	status_t FindMessenger(const char* name, BMessenger* messenger) const;
	status_t FindMessenger(const char* name, int32 index, BMessenger* messenger) const;
	status_t FindRef(const char* name, entry_ref* ref) const;
	status_t FindRef(const char* name, int32 index, entry_ref* ref) const;
	status_t FindMessage(const char* name, BMessage* message) const;
	status_t FindMessage(const char* name, int32 index, BMessage* message) const;

	// Replacing an existing item.
	status_t ReplaceData(const char* name, type_code type, const void* data, ssize_t numBytes);
	status_t ReplaceData(const char* name, type_code type, int32 index, const void* data,
		ssize_t numBytes);
	status_t ReplaceBool(const char* name, bool value);
	status_t ReplaceBool(const char* name, int32 index, bool value);
	status_t ReplaceInt8(const char* name, int8 value);
	status_t ReplaceInt8(const char* name, int32 index, int8 value);
	// The unsigned integer forms have no overload with an index; a later item is reached through
	// the indexed ReplaceData().
	status_t ReplaceUInt8(const char* name, uint8 value);
	status_t ReplaceInt16(const char* name, int16 value);
	status_t ReplaceInt16(const char* name, int32 index, int16 value);
	status_t ReplaceUInt16(const char* name, uint16 value);
	status_t ReplaceInt32(const char* name, int32 value);
	status_t ReplaceInt32(const char* name, int32 index, int32 value);
	status_t ReplaceUInt32(const char* name, uint32 value);
	status_t ReplaceInt64(const char* name, int64 value);
	status_t ReplaceInt64(const char* name, int32 index, int64 value);
	status_t ReplaceUInt64(const char* name, uint64 value);
	status_t ReplaceFloat(const char* name, float value);
	status_t ReplaceFloat(const char* name, int32 index, float value);
	status_t ReplaceDouble(const char* name, double value);
	status_t ReplaceDouble(const char* name, int32 index, double value);
	status_t ReplaceString(const char* name, const char* value);
	status_t ReplaceString(const char* name, int32 index, const char* value);
	status_t ReplaceString(const char* name, const BString& value);
	status_t ReplacePointer(const char* name, const void* pointer);
	status_t ReplacePointer(const char* name, int32 index, const void* pointer);
	status_t ReplaceMessenger(const char* name, BMessenger messenger);
	status_t ReplaceRef(const char* name, const entry_ref* ref);
	status_t ReplaceRef(const char* name, int32 index, const entry_ref* ref);
	status_t ReplaceMessage(const char* name, const BMessage* message);
	status_t ReplaceMessage(const char* name, int32 index, const BMessage* message);

	// Presence of an item of the type.
	bool HasData(const char* name, type_code type, int32 index = 0) const;
	// Indexes start at 0, so the default asks about the first item and 2 about the third. A false
	// result does not tell a missing name from a wrong type or index; the status of a Find call
	// does. Unsigned integers have no call of their own here and go through HasData().
	bool HasBool(const char* name, int32 index = 0) const;
	bool HasInt8(const char* name, int32 index = 0) const;
	bool HasInt16(const char* name, int32 index = 0) const;
	bool HasInt32(const char* name, int32 index = 0) const;
	bool HasInt64(const char* name, int32 index = 0) const;
	bool HasFloat(const char* name, int32 index = 0) const;
	bool HasDouble(const char* name, int32 index = 0) const;
	bool HasString(const char* name, int32 index = 0) const;
	bool HasPointer(const char* name, int32 index = 0) const;
	bool HasMessenger(const char* name, int32 index = 0) const;
	bool HasRef(const char* name, int32 index = 0) const;
	bool HasMessage(const char* name, int32 index = 0) const;

	// Platform-internal delivery data, set by the looper and the messengers.
	struct _Delivery {
		int32 looperToken = -1;						   // where the message was delivered
		int32 handlerToken = -1;					   // target handler, or kPreferredHandler
		BMessenger replyTo;							   // where asynchronous replies go
		// Copying this record adds an owner of the same slot instead of duplicating it, so two
		// messages could then answer one sender.
		std::shared_ptr<app_private::ReplySlot> slot;  // a sender waiting for the reply
		bool delivered = false;
		bool isReply = false;
	};
	// Differs from the -1 default of handlerToken, so a target that was never set cannot be
	// mistaken for a request for the preferred handler.
	static constexpr int32 kPreferredHandler = -2;
	// Hands out the live record without taking a lock; writes through the reference take effect at
	// once.
	_Delivery& _DeliveryInfo() { return fDelivery; }
	const _Delivery& _DeliveryInfo() const { return fDelivery; }

private:
	// Keep this struct free of a user-declared destructor or copy operations. Its implicit moves
	// pass the item buffers along when fFields grows, so pointers lent out by FindData() survive
	// the adding of other fields; copies would leave them dangling.
	struct Field {
		std::string name;
		type_code type;
		bool fixedSize;
		// Each item has its own byte vector, so items of one field may differ in length, such as 3
		// and 10 bytes. The index is the position here, so erasing item 0 turns item 1 into item
		// 0.
		std::vector<std::vector<uint8>> items;
	};

	// The result points into fFields and must not be kept across a call that adds or removes
	// fields.
	Field* _FindField(const char* name);
	const Field* _FindField(const char* name) const;
	status_t _FindItem(const char* name, type_code type, int32 index,
		const std::vector<uint8>** item) const;
	// The size is that of the caller's variable in bytes, for example 4 for an int32 and 8 for an
	// int64.
	status_t _FindFixed(const char* name, type_code type, int32 index, void* value,
		size_t size) const;
	// The size is unsigned here but signed in ReplaceData(). A negative count must not reach this
	// call, since -1 would convert to the largest size_t.
	status_t _Replace(const char* name, type_code type, int32 index, const void* data,
		size_t size);
	void _AnswerWaitingSender();

	// The vector has no index by name, so finding a field means comparing names one after another.
	// Nothing in the type rules out two fields of the same name; that rests on the code that adds
	// and renames.
	std::vector<Field> fFields;
	_Delivery fDelivery;
};

#endif
