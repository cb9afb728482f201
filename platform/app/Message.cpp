/*
 * Keeps a message as a command code plus a list of named fields, each with one type and one or
 * more items held as raw bytes. Typed Add calls end in AddData, Find calls in _FindItem and
 * Replace calls in _Replace, which check name, type and index. Flatten and Unflatten convert the
 * fields to bytes and back, which is also how one message is nested in another. Delivery state
 * stands apart from the fields and is not copied with them; a waiting sender is answered through
 * its slot, by SendReply or else by the destructor.
 */
#include <app/Message.h>

#include <app/LooperCore.h>
#include <storage/EntryRef.h>
#include <support/DataIO.h>
#include <support/String.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

using app_private::ReplySlot;

namespace {

// Null with a size of 0 gives an empty item, a case that AddData and _Replace let through.
std::vector<uint8> bytes_of(const void* data, size_t size)
{
	const uint8* at = static_cast<const uint8*>(data);
	return std::vector<uint8>(at, at + size);
}

// The terminating zero belongs to the item, and FindString depends on it: "abc" is stored as 3 + 1
// = 4 bytes, and null is stored like an empty string, as 1 byte.
std::vector<uint8> string_item(const char* value)
{
	if (value == nullptr)
		value = "";
	return bytes_of(value, strlen(value) + 1);
}

// A messenger item: the two tokens.
std::vector<uint8> messenger_item(const BMessenger& messenger)
{
	// FindMessenger reads the pair back in this order, looper first.
	int32 tokens[2] = {messenger._LooperToken(), messenger._HandlerToken()};
	return bytes_of(tokens, sizeof(tokens));
}

// An entry_ref item: device, directory, then the folder path and the name,
// each terminated.
std::vector<uint8> ref_item(const entry_ref& ref)
{
	// The numbers take 4 + 8 = 12 bytes. With the path "/a" and the name "b" the item becomes 12 +
	// 3 + 2 = 17 bytes long.
	std::vector<uint8> item(sizeof(int32) + sizeof(int64));
	int32 device = int32(ref.device);
	int64 directory = int64(ref.directory);
	memcpy(item.data(), &device, sizeof(device));
	memcpy(item.data() + sizeof(device), &directory, sizeof(directory));
	std::vector<uint8> path = string_item(ref.directory_path.c_str());
	std::vector<uint8> name = string_item(ref.name);
	item.insert(item.end(), path.begin(), path.end());
	item.insert(item.end(), name.begin(), name.end());
	return item;
}

// Reverses ref_item. The numbers are copied out with memcpy because the directory starts at offset
// 4, which need not be aligned for an int64.
bool ref_from_item(const std::vector<uint8>& item, entry_ref* ref)
{
	constexpr size_t head = sizeof(int32) + sizeof(int64);
	// Two empty strings still need their terminators, so 12 + 2 = 14 bytes is the shortest item
	// accepted.
	if (item.size() < head + 2)
		return false;
	const char* text = reinterpret_cast<const char*>(item.data() + head);
	size_t left = item.size() - head;
	// Both strings must end inside the item, since they are used as C strings below. The second
	// search covers what follows the first terminator: with 5 text bytes and a path of 2, it has 5
	// - 2 - 1 = 2 bytes to look at.
	const void* pathEnd = memchr(text, '\0', left);
	if (pathEnd == nullptr)
		return false;
	size_t pathLength = size_t(static_cast<const char*>(pathEnd) - text);
	const char* name = text + pathLength + 1;
	if (memchr(name, '\0', left - pathLength - 1) == nullptr)
		return false;
	int32 device;
	int64 directory;
	memcpy(&device, item.data(), sizeof(device));
	memcpy(&directory, item.data() + sizeof(device), sizeof(directory));
	// The result is built aside and assigned last, so a refused item leaves the caller's ref as it
	// was.
	entry_ref result(dev_t(device), ino_t(directory), name);
	result.directory_path = text;
	*ref = result;
	return true;
}

// The nested message is stored as a snapshot of its command and fields; later changes to the
// original do not reach it.
std::vector<uint8> message_item(const BMessage& message)
{
	std::vector<uint8> item(static_cast<size_t>(message.FlattenedSize()));
	message.Flatten(reinterpret_cast<char*>(item.data()), ssize_t(item.size()));
	return item;
}

// Writer and bounded reader of the flattened form (little-endian).
constexpr uint32 kFlatMagic = 0x314d4c50;  // "PLM1"
// Limits that keep a damaged stream from asking for absurd amounts of memory.
constexpr uint32 kMaxFlatSize = 64u << 20;

// Collects the output in a growing buffer. U32 puts the low byte first whatever the host's byte
// order: 0x01020304 is written as 04 03 02 01.
struct FlatWriter {
	std::vector<uint8> bytes;
	void U8(uint8 v) { bytes.push_back(v); }
	void U32(uint32 v)
	{
		for (int shift = 0; shift < 32; shift += 8)
			bytes.push_back(uint8(v >> shift));
	}
	void Bytes(const void* data, size_t size)
	{
		const uint8* at = static_cast<const uint8*>(data);
		bytes.insert(bytes.end(), at, at + size);
	}
};

// Walks over memory it does not own, moving at forward only when a read succeeds. As at never
// passes size, size - at cannot wrap, and comparing that remainder with the count avoids the
// overflow that at + count could have.
struct FlatReader {
	const uint8* data;
	size_t size;
	size_t at = 0;
	bool U8(uint8* v)
	{
		if (size - at < 1)
			return false;
		*v = data[at++];
		return true;
	}
	bool U32(uint32* v)
	{
		if (size - at < 4)
			return false;
		*v = uint32(data[at]) | uint32(data[at + 1]) << 8 | uint32(data[at + 2]) << 16
			| uint32(data[at + 3]) << 24;
		at += 4;
		return true;
	}
	// Gives out a pointer into data rather than a copy, so the result lasts no longer than the
	// buffer being read.
	bool Bytes(size_t count, const uint8** out)
	{
		if (size - at < count)
			return false;
		*out = data + at;
		at += count;
		return true;
	}
};

}  // namespace

