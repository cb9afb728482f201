// Support kit: lists, locks, strings, byte order and the bounded reader.

#include <support/Autolock.h>
#include <support/BigEndianReader.h>
#include <support/ByteOrder.h>
#include <support/List.h>
#include <support/Locker.h>
#include <support/MallocIO.h>
#include <support/String.h>
#include <kernel/OS.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(ListTest, OutOfRangeIndicesAreRefused)
{
	int a = 1, b = 2, c = 3;
	BList list;
	EXPECT_TRUE(list.AddItem(&a));
	EXPECT_TRUE(list.AddItem(&c));
	// Inserting at 1 turns a, c into a, b, c. An index beyond the end, such as 5 with three items,
	// is refused and not treated as an append.
	EXPECT_TRUE(list.AddItem(&b, 1));
	EXPECT_FALSE(list.AddItem(&b, 5));
	EXPECT_FALSE(list.AddItem(&b, -1));
	EXPECT_EQ(list.CountItems(), 3);
	EXPECT_EQ(list.ItemAt(1), &b);
	EXPECT_EQ(list.ItemAt(3), nullptr);
	EXPECT_EQ(list.ItemAt(-1), nullptr);
	// The cast picks removal by index, which returns the item or nullptr. Removal by pointer, used
	// below, returns a bool.
	EXPECT_EQ(list.RemoveItem(int32(7)), nullptr);
	EXPECT_EQ(list.IndexOf(&c), 2);
	EXPECT_TRUE(list.RemoveItem(&a));
	EXPECT_EQ(list.FirstItem(), &b);
	// Adding a list to itself must double it once, b, c to b, c, b, c, even though it grows while
	// being read.
	EXPECT_TRUE(list.AddList(&list));
	EXPECT_EQ(list.CountItems(), 4);
	list.SortItems([](const void* x, const void* y) {
		// The comparator gets pointers to the list's slots, not the items, hence two dereferences
		// to reach the int. The values 2, 3, 2, 3 become 2, 2, 3, 3.
		return **static_cast<int* const*>(x) - **static_cast<int* const*>(y);
	});
	EXPECT_EQ(list.ItemAt(0), &b);
	EXPECT_EQ(list.LastItem(), &c);
	// A count beyond the end is cut to what is there: items 1 to 3 go and one stays.
	EXPECT_TRUE(list.RemoveItems(1, 100));
	EXPECT_EQ(list.CountItems(), 1);
}

TEST(LockerTest, ReentrantForItsOwnerOnly)
{
	BLocker locker("test");
	ASSERT_TRUE(locker.Lock());
	ASSERT_TRUE(locker.Lock());
	EXPECT_EQ(locker.CountLocks(), 2);
	EXPECT_TRUE(locker.IsLocked());
	// What this returns becomes the thread's exit status, so 1 for a wrong IsLocked cannot be
	// mistaken for the expected timeout.
	auto other = [](void* data) -> int32 {
		auto* l = static_cast<BLocker*>(data);
		// Another thread neither holds it nor can take it.
		if (l->IsLocked())
			return 1;
		l->Unlock();  // ignored: not the holder
		return l->LockWithTimeout(2000);
	};
	thread_id thread = spawn_thread(other, "other", B_NORMAL_PRIORITY, &locker);
	status_t result = B_OK;
	// No resume_thread is needed before this: waiting also starts a thread that is still suspended
	// after spawn_thread.
	wait_for_thread(thread, &result);
	EXPECT_EQ(result, B_TIMED_OUT);
	// The other thread's Unlock has not lowered the count, so it still takes two calls here to
	// match the two Locks.
	EXPECT_EQ(locker.CountLocks(), 2);
	locker.Unlock();
	locker.Unlock();
	EXPECT_FALSE(locker.IsLocked());
	{
		BAutolock hold(locker);
		EXPECT_TRUE(hold.IsLocked());
		EXPECT_TRUE(locker.IsLocked());
	}
	EXPECT_FALSE(locker.IsLocked());
}

