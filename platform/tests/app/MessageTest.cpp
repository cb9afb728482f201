// Messages: every field type, missing and wrong-type lookups, replacing and
// removing, the flattened form and damaged flattened input.

#include <app/Message.h>
#include <storage/EntryRef.h>
#include <support/MallocIO.h>
#include <support/String.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// One row per fixed-size type: add a value, find it back, and the type code.
struct FixedCase {
	const char* label;
	type_code type;
	// Adds the row's fixed value under the given name and returns the status of the add.
	std::function<status_t(BMessage&, const char*)> add;
	// True only if the item at the index is found and equals what add stored. Each lookup starts
	// from a different value, so an output left untouched cannot pass for a match.
	std::function<bool(const BMessage&, const char*, int32)> findsSame;
};

// The values are picked to expose a narrowed or sign-confused store: -70000 does not fit 16 bits,
// 1 << 40 does not fit 32, 0xfffffff0 exceeds the largest int32, and -1e300 is beyond a float. The
// pointer row stores the address of the message itself, so it must be looked up in the same object
// it was added to.
std::vector<FixedCase> FixedCases()
{
	return {
		{"bool", B_BOOL_TYPE, [](BMessage& m, const char* n) { return m.AddBool(n, true); },
			[](const BMessage& m, const char* n, int32 i) { bool v = false; return m.FindBool(n, i, &v) == B_OK && v; }},
		{"int8", B_INT8_TYPE, [](BMessage& m, const char* n) { return m.AddInt8(n, -5); },
			[](const BMessage& m, const char* n, int32 i) { int8 v = 0; return m.FindInt8(n, i, &v) == B_OK && v == -5; }},
		{"int16", B_INT16_TYPE, [](BMessage& m, const char* n) { return m.AddInt16(n, -300); },
			[](const BMessage& m, const char* n, int32 i) { int16 v = 0; return m.FindInt16(n, i, &v) == B_OK && v == -300; }},
		{"int32", B_INT32_TYPE, [](BMessage& m, const char* n) { return m.AddInt32(n, -70000); },
			[](const BMessage& m, const char* n, int32 i) { int32 v = 0; return m.FindInt32(n, i, &v) == B_OK && v == -70000; }},
		{"int64", B_INT64_TYPE, [](BMessage& m, const char* n) { return m.AddInt64(n, int64(1) << 40); },
			[](const BMessage& m, const char* n, int32 i) { int64 v = 0; return m.FindInt64(n, i, &v) == B_OK && v == int64(1) << 40; }},
		{"uint32", B_UINT32_TYPE, [](BMessage& m, const char* n) { return m.AddUInt32(n, 0xfffffff0u); },
			[](const BMessage& m, const char* n, int32 i) { uint32 v = 0; return m.FindUInt32(n, i, &v) == B_OK && v == 0xfffffff0u; }},
		{"float", B_FLOAT_TYPE, [](BMessage& m, const char* n) { return m.AddFloat(n, 2.5f); },
			[](const BMessage& m, const char* n, int32 i) { float v = 0; return m.FindFloat(n, i, &v) == B_OK && v == 2.5f; }},
		{"double", B_DOUBLE_TYPE, [](BMessage& m, const char* n) { return m.AddDouble(n, -1e300); },
			[](const BMessage& m, const char* n, int32 i) { double v = 0; return m.FindDouble(n, i, &v) == B_OK && v == -1e300; }},
		{"pointer", B_POINTER_TYPE, [](BMessage& m, const char* n) { return m.AddPointer(n, &m); },
			[](const BMessage& m, const char* n, int32 i) { void* v = nullptr; return m.FindPointer(n, i, &v) == B_OK && v == &m; }},
		{"string", B_STRING_TYPE, [](BMessage& m, const char* n) { return m.AddString(n, "h\xc3\xa9llo"); },
			[](const BMessage& m, const char* n, int32 i) { const char* v = nullptr; return m.FindString(n, i, &v) == B_OK && strcmp(v, "h\xc3\xa9llo") == 0; }},
	};
}