BMessage::BMessage()
	: what(0)
{}

BMessage::BMessage(uint32 command)
	: what(command)
{}

// The delivery state is deliberately absent from the list: a copy starts without a slot, so
// destroying it cannot answer the sender that waits on the original.
BMessage::BMessage(const BMessage& other)
	: what(other.what),
	  fFields(other.fFields)
{}

// Deleting a message without replying still releases its sender. BLooper relies on this when it
// drops a message or drains its queue.
BMessage::~BMessage()
{
	_AnswerWaitingSender();
}

// This message keeps its own delivery state, so a sender waiting on it is still answered after its
// contents are replaced.
BMessage& BMessage::operator=(const BMessage& other)
{
	if (this != &other) {
		what = other.what;
		fFields = other.fFields;
	}
	return *this;
}

void BMessage::_AnswerWaitingSender()
{
	// ReplySlot ignores a second answer, so the B_NO_REPLY takes effect only if no reply was given
	// before.
	if (fDelivery.slot != nullptr) {
		fDelivery.slot->Answer(std::make_unique<BMessage>(B_NO_REPLY));
		fDelivery.slot.reset();
	}
}

BMessage::Field* BMessage::_FindField(const char* name)
{
	// The search is written once, in the const overload; casting the result back is sound because
	// this object is not const here.
	return const_cast<Field*>(static_cast<const BMessage*>(this)->_FindField(name));
}

// Names are unique, so the first match is the only one: AddData extends an existing field, Rename
// refuses a name in use, and Unflatten rejects duplicates. The pointer refers into fFields and may
// dangle once a field is added or removed.
const BMessage::Field* BMessage::_FindField(const char* name) const
{
	if (name == nullptr)
		return nullptr;
	for (const Field& field : fFields) {
		if (field.name == name)
			return &field;
	}
	return nullptr;
}

// The order of the checks decides the error: an unknown name comes before a wrong type, and that
// before a bad index. B_ANY_TYPE matches whatever type the field has. On success item points into
// the message, so it must be used before the field is changed.
status_t BMessage::_FindItem(const char* name, type_code type, int32 index,
	const std::vector<uint8>** item) const
{
	if (name == nullptr)
		return B_BAD_VALUE;
	const Field* field = _FindField(name);
	if (field == nullptr)
		return B_NAME_NOT_FOUND;
	if (type != B_ANY_TYPE && field->type != type)
		return B_BAD_TYPE;
	if (index < 0 || size_t(index) >= field->items.size())
		return B_BAD_INDEX;
	*item = &field->items[size_t(index)];
	return B_OK;
}

status_t BMessage::_FindFixed(const char* name, type_code type, int32 index, void* value,
	size_t size) const
{
	const std::vector<uint8>* item;
	status_t status = _FindItem(name, type, index, &item);
	if (status != B_OK)
		return status;
	// The length must match exactly, as raw data of another size can be added under the same type:
	// 2 bytes stored as B_INT32_TYPE give B_BAD_DATA here instead of a read past their end.
	if (item->size() != size)
		return B_BAD_DATA;
	if (value != nullptr)
		memcpy(value, item->data(), size);
	return B_OK;
}

status_t BMessage::GetInfo(type_code type, int32 index, const char** nameFound,
	type_code* typeFound, int32* countFound) const
{
	if (index < 0)
		return B_BAD_INDEX;
	for (const Field& field : fFields) {
		if (type != B_ANY_TYPE && field.type != type)
			continue;
		// The index counts matching fields only. Given fields of type int32, string and int32,
		// asking for B_INT32_TYPE at index 1 lowers the index to 0 at the first, skips the second
		// and reports the third.
		if (index-- > 0)
			continue;
		// The name points into the field itself, so it must not be freed, and it is lost when the
		// field is renamed or removed.
		if (nameFound != nullptr)
			*nameFound = field.name.c_str();
		if (typeFound != nullptr)
			*typeFound = field.type;
		if (countFound != nullptr)
			*countFound = int32(field.items.size());
		return B_OK;
	}
	// Too few fields matched. With none at all the type is blamed, otherwise the index; an empty
	// message therefore gives B_BAD_TYPE even for B_ANY_TYPE.
	return CountNames(type) == 0 ? B_BAD_TYPE : B_BAD_INDEX;
}

status_t BMessage::GetInfo(type_code type, int32 index, char** nameFound, type_code* typeFound,
	int32* countFound) const
{
	const char* name = nullptr;
	status_t status = GetInfo(type, index, &name, typeFound, countFound);
	// The cast only suits the char** signature; the text still belongs to the field.
	if (status == B_OK && nameFound != nullptr)
		*nameFound = const_cast<char*>(name);
	return status;
}