TEST(StringTest, EditsStayInsideTheText)
{
	BString text("Hello, world");
	EXPECT_EQ(text.Length(), 12);
	text.ReplaceAll("o", "00");
	EXPECT_EQ(text, "Hell00, w00rld");
	text.ReplaceAll(",", ",,");	 // a replacement holding the pattern ends
	EXPECT_EQ(text, "Hell00,, w00rld");
	// The count is cut at the end of the text, so everything from offset 4 goes.
	text.Remove(4, 100);
	EXPECT_EQ(text, "Hell");
	// A negative offset and positions past the end leave the text alone instead of being moved to
	// the nearest valid place.
	text.Remove(-1, 2).Remove(10, 2).Insert("x", 99);
	EXPECT_EQ(text, "Hell");
	text.Truncate(2);
	EXPECT_EQ(text, "He");
	text << 42 << ' ' << "end";
	EXPECT_EQ(text, "He42 end");
	EXPECT_EQ(text.FindFirst("42"), 2);
	EXPECT_EQ(text.FindFirst("42", 50), -1);
	EXPECT_EQ(text.IFindFirst("END"), 5);
	EXPECT_EQ(text.ByteAt(100), '\0');
	BString part;
	// Copies from offset 2 of "He42 end". Only six bytes are left, so the 100 is cut to that.
	text.CopyInto(part, 2, 100);
	EXPECT_EQ(part, "42 end");
	BString bounded("abcdef", 3);
	EXPECT_EQ(bounded, "abc");
	BString none(nullptr);
	EXPECT_STREQ(none.String(), "");
	// The 16 leaves out the terminator, which is why snprintf may use 17. UnlockBuffer without a
	// length takes it from the terminator that snprintf wrote.
	char* buffer = none.LockBuffer(16);
	snprintf(buffer, 17, "%d items", 5);
	none.UnlockBuffer();
	EXPECT_EQ(none, "5 items");
	EXPECT_EQ(BString("  pad \n").Trim(), "pad");
	// The accented letter takes two bytes in UTF-8, so three bytes count as two characters.
	EXPECT_EQ(BString("h\xc3\xa9").CountChars(), 2);
}

TEST(ByteOrderTest, BigAndLittleEndianConversions)
{
	const uint8 big[4] = {0x12, 0x34, 0x56, 0x78};
	uint32 raw;
	// Copying the bytes fixes their order in memory on any host. A little-endian host sees
	// 0x78563412, which the big-endian macro swaps and the little-endian one leaves; on a
	// big-endian host it is the other way round.
	memcpy(&raw, big, 4);
	EXPECT_EQ(B_BENDIAN_TO_HOST_INT32(raw), 0x12345678u);
	EXPECT_EQ(B_LENDIAN_TO_HOST_INT32(raw), 0x78563412u);
	uint16 raw16;
	memcpy(&raw16, big, 2);
	EXPECT_EQ(B_BENDIAN_TO_HOST_INT16(raw16), 0x1234);
	// A round trip shows only that the two conversions undo each other; the checks on fixed bytes
	// above show the order itself.
	EXPECT_EQ(uint64(B_BENDIAN_TO_HOST_INT64(B_HOST_TO_BENDIAN_INT64(0x0102030405060708ull))),
		0x0102030405060708ull);
	float f = 1.5f;
	EXPECT_EQ(B_BENDIAN_TO_HOST_FLOAT(B_HOST_TO_BENDIAN_FLOAT(f)), 1.5f);
	// 1.0f is 3f 80 00 00 in big-endian order.
	const uint8 one[4] = {0x3f, 0x80, 0x00, 0x00};
	float stored;
	memcpy(&stored, one, 4);
	EXPECT_EQ(B_BENDIAN_TO_HOST_FLOAT(stored), 1.0f);
}