TEST(MessageTest, EveryTypeIsFoundBackAndOnlyUnderItsType)
{
	for (const FixedCase& row : FixedCases()) {
		SCOPED_TRACE(row.label);
		BMessage message('test');
		ASSERT_EQ(row.add(message, "field"), B_OK);
		// Adding again under the same name and type appends, giving items 0 and 1. Indexes 2 and
		// -1 below are the nearest ones outside that range.
		ASSERT_EQ(row.add(message, "field"), B_OK);
		EXPECT_TRUE(row.findsSame(message, "field", 0));
		EXPECT_TRUE(row.findsSame(message, "field", 1));
		EXPECT_FALSE(row.findsSame(message, "field", 2));
		EXPECT_FALSE(row.findsSame(message, "field", -1));
		EXPECT_FALSE(row.findsSame(message, "missing", 0));
		type_code type;
		int32 count;
		ASSERT_EQ(message.GetInfo("field", &type, &count), B_OK);
		EXPECT_EQ(type, row.type);
		EXPECT_EQ(count, 2);
		EXPECT_TRUE(message.HasData("field", row.type, 1));
		// The same name under another type is refused and left alone.
		type_code other = row.type == B_INT32_TYPE ? B_INT16_TYPE : B_INT32_TYPE;
		int32 value = 77;
		// For the int32 row this add succeeds and makes a third item; for other rows it must fail.
		// Comparing the two conditions covers both cases in one line.
		EXPECT_EQ(message.AddInt32("field", 1) == B_OK, row.type == B_INT32_TYPE);
		if (row.type != B_INT32_TYPE) {
			EXPECT_EQ(message.FindInt32("field", &value), B_BAD_TYPE);
			// A failed lookup leaves the caller's variable as it was.
			EXPECT_EQ(value, 77);
		}
		EXPECT_FALSE(message.HasData("field", other));
	}
}

TEST(MessageTest, LookupErrorsTellMissingFromWrongTypeFromBadIndex)
{
	BMessage message;
	message.AddInt32("n", 1);
	// Stays 5 through the failing lookups below, which the check after them confirms.
	int32 value = 5;
	EXPECT_EQ(message.FindInt32("absent", &value), B_NAME_NOT_FOUND);
	// The name and type are right, but the only item has index 0.
	EXPECT_EQ(message.FindInt32("n", 1, &value), B_BAD_INDEX);
	float f;
	EXPECT_EQ(message.FindFloat("n", &f), B_BAD_TYPE);
	EXPECT_EQ(message.FindInt32(nullptr, &value), B_BAD_VALUE);
	EXPECT_EQ(value, 5);
	const char* text = nullptr;
	EXPECT_EQ(message.FindString("n", &text), B_BAD_TYPE);
	EXPECT_EQ(text, nullptr);
}

TEST(MessageTest, ReplaceRemoveAndCounting)
{
	BMessage message('abcd');
	message.AddInt32("n", 1);
	message.AddInt32("n", 2);
	message.AddString("s", "one");
	message.AddString("t", "two");
	// The items of "n" go from 1, 2 to 1, 20. Index 2 is one past the end, and replacing does not
	// append.
	EXPECT_EQ(message.ReplaceInt32("n", 1, 20), B_OK);
	EXPECT_EQ(message.ReplaceInt32("n", 2, 30), B_BAD_INDEX);
	EXPECT_EQ(message.ReplaceInt16("n", 1), B_BAD_TYPE);
	// String items vary in size, so a replacement may be longer than the item it takes over from.
	EXPECT_EQ(message.ReplaceString("s", "a much longer string than before"), B_OK);
	EXPECT_EQ(message.ReplaceString("none", "x"), B_NAME_NOT_FOUND);
	int32 value;
	message.FindInt32("n", 1, &value);
	EXPECT_EQ(value, 20);
	BString text;
	message.FindString("s", &text);
	EXPECT_EQ(text, "a much longer string than before");
	// Counts names, not items: "n" holds two items but counts once beside "s" and "t".
	EXPECT_EQ(message.CountNames(B_ANY_TYPE), 3);
	EXPECT_EQ(message.CountNames(B_STRING_TYPE), 2);
	const char* name;
	type_code type;
	int32 count;
	// The index runs over fields of the requested type only, so 0 is "s" and 1 is "t", although
	// "n" was added before both.
	ASSERT_EQ(message.GetInfo(B_STRING_TYPE, 1, &name, &type, &count), B_OK);
	EXPECT_STREQ(name, "t");
	EXPECT_EQ(message.GetInfo(B_STRING_TYPE, 2, &name, &type, &count), B_BAD_INDEX);
	// No field has this type at all, which is reported differently from an index past the last
	// match.
	EXPECT_EQ(message.GetInfo(B_RECT_TYPE, 0, &name, &type, &count), B_BAD_TYPE);

	EXPECT_EQ(message.RemoveData("n", 0), B_OK);
	// Removing item 0 moves the later items down, so the 20 that was at index 1 is now the first.
	message.FindInt32("n", &value);
	EXPECT_EQ(value, 20);
	EXPECT_EQ(message.RemoveData("n", 0), B_OK);
	EXPECT_FALSE(message.HasInt32("n"));  // the last item takes the name along
	EXPECT_EQ(message.RemoveName("s"), B_OK);
	EXPECT_EQ(message.RemoveName("s"), B_NAME_NOT_FOUND);
	message.MakeEmpty();
	EXPECT_TRUE(message.IsEmpty());
	// Emptying removes the fields but keeps the message code.
	EXPECT_EQ(message.what, uint32('abcd'));
}