status_t BMessage::GetInfo(const char* name, type_code* typeFound, int32* countFound) const
{
	const Field* field = _FindField(name);
	// _FindField returns null for a null name as well as for an unknown one, so the name is looked
	// at again to tell the two errors apart.
	if (field == nullptr)
		return name == nullptr ? B_BAD_VALUE : B_NAME_NOT_FOUND;
	if (typeFound != nullptr)
		*typeFound = field->type;
	if (countFound != nullptr)
		*countFound = int32(field->items.size());
	return B_OK;
}

status_t BMessage::GetInfo(const char* name, type_code* typeFound, bool* fixedSize) const
{
	const Field* field = _FindField(name);
	if (field == nullptr)
		return name == nullptr ? B_BAD_VALUE : B_NAME_NOT_FOUND;
	if (typeFound != nullptr)
		*typeFound = field->type;
	if (fixedSize != nullptr)
		*fixedSize = field->fixedSize;
	return B_OK;
}

// Counts fields, not items: a field holding three strings adds 1.
int32 BMessage::CountNames(type_code type) const
{
	int32 count = 0;
	for (const Field& field : fFields) {
		if (type == B_ANY_TYPE || field.type == type)
			count++;
	}
	return count;
}

bool BMessage::IsEmpty() const
{
	return fFields.empty();
}

status_t BMessage::Rename(const char* oldName, const char* newName)
{
	if (oldName == nullptr || newName == nullptr)
		return B_BAD_VALUE;
	Field* field = _FindField(oldName);
	if (field == nullptr)
		return B_NAME_NOT_FOUND;
	// Renaming a field to its present name succeeds; taking the name of another field is refused,
	// which keeps names unique for _FindField.
	if (strcmp(oldName, newName) != 0 && _FindField(newName) != nullptr)
		return B_NAME_IN_USE;
	field->name = newName;
	return B_OK;
}

void BMessage::PrintToStream() const
{
	// The code is shown as four characters, high byte first: 0x41424344 prints as ABCD.
	printf("BMessage('%c%c%c%c') {\n", char(what >> 24), char(what >> 16), char(what >> 8),
		char(what));
	for (const Field& field : fFields) {
		printf("        %s, type = '%c%c%c%c', count = %zu\n", field.name.c_str(),
			char(field.type >> 24), char(field.type >> 16), char(field.type >> 8),
			char(field.type), field.items.size());
	}
	printf("}\n");
}

bool BMessage::WasDelivered() const
{
	// The looper sets this when it begins to dispatch the message, not when it queues it.
	return fDelivery.delivered;
}

bool BMessage::IsSourceWaiting() const
{
	if (fDelivery.slot == nullptr)
		return false;
	// The sender's thread shares the slot, so done is read under the same lock that
	// ReplySlot::Answer writes it under. Once a reply has gone out this returns false, which stops
	// BHandler::MessageReceived from sending another.
	std::lock_guard<std::mutex> guard(fDelivery.slot->lock);
	return !fDelivery.slot->done;
}

bool BMessage::IsSourceRemote() const
{
	return false;
}

bool BMessage::IsReply() const
{
	return fDelivery.isReply;
}

bool BMessage::IsSystem() const
{
	// Only the high byte counts, so app_private::kQuitQuery, '_QRW', is a system message by its
	// leading underscore.
	char first = char(what >> 24);
	return first == '_';
}

bool BMessage::WasDropped() const
{
	return false;
}

BMessenger BMessage::ReturnAddress() const
{
	return fDelivery.replyTo;
}

status_t BMessage::SendReply(uint32 command, BHandler* replyTo)
{
	BMessage reply(command);
	return SendReply(&reply, replyTo);
}

status_t BMessage::SendReply(BMessage* reply, BHandler* replyTo, bigtime_t timeout)
{
	return SendReply(reply, replyTo != nullptr ? BMessenger(replyTo) : BMessenger(), timeout);
}

// A reply travels one of two ways: straight into the slot of a sender that is blocked on it, or as
// a message of its own to the return address. Both send a marked copy, so the caller keeps its
// reply unchanged and still owns it.
status_t BMessage::SendReply(BMessage* reply, BMessenger replyTo, bigtime_t timeout)
{
	if (reply == nullptr)
		return B_BAD_VALUE;
	// The timeout plays no part on this path, as filling the slot does not wait for room in a
	// queue.
	if (fDelivery.slot != nullptr) {
		auto copy = std::make_unique<BMessage>(*reply);
		copy->fDelivery.isReply = true;
		copy->fDelivery.replyTo = replyTo;
		{
			// The inner braces release the lock before Answer is called. Answer takes the same
			// mutex, which is not recursive, so holding it across the call would deadlock.
			std::lock_guard<std::mutex> guard(fDelivery.slot->lock);
			if (fDelivery.slot->done)
				return B_DUPLICATE_REPLY;
		}
		fDelivery.slot->Answer(std::move(copy));
		return B_OK;
	}
	if (!fDelivery.replyTo.IsValid())
		return B_BAD_REPLY;
	BMessage copy(*reply);
	copy.fDelivery.isReply = true;
	return fDelivery.replyTo.SendMessage(&copy, replyTo, timeout);
}