TEST(BigEndianReaderTest, ReadsFieldsAndFailsPastTheEnd)
{
	// One byte, then 0xfffe for -2, then four bytes of integer and four of float: eleven bytes,
	// which the four reads use up exactly.
	const uint8 data[] = {0x01, 0xff, 0xfe, 0x12, 0x34, 0x56, 0x78, 0x3f, 0x80, 0x00, 0x00};
	BigEndianReader reader(data, sizeof(data));
	uint8 u8;
	int16 i16;
	uint32 u32;
	float f;
	EXPECT_TRUE(reader.ReadUInt8(&u8));
	EXPECT_TRUE(reader.ReadInt16(&i16));
	EXPECT_TRUE(reader.ReadUInt32(&u32));
	EXPECT_TRUE(reader.ReadFloat(&f));
	EXPECT_EQ(u8, 1);
	EXPECT_EQ(i16, -2);
	EXPECT_EQ(u32, 0x12345678u);
	EXPECT_EQ(f, 1.0f);
	EXPECT_TRUE(reader.Ok());
	EXPECT_EQ(reader.Remaining(), 0u);
	// A known value shows that a failed read does not write to its output.
	u32 = 7;
	EXPECT_FALSE(reader.ReadUInt32(&u32));
	EXPECT_EQ(u32, 7u);
	EXPECT_FALSE(reader.Ok());

	// A short read fails even when some bytes are left, and sticks.
	BigEndianReader shortReader(data, 3);
	// Four bytes are wanted and three are there. The single byte read next would fit, but fails
	// because the reader stays failed.
	EXPECT_FALSE(shortReader.ReadUInt32(&u32));
	EXPECT_FALSE(shortReader.ReadUInt8(&u8));
	BigEndianReader skipper(data, sizeof(data));
	EXPECT_FALSE(skipper.Skip(SIZE_MAX));
	EXPECT_FALSE(BigEndianReader(data, 2).Seek(3));
}

TEST(MallocIOTest, ReadsWritesAndRefusesBadPositions)
{
	BMallocIO io;
	EXPECT_EQ(io.Write("abcdef", 6), 6);
	EXPECT_EQ(io.Position(), 6);
	// Writing past the end grows the buffer: one byte at 10 makes the size 11 and leaves a gap
	// from 6 to 9.
	EXPECT_EQ(io.WriteAt(10, "z", 1), 1);
	off_t size;
	io.GetSize(&size);
	EXPECT_EQ(size, 11);
	char buffer[16] = {};
	// From 4 to the end at 11 there are seven bytes: e, f, the four of the gap, and z at index 6.
	EXPECT_EQ(io.ReadAt(4, buffer, sizeof(buffer)), 7);
	EXPECT_EQ(buffer[0], 'e');
	EXPECT_EQ(buffer[6], 'z');
	// Reading past the end gives 0 bytes, as at the end of a file, while a negative position is an
	// error.
	EXPECT_EQ(io.ReadAt(50, buffer, 4), 0);
	EXPECT_LT(io.ReadAt(-1, buffer, 4), 0);
	EXPECT_LT(io.Seek(-20, SEEK_CUR), 0);
	// The end of this write, INT64_MAX - 2 + 3, does not fit in an off_t, so it must be refused
	// before any size is worked out from it.
	EXPECT_LT(io.WriteAt(INT64_MAX - 2, "abc", 3), 0);
	char exact[4];
	io.Seek(9, SEEK_SET);
	// Only two bytes follow position 9, and ReadExactly reports an error instead of a short count.
	EXPECT_EQ(io.ReadExactly(exact, 4), B_IO_ERROR);

	// Empty reads and writes of an empty buffer touch nothing (a fuzzed
	// empty input once passed a null buffer to memcpy here).
	BMallocIO empty;
	EXPECT_EQ(empty.Write("", 0), 0);
	// A write of nothing at 5 must not stretch the buffer to 5, so the size stays 0.
	EXPECT_EQ(empty.WriteAt(5, "", 0), 0);
	empty.GetSize(&size);
	EXPECT_EQ(size, 0);
	EXPECT_EQ(empty.ReadAt(0, buffer, 0), 0);
}

}  // namespace