TEST(MessageTest, DataRefsMessengersAndNestedMessages)
{
	BMessage message;
	const uint8 bytes[] = {0, 1, 2, 255};
	// By default the data counts as fixed-size, so this first item sets the field's size to 4
	// bytes and the 3-byte additions below are refused.
	ASSERT_EQ(message.AddData("raw", 'RAWD', bytes, sizeof(bytes)), B_OK);
	// Fixed-size fields keep one size.
	EXPECT_EQ(message.AddData("raw", 'RAWD', bytes, 3), B_BAD_VALUE);
	EXPECT_EQ(message.AddData("raw", B_ANY_TYPE, bytes, 3), B_BAD_VALUE);
	const void* found;
	ssize_t size;
	ASSERT_EQ(message.FindData("raw", 'RAWD', &found, &size), B_OK);
	ASSERT_EQ(size, 4);
	EXPECT_EQ(memcmp(found, bytes, 4), 0);
	// For a lookup, B_ANY_TYPE accepts whatever type the field has.
	EXPECT_EQ(message.FindData("raw", B_ANY_TYPE, &found, &size), B_OK);

	entry_ref ref(3, 77, "file name");
	ref.directory_path = "/some/folder";
	ASSERT_EQ(message.AddRef("refs", &ref), B_OK);
	entry_ref back;
	ASSERT_EQ(message.FindRef("refs", &back), B_OK);
	EXPECT_EQ(back, ref);
	EXPECT_STREQ(back.name, "file name");
	// The path is put together from the directory and the name with a slash between them.
	EXPECT_EQ(back.Path(), "/some/folder/file name");

	// Built from plain numbers with no looper behind them; the test needs only equality after the
	// round trip, not delivery.
	BMessenger messenger(12, 34);
	ASSERT_EQ(message.AddMessenger("target", messenger), B_OK);
	BMessenger other;
	ASSERT_EQ(message.FindMessenger("target", &other), B_OK);
	EXPECT_EQ(other, messenger);

	BMessage inner('innr');
	inner.AddString("deep", "value");
	ASSERT_EQ(message.AddMessage("inner", &inner), B_OK);
	BMessage innerBack;
	ASSERT_EQ(message.FindMessage("inner", &innerBack), B_OK);
	// The nested message comes back with its own code as well as its fields.
	EXPECT_EQ(innerBack.what, uint32('innr'));
	const char* deep;
	ASSERT_EQ(innerBack.FindString("deep", &deep), B_OK);
	EXPECT_STREQ(deep, "value");
}