// Flattened layout: magic, what, field count; per field its type, a fixed
// size flag, the name's length and bytes, the item count, and per item its
// length and bytes. All numbers are 32-bit little-endian.
ssize_t BMessage::FlattenedSize() const
{
	// This sum has to agree with what Flatten writes. A message with one int32 in a field named
	// "id" takes 12 for the header, 4 + 1 + 4 + 2 + 4 = 15 for the field and 4 + 4 = 8 for the
	// item, 35 bytes in all.
	size_t size = 12;
	for (const Field& field : fFields) {
		size += 4 + 1 + 4 + field.name.size() + 4;
		for (const auto& item : field.items)
			size += 4 + item.size();
	}
	return ssize_t(size);
}

status_t BMessage::Flatten(char* buffer, ssize_t size) const
{
	// A larger buffer is accepted, and the bytes beyond FlattenedSize are left alone.
	if (buffer == nullptr || size < FlattenedSize())
		return B_BAD_VALUE;
	FlatWriter writer;
	writer.U32(kFlatMagic);
	writer.U32(what);
	writer.U32(uint32(fFields.size()));
	for (const Field& field : fFields) {
		writer.U32(field.type);
		writer.U8(field.fixedSize ? 1 : 0);
		writer.U32(uint32(field.name.size()));
		writer.Bytes(field.name.data(), field.name.size());
		writer.U32(uint32(field.items.size()));
		for (const auto& item : field.items) {
			writer.U32(uint32(item.size()));
			writer.Bytes(item.data(), item.size());
		}
	}
	memcpy(buffer, writer.bytes.data(), writer.bytes.size());
	return B_OK;
}

status_t BMessage::Flatten(BDataIO* stream, ssize_t* size) const
{
	if (stream == nullptr)
		return B_BAD_VALUE;
	// The message is flattened in memory first, so the stream receives it in a single write. The
	// size is reported only if that write succeeds.
	std::vector<char> buffer(static_cast<size_t>(FlattenedSize()));
	Flatten(buffer.data(), ssize_t(buffer.size()));
	status_t status = stream->WriteExactly(buffer.data(), buffer.size());
	if (status == B_OK && size != nullptr)
		*size = ssize_t(buffer.size());
	return status;
}

// Parses into local variables and installs them at the very end, so a failure leaves the message
// as it was. Bytes after the last field are ignored, and the delivery state is not touched.
status_t BMessage::Unflatten(const char* buffer, ssize_t size)
{
	if (buffer == nullptr || size < 0)
		return B_BAD_VALUE;
	FlatReader reader{reinterpret_cast<const uint8*>(buffer), size_t(size)};
	uint32 magic, command, fieldCount;
	// The chain stops at the first read that fails, so no value is used before it has been filled
	// in.
	if (!reader.U32(&magic) || magic != kFlatMagic || !reader.U32(&command)
		|| !reader.U32(&fieldCount)) {
		return B_BAD_DATA;
	}
	std::vector<Field> fields;
	// The claimed count reserves no memory; if it is too high, the loop ends at the first read
	// that runs out of data.
	for (uint32 i = 0; i < fieldCount; i++) {
		Field field;
		uint8 fixed;
		uint32 nameLength, itemCount;
		const uint8* name;
		if (!reader.U32(&field.type) || !reader.U8(&fixed) || !reader.U32(&nameLength)
			|| !reader.Bytes(nameLength, &name) || !reader.U32(&itemCount)) {
			return B_BAD_DATA;
		}
		field.fixedSize = fixed != 0;
		// The name carries its own length and may hold zero bytes, which the check below refuses
		// because names are handed out and compared as C strings.
		field.name.assign(reinterpret_cast<const char*>(name), nameLength);
		// Each item takes at least its 4-byte length, so a count larger
		// than what is left cannot be genuine.
		if (itemCount == 0 || itemCount > (reader.size - reader.at) / 4
			|| field.name.find('\0') != std::string::npos) {
			return B_BAD_DATA;
		}
		// A second field of the same name could never be reached, as _FindField stops at the
		// first.
		for (const Field& other : fields) {
			if (other.name == field.name)
				return B_BAD_DATA;
		}
		for (uint32 j = 0; j < itemCount; j++) {
			uint32 itemSize;
			const uint8* item;
			if (!reader.U32(&itemSize) || !reader.Bytes(itemSize, &item))
				return B_BAD_DATA;
			field.items.emplace_back(item, item + itemSize);
		}
		// Applies the rule of FindString early: a string item ends in a zero byte. A single zero
		// byte passes, being the empty string.
		if (field.type == B_STRING_TYPE) {
			for (const auto& item : field.items) {
				if (item.empty() || item.back() != '\0')
					return B_BAD_DATA;
			}
		}
		fields.push_back(std::move(field));
	}
	what = command;
	fFields = std::move(fields);
	return B_OK;
}

