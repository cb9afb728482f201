// The flattened form of a message.

#include <app/Message.h>
#include <storage/EntryRef.h>
#include <support/MallocIO.h>

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	BMessage message;
	status_t fromBuffer = message.Unflatten(reinterpret_cast<const char*>(data), ssize_t(size));
	BMallocIO stream;
	stream.Write(data, size);
	stream.Seek(0, SEEK_SET);
	BMessage fromStream;
	status_t streamed = fromStream.Unflatten(&stream);
	if (fromBuffer != B_OK)
		return 0;
	// The stream reader stops at the message's end, so it accepts whatever
	// the buffer reader accepts.
	if (streamed != B_OK)
		abort();
	// Reading every field must stay inside the message.
	const char* name;
	type_code type;
	int32 count;
	for (int32 i = 0; message.GetInfo(B_ANY_TYPE, i, &name, &type, &count) == B_OK; i++) {
		for (int32 j = 0; j < count; j++) {
			const void* item;
			ssize_t itemSize;
			message.FindData(name, type, j, &item, &itemSize);
			const char* text;
			message.FindString(name, j, &text);
			entry_ref ref;
			message.FindRef(name, j, &ref);
			BMessage inner;
			message.FindMessage(name, j, &inner);
		}
	}
	std::vector<char> again(static_cast<size_t>(message.FlattenedSize()));
	if (message.Flatten(again.data(), ssize_t(again.size())) != B_OK)
		abort();
	BMessage copy;
	if (copy.Unflatten(again.data(), ssize_t(again.size())) != B_OK
		|| copy.FlattenedSize() != message.FlattenedSize()) {
		abort();
	}
	return 0;
}