TEST(MessageTest, StringDataWithoutTerminatorIsNeverReadPastItsEnd)
{
	BMessage message;
	const char raw[3] = {'a', 'b', 'c'};
	// The last argument marks the data as not fixed in size. The three bytes are accepted without
	// a terminator, so it is the lookup that has to notice, and it hands out no pointer.
	ASSERT_EQ(message.AddData("s", B_STRING_TYPE, raw, 3, false), B_OK);
	const char* text = nullptr;
	EXPECT_EQ(message.FindString("s", &text), B_BAD_DATA);
	EXPECT_EQ(text, nullptr);
}

TEST(MessageTest, FlattenedFormRoundTripsAndCopiesAreIndependent)
{
	BMessage message('flat');
	message.AddInt32("n", 42);
	message.AddString("s", "text");
	message.AddString("s", "");
	message.AddBool("b", false);
	BMallocIO stream;
	ssize_t size = 0;
	ASSERT_EQ(message.Flatten(&stream, &size), B_OK);
	EXPECT_EQ(size, message.FlattenedSize());
	// Flatten leaves the stream positioned after the written data, so it is rewound before
	// reading.
	stream.Seek(0, SEEK_SET);
	BMessage back;
	ASSERT_EQ(back.Unflatten(&stream), B_OK);
	EXPECT_EQ(back.what, uint32('flat'));
	const char* text;
	ASSERT_EQ(back.FindString("s", 1, &text), B_OK);
	EXPECT_STREQ(text, "");
	int32 n;
	ASSERT_EQ(back.FindInt32("n", &n), B_OK);
	EXPECT_EQ(n, 42);

	BMessage copy(back);
	// Changing the copy must not reach the message it was made from, so back still holds 42
	// afterwards.
	copy.ReplaceInt32("n", 1);
	back.FindInt32("n", &n);
	EXPECT_EQ(n, 42);
}

TEST(MessageTest, DamagedFlattenedFormIsRefusedWithoutHarm)
{
	BMessage message('flat');
	message.AddInt32("n", 42);
	message.AddString("s", "text");
	// FlattenedSize gives the exact length, so the buffer has no spare bytes at the end. The
	// truncation loop and the last check depend on that.
	std::vector<char> bytes(static_cast<size_t>(message.FlattenedSize()));
	ASSERT_EQ(message.Flatten(bytes.data(), ssize_t(bytes.size())), B_OK);
	// Every truncation fails cleanly and leaves the target as it was.
	for (size_t length = 0; length < bytes.size(); length++) {
		// A fresh target for each length, so its code can show that a failed read did not
		// overwrite it.
		BMessage target('keep');
		EXPECT_NE(target.Unflatten(bytes.data(), ssize_t(length)), B_OK) << length;
		EXPECT_EQ(target.what, uint32('keep'));
	}
	// A huge item count or item size is refused, not allocated.
	std::vector<char> huge = bytes;
	// The sum is 22, so the count fills bytes 22 to 25 and the item size follows in bytes 26 to
	// 29. The offset is valid only while "n", with its one-letter name, is the first field added.
	size_t countAt = 12 + 4 + 1 + 4 + 1;  // the first field's item count
	// Four 0xff bytes are the largest 32-bit number, or -1 if read as signed; neither can be a
	// real count.
	memset(huge.data() + countAt, 0xff, 4);
	BMessage target;
	EXPECT_EQ(target.Unflatten(huge.data(), ssize_t(huge.size())), B_BAD_DATA);
	// Starts again from the intact bytes, so that only the item size is damaged this time.
	huge = bytes;
	memset(huge.data() + countAt + 4, 0xff, 4);
	EXPECT_EQ(target.Unflatten(huge.data(), ssize_t(huge.size())), B_BAD_DATA);
	// From a stream too, without reserving what the size claims.
	huge[countAt + 7] = 0x03;  // an item of 50 MB
	BMallocIO stream;
	stream.Write(huge.data(), huge.size());
	stream.Seek(0, SEEK_SET);
	EXPECT_EQ(target.Unflatten(&stream), B_BAD_DATA);
	// A string field whose item lost its terminator is refused.
	std::vector<char> unterminated = bytes;
	// "s" was added last, so the final byte of the flattened form is the terminator of "text".
	unterminated.back() = 'x';
	EXPECT_EQ(target.Unflatten(unterminated.data(), ssize_t(unterminated.size())), B_BAD_DATA);
}

}  // namespace