// Works in two passes. The first follows the lengths to learn where the message ends, gathering
// its bytes, and the second lets the buffer overload parse them. Nothing past the last item is
// read, so data that follows in the stream stays there.
status_t BMessage::Unflatten(BDataIO* stream)
{
	if (stream == nullptr)
		return B_BAD_VALUE;
	// The stream has no length of its own; the fields are read until the
	// count in the header is reached.
	uint8 header[12];
	status_t status = stream->ReadExactly(header, sizeof(header));
	if (status != B_OK)
		return status;
	// The header is kept in front because the second pass expects the complete flattened form.
	std::vector<char> bytes(header, header + sizeof(header));
	FlatReader headReader{header, sizeof(header)};
	uint32 magic, command, fieldCount;
	// These three reads cannot fail: the header holds exactly 3 * 4 = 12 bytes.
	headReader.U32(&magic);
	headReader.U32(&command);
	headReader.U32(&fieldCount);
	if (magic != kFlatMagic)
		return B_BAD_DATA;
	// Claimed sizes are read in steps, so a damaged size fails when the
	// stream ends instead of reserving the memory it names.
	auto readMore = [&](size_t count) -> const uint8* {
		// The limit covers the whole message, not a single read. As bytes never grows beyond it,
		// the subtraction cannot wrap; after the header, 67108864 - 12 = 67108852 bytes may still
		// follow.
		if (count > kMaxFlatSize - bytes.size())
			return nullptr;
		size_t at = bytes.size();
		for (size_t done = 0; done < count;) {
			// A count of 150000 is read as 65536, 65536 and 18928 bytes.
			size_t step = std::min<size_t>(count - done, 64 * 1024);
			bytes.resize(at + done + step);
			if (stream->ReadExactly(bytes.data() + at + done, step) != B_OK)
				return nullptr;
			done += step;
		}
		// The pointer is good until the next readMore, whose resize may move the buffer. A count
		// of 0 still gives a non-null pointer, since bytes already holds the header, so an empty
		// name is not taken for a failure.
		return reinterpret_cast<const uint8*>(bytes.data() + at);
	};
	auto readU32 = [&](uint32* value) {
		const uint8* at = readMore(4);
		if (at == nullptr)
			return false;
		*value = uint32(at[0]) | uint32(at[1]) << 8 | uint32(at[2]) << 16 | uint32(at[3]) << 24;
		return true;
	};
	// The values read here serve only to find the next length; types, names and flags are judged
	// in the second pass.
	for (uint32 i = 0; i < fieldCount; i++) {
		uint32 type, nameLength, itemCount;
		if (!readU32(&type) || readMore(1) == nullptr || !readU32(&nameLength)
			|| readMore(nameLength) == nullptr || !readU32(&itemCount)) {
			return B_BAD_DATA;
		}
		for (uint32 j = 0; j < itemCount; j++) {
			uint32 itemSize;
			if (!readU32(&itemSize) || readMore(itemSize) == nullptr)
				return B_BAD_DATA;
		}
	}
	return Unflatten(bytes.data(), ssize_t(bytes.size()));
}

// Appends an item, creating the field on first use. That first call settles the type and whether
// items share one size; on later calls isFixedSize is ignored. The data is copied, so the caller
// keeps its own.
status_t BMessage::AddData(const char* name, type_code type, const void* data, ssize_t numBytes,
	bool isFixedSize, int32)
{
	// B_ANY_TYPE is the wildcard of the lookups and so cannot be the type of a field.
	if (name == nullptr || *name == '\0' || (data == nullptr && numBytes > 0) || numBytes < 0
		|| type == B_ANY_TYPE) {
		return B_BAD_VALUE;
	}
	// In a fixed-size field the first item sets the length: after one of 4 bytes, an item of 8 is
	// refused with B_BAD_VALUE, while a wrong type gives B_BAD_TYPE.
	Field* field = _FindField(name);
	if (field == nullptr) {
		fFields.push_back(Field{name, type, isFixedSize, {}});
		// Taken after the push, which may have moved the fields in memory.
		field = &fFields.back();
	} else if (field->type != type) {
		return B_BAD_TYPE;
	} else if (field->fixedSize && !field->items.empty()
		&& field->items.front().size() != size_t(numBytes)) {
		return B_BAD_VALUE;
	}
	field->items.push_back(bytes_of(data, size_t(numBytes)));
	return B_OK;
}

status_t BMessage::AddBool(const char* name, bool value)
{
	// A byte of 0 or 1 is stored, so the item's length does not depend on the size of bool.
	uint8 byte = value ? 1 : 0;
	return AddData(name, B_BOOL_TYPE, &byte, 1);
}

// The numeric adders store the value's bytes as they lie in memory. The type is kept with them and
// matched exactly later: a number added with AddUInt32 is not found by FindInt32.
status_t BMessage::AddInt8(const char* name, int8 value) { return AddData(name, B_INT8_TYPE, &value, sizeof(value)); }
status_t BMessage::AddUInt8(const char* name, uint8 value) { return AddData(name, B_UINT8_TYPE, &value, sizeof(value)); }
status_t BMessage::AddInt16(const char* name, int16 value) { return AddData(name, B_INT16_TYPE, &value, sizeof(value)); }
status_t BMessage::AddUInt16(const char* name, uint16 value) { return AddData(name, B_UINT16_TYPE, &value, sizeof(value)); }
status_t BMessage::AddInt32(const char* name, int32 value) { return AddData(name, B_INT32_TYPE, &value, sizeof(value)); }
status_t BMessage::AddUInt32(const char* name, uint32 value) { return AddData(name, B_UINT32_TYPE, &value, sizeof(value)); }
status_t BMessage::AddInt64(const char* name, int64 value) { return AddData(name, B_INT64_TYPE, &value, sizeof(value)); }
status_t BMessage::AddUInt64(const char* name, uint64 value) { return AddData(name, B_UINT64_TYPE, &value, sizeof(value)); }
status_t BMessage::AddFloat(const char* name, float value) { return AddData(name, B_FLOAT_TYPE, &value, sizeof(value)); }
status_t BMessage::AddDouble(const char* name, double value) { return AddData(name, B_DOUBLE_TYPE, &value, sizeof(value)); }

status_t BMessage::AddString(const char* name, const char* value)
{
	std::vector<uint8> item = string_item(value);
	// Passing false lets strings of different lengths share one name.
	return AddData(name, B_STRING_TYPE, item.data(), ssize_t(item.size()), false);
}

status_t BMessage::AddString(const char* name, const BString& value)
{
	return AddString(name, value.String());
}

status_t BMessage::AddPointer(const char* name, const void* pointer)
{
	// The address itself is stored, not what it points at, so the object must still exist when the
	// receiver follows the pointer.
	return AddData(name, B_POINTER_TYPE, &pointer, sizeof(pointer));
}

status_t BMessage::AddMessenger(const char* name, BMessenger messenger)
{
	std::vector<uint8> item = messenger_item(messenger);
	return AddData(name, B_MESSENGER_TYPE, item.data(), ssize_t(item.size()));
}

status_t BMessage::AddRef(const char* name, const entry_ref* ref)
{
	if (ref == nullptr)
		return B_BAD_VALUE;
	std::vector<uint8> item = ref_item(*ref);
	// The length varies with the path and the name, so the items cannot be of fixed size.
	return AddData(name, B_REF_TYPE, item.data(), ssize_t(item.size()), false);
}

status_t BMessage::AddMessage(const char* name, const BMessage* message)
{
	if (message == nullptr)
		return B_BAD_VALUE;
	std::vector<uint8> item = message_item(*message);
	return AddData(name, B_MESSAGE_TYPE, item.data(), ssize_t(item.size()), false);
}

status_t BMessage::RemoveData(const char* name, int32 index)
{
	if (name == nullptr)
		return B_BAD_VALUE;
	Field* field = _FindField(name);
	if (field == nullptr)
		return B_NAME_NOT_FOUND;
	if (index < 0 || size_t(index) >= field->items.size())
		return B_BAD_INDEX;
	// Later items move down by one: after removing index 0 of three, the former index 1 is found
	// at 0.
	field->items.erase(field->items.begin() + index);
	// A field is not kept without items. Once it is gone, its name can be added again with another
	// type.
	if (field->items.empty())
		return RemoveName(name);
	return B_OK;
}

status_t BMessage::RemoveName(const char* name)
{
	if (name == nullptr)
		return B_BAD_VALUE;
	for (auto it = fFields.begin(); it != fFields.end(); ++it) {
		if (it->name == name) {
			fFields.erase(it);
			return B_OK;
		}
	}
	return B_NAME_NOT_FOUND;
}

status_t BMessage::MakeEmpty()
{
	// The command and the delivery state remain, so a waiting sender can still be answered.
	fFields.clear();
	return B_OK;
}

status_t BMessage::FindData(const char* name, type_code type, const void** data,
	ssize_t* numBytes) const
{
	return FindData(name, type, 0, data, numBytes);
}

// The data pointer refers to the message's own storage and must not be freed; changing the field
// or deleting the message ends its use. Either output may be null.
status_t BMessage::FindData(const char* name, type_code type, int32 index, const void** data,
	ssize_t* numBytes) const
{
	const std::vector<uint8>* item;
	status_t status = _FindItem(name, type, index, &item);
	if (status != B_OK)
		return status;
	if (data != nullptr)
		*data = item->data();
	if (numBytes != nullptr)
		*numBytes = ssize_t(item->size());
	return B_OK;
}

status_t BMessage::FindBool(const char* name, bool* value) const { return FindBool(name, 0, value); }

status_t BMessage::FindBool(const char* name, int32 index, bool* value) const
{
	// Read as a byte and then compared, because raw data added under the bool type may hold values
	// other than 0 and 1; each nonzero value counts as true.
	uint8 byte;
	status_t status = _FindFixed(name, B_BOOL_TYPE, index, &byte, 1);
	if (status == B_OK && value != nullptr)
		*value = byte != 0;
	return status;
}

// Defines a pair of finders for each type, one for the first item and one for a chosen index. On
// an error the caller's value is left unchanged, so a default set beforehand survives.
#define FIXED_FINDER(Name, Type, Code) \
	status_t BMessage::Find##Name(const char* name, Type* value) const \
	{ \
		return _FindFixed(name, Code, 0, value, sizeof(Type)); \
	} \
	status_t BMessage::Find##Name(const char* name, int32 index, Type* value) const \
	{ \
		return _FindFixed(name, Code, index, value, sizeof(Type)); \
	}

// Each code here must be the one the matching Add method stores, or the lookup ends in B_BAD_TYPE.
FIXED_FINDER(Int8, int8, B_INT8_TYPE)
FIXED_FINDER(UInt8, uint8, B_UINT8_TYPE)
FIXED_FINDER(Int16, int16, B_INT16_TYPE)
FIXED_FINDER(UInt16, uint16, B_UINT16_TYPE)
FIXED_FINDER(Int32, int32, B_INT32_TYPE)
FIXED_FINDER(UInt32, uint32, B_UINT32_TYPE)
FIXED_FINDER(Int64, int64, B_INT64_TYPE)
FIXED_FINDER(UInt64, uint64, B_UINT64_TYPE)
FIXED_FINDER(Float, float, B_FLOAT_TYPE)
FIXED_FINDER(Double, double, B_DOUBLE_TYPE)
FIXED_FINDER(Pointer, void*, B_POINTER_TYPE)
#undef FIXED_FINDER

status_t BMessage::FindString(const char* name, const char** value) const
{
	return FindString(name, 0, value);
}

status_t BMessage::FindString(const char* name, int32 index, const char** value) const
{
	const std::vector<uint8>* item;
	status_t status = _FindItem(name, B_STRING_TYPE, index, &item);
	if (status != B_OK)
		return status;
	// Strings added here are terminated; data added raw under the string
	// type may not be, and is refused rather than read past its end.
	if (item->empty() || item->back() != '\0')
		return B_BAD_DATA;
	// The text stays inside the message, so it must not be freed or used after the field changes.
	if (value != nullptr)
		*value = reinterpret_cast<const char*>(item->data());
	return B_OK;
}

status_t BMessage::FindString(const char* name, BString* value) const
{
	return FindString(name, 0, value);
}

status_t BMessage::FindString(const char* name, int32 index, BString* value) const
{
	const char* text;
	status_t status = FindString(name, index, &text);
	if (status == B_OK && value != nullptr)
		value->SetTo(text);
	return status;
}

status_t BMessage::FindMessenger(const char* name, BMessenger* messenger) const
{
	return FindMessenger(name, 0, messenger);
}

status_t BMessage::FindMessenger(const char* name, int32 index, BMessenger* messenger) const
{
	int32 tokens[2];
	status_t status = _FindFixed(name, B_MESSENGER_TYPE, index, tokens, sizeof(tokens));
	// B_OK means that the two tokens were found, not that the looper they name still exists.
	if (status == B_OK && messenger != nullptr)
		*messenger = BMessenger(tokens[0], tokens[1]);
	return status;
}

status_t BMessage::FindRef(const char* name, entry_ref* ref) const
{
	return FindRef(name, 0, ref);
}

status_t BMessage::FindRef(const char* name, int32 index, entry_ref* ref) const
{
	const std::vector<uint8>* item;
	status_t status = _FindItem(name, B_REF_TYPE, index, &item);
	if (status != B_OK)
		return status;
	// Decoding into a local keeps the caller's ref intact on bad data, and lets a null ref serve
	// as a check of the item.
	entry_ref found;
	if (!ref_from_item(*item, &found))
		return B_BAD_DATA;
	if (ref != nullptr)
		*ref = found;
	return B_OK;
}

status_t BMessage::FindMessage(const char* name, BMessage* message) const
{
	return FindMessage(name, 0, message);
}

status_t BMessage::FindMessage(const char* name, int32 index, BMessage* message) const
{
	const std::vector<uint8>* item;
	status_t status = _FindItem(name, B_MESSAGE_TYPE, index, &item);
	if (status != B_OK)
		return status;
	BMessage found;
	status = found.Unflatten(reinterpret_cast<const char*>(item->data()), ssize_t(item->size()));
	// Assignment carries over the command and the fields, so the target message keeps its own
	// delivery state.
	if (status == B_OK && message != nullptr)
		*message = found;
	return status;
}

// Overwrites an item that already exists and never creates one. Unlike in _FindItem, B_ANY_TYPE is
// no wildcard here: the type has to equal the field's.
status_t BMessage::_Replace(const char* name, type_code type, int32 index, const void* data,
	size_t size)
{
	if (name == nullptr || (data == nullptr && size > 0))
		return B_BAD_VALUE;
	Field* field = _FindField(name);
	if (field == nullptr)
		return B_NAME_NOT_FOUND;
	if (field->type != type)
		return B_BAD_TYPE;
	if (index < 0 || size_t(index) >= field->items.size())
		return B_BAD_INDEX;
	if (field->fixedSize && field->items[size_t(index)].size() != size)
		return B_BAD_VALUE;
	// The new bytes are copied before the old ones are released, so data may point into the item
	// being replaced.
	field->items[size_t(index)] = bytes_of(data, size);
	return B_OK;
}

status_t BMessage::ReplaceData(const char* name, type_code type, const void* data, ssize_t numBytes)
{
	return ReplaceData(name, type, 0, data, numBytes);
}

status_t BMessage::ReplaceData(const char* name, type_code type, int32 index, const void* data,
	ssize_t numBytes)
{
	// Checked before the cast, which would turn -1 into an enormous size.
	if (numBytes < 0)
		return B_BAD_VALUE;
	return _Replace(name, type, index, data, size_t(numBytes));
}

status_t BMessage::ReplaceBool(const char* name, bool value) { return ReplaceBool(name, 0, value); }

status_t BMessage::ReplaceBool(const char* name, int32 index, bool value)
{
	uint8 byte = value ? 1 : 0;
	return _Replace(name, B_BOOL_TYPE, index, &byte, 1);
}

#define FIXED_REPLACER(Name, Type, Code) \
	status_t BMessage::Replace##Name(const char* name, Type value) \
	{ \
		return _Replace(name, Code, 0, &value, sizeof(value)); \
	}
// Adds the indexed form to the plain one. The unsigned types below use FIXED_REPLACER alone, so
// for them the typed call reaches the first item only; ReplaceData takes an index for them too.
#define FIXED_INDEXED_REPLACER(Name, Type, Code) \
	FIXED_REPLACER(Name, Type, Code) \
	status_t BMessage::Replace##Name(const char* name, int32 index, Type value) \
	{ \
		return _Replace(name, Code, index, &value, sizeof(value)); \
	}

FIXED_INDEXED_REPLACER(Int8, int8, B_INT8_TYPE)
FIXED_REPLACER(UInt8, uint8, B_UINT8_TYPE)
FIXED_INDEXED_REPLACER(Int16, int16, B_INT16_TYPE)
FIXED_REPLACER(UInt16, uint16, B_UINT16_TYPE)
FIXED_INDEXED_REPLACER(Int32, int32, B_INT32_TYPE)
FIXED_REPLACER(UInt32, uint32, B_UINT32_TYPE)
FIXED_INDEXED_REPLACER(Int64, int64, B_INT64_TYPE)
FIXED_REPLACER(UInt64, uint64, B_UINT64_TYPE)
FIXED_INDEXED_REPLACER(Float, float, B_FLOAT_TYPE)
FIXED_INDEXED_REPLACER(Double, double, B_DOUBLE_TYPE)
FIXED_INDEXED_REPLACER(Pointer, const void*, B_POINTER_TYPE)
#undef FIXED_INDEXED_REPLACER
#undef FIXED_REPLACER

status_t BMessage::ReplaceString(const char* name, const char* value)
{
	return ReplaceString(name, 0, value);
}

// The new text may differ in length from the old, since AddString creates its fields without a
// fixed size.
status_t BMessage::ReplaceString(const char* name, int32 index, const char* value)
{
	std::vector<uint8> item = string_item(value);
	return _Replace(name, B_STRING_TYPE, index, item.data(), item.size());
}

status_t BMessage::ReplaceString(const char* name, const BString& value)
{
	return ReplaceString(name, 0, value.String());
}

status_t BMessage::ReplaceMessenger(const char* name, BMessenger messenger)
{
	std::vector<uint8> item = messenger_item(messenger);
	return _Replace(name, B_MESSENGER_TYPE, 0, item.data(), item.size());
}

status_t BMessage::ReplaceRef(const char* name, const entry_ref* ref)
{
	return ReplaceRef(name, 0, ref);
}

status_t BMessage::ReplaceRef(const char* name, int32 index, const entry_ref* ref)
{
	// Tested before ref_item, which reads through the reference.
	if (ref == nullptr)
		return B_BAD_VALUE;
	std::vector<uint8> item = ref_item(*ref);
	return _Replace(name, B_REF_TYPE, index, item.data(), item.size());
}

status_t BMessage::ReplaceMessage(const char* name, const BMessage* message)
{
	return ReplaceMessage(name, 0, message);
}

status_t BMessage::ReplaceMessage(const char* name, int32 index, const BMessage* message)
{
	if (message == nullptr)
		return B_BAD_VALUE;
	// The item is flattened anew, so the replacement may be larger or smaller than the message it
	// displaces.
	std::vector<uint8> item = message_item(*message);
	return _Replace(name, B_MESSAGE_TYPE, index, item.data(), item.size());
}

// A null or unknown name, a wrong type and an index out of range all give false.
bool BMessage::HasData(const char* name, type_code type, int32 index) const
{
	const std::vector<uint8>* item;
	return _FindItem(name, type, index, &item) == B_OK;
}

// These look at type and index but not at the bytes, so HasString can be true for raw data without
// a terminator that FindString refuses with B_BAD_DATA.
bool BMessage::HasBool(const char* name, int32 index) const { return HasData(name, B_BOOL_TYPE, index); }
bool BMessage::HasInt8(const char* name, int32 index) const { return HasData(name, B_INT8_TYPE, index); }
bool BMessage::HasInt16(const char* name, int32 index) const { return HasData(name, B_INT16_TYPE, index); }
bool BMessage::HasInt32(const char* name, int32 index) const { return HasData(name, B_INT32_TYPE, index); }
bool BMessage::HasInt64(const char* name, int32 index) const { return HasData(name, B_INT64_TYPE, index); }
bool BMessage::HasFloat(const char* name, int32 index) const { return HasData(name, B_FLOAT_TYPE, index); }
bool BMessage::HasDouble(const char* name, int32 index) const { return HasData(name, B_DOUBLE_TYPE, index); }
bool BMessage::HasString(const char* name, int32 index) const { return HasData(name, B_STRING_TYPE, index); }
bool BMessage::HasPointer(const char* name, int32 index) const { return HasData(name, B_POINTER_TYPE, index); }
bool BMessage::HasMessenger(const char* name, int32 index) const { return HasData(name, B_MESSENGER_TYPE, index); }
bool BMessage::HasRef(const char* name, int32 index) const { return HasData(name, B_REF_TYPE, index); }
bool BMessage::HasMessage(const char* name, int32 index) const { return HasData(name, B_MESSAGE_TYPE, index); }
