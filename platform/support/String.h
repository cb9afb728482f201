/*
 * Declares an editable byte string kept in a single std::string, with int32 lengths and offsets at
 * its interface. Editing calls return a BString reference so that they can be chained, and the
 * streaming operators accept text and numbers alike. For C functions that fill a buffer,
 * LockBuffer hands out the storage and UnlockBuffer has to follow before the object is used as a
 * string again.
 */
#ifndef PLATFORM_SUPPORT_STRING_H
#define PLATFORM_SUPPORT_STRING_H

// A byte string that owns its text; String() is always terminated.
// Offsets and lengths out of range are clamped, never followed.

#include <support/SupportDefs.h>

#include <string>

class BString {
public:
	BString();
	// Not explicit, so a C string converts wherever a BString is expected.
	BString(const char* text);
	BString(const char* text, int32 maxLength);
	BString(const BString& other);
	// Being noexcept lets a std::vector of these move its elements when it grows, where it would
	// otherwise copy them.
	BString(BString&& other) noexcept;
	~BString();

	const char* String() const;
	int32 Length() const;
	// Differs from Length() once text leaves ASCII: "é" is one character but two bytes.
	int32 CountChars() const;  // UTF-8 characters
	bool IsEmpty() const;

	BString& operator=(const BString& other);
	BString& operator=(BString&& other) noexcept;
	BString& operator=(const char* text);
	BString& operator=(char c);
	BString& SetTo(const char* text);
	BString& SetTo(const char* text, int32 maxLength);
	BString& SetTo(char c, int32 count);
	BString& Adopt(BString& from);

	BString& operator+=(const BString& text);
	BString& operator+=(const char* text);
	BString& operator+=(char c);
	BString& Append(const BString& text);
	BString& Append(const char* text);
	BString& Append(const char* text, int32 length);
	BString& Append(char c, int32 count);
	BString& Prepend(const char* text);
	BString& Prepend(const BString& text);
	BString& Insert(const char* text, int32 position);
	BString& Insert(char c, int32 count, int32 position);

	BString& Truncate(int32 newLength, bool lazy = true);
	BString& Remove(int32 from, int32 length);
	BString& RemoveFirst(const char* text);
	BString& RemoveAll(const char* text);
	BString& ReplaceFirst(const char* old, const char* with);
	BString& ReplaceAll(const char* old, const char* with, int32 fromOffset = 0);
	BString& ReplaceAll(char old, char with, int32 fromOffset = 0);
	BString& MoveInto(BString& into, int32 from, int32 length);
	BString& CopyInto(BString& into, int32 from, int32 length) const;
	// No size is passed for into, so the caller must make sure it has room for what is copied.
	void CopyInto(char* into, int32 from, int32 length) const;

	int32 FindFirst(const char* text, int32 fromOffset = 0) const;
	int32 FindFirst(char c, int32 fromOffset = 0) const;
	int32 FindLast(const char* text) const;
	int32 FindLast(char c) const;
	int32 IFindFirst(const char* text, int32 fromOffset = 0) const;

	int Compare(const char* text) const;
	int Compare(const char* text, int32 length) const;
	int ICompare(const char* text) const;
	bool operator==(const char* text) const;
	bool operator!=(const char* text) const;
	bool operator==(const BString& other) const;
	bool operator!=(const BString& other) const;
	bool operator<(const BString& other) const;

	BString& ToLower();
	BString& ToUpper();
	BString& Capitalize();
	BString& Trim();

	// Gives the byte by value, so text cannot be changed through an index; use LockBuffer or the
	// editing calls to write.
	char operator[](int32 index) const;
	char ByteAt(int32 index) const;

	// Direct access for C functions: the buffer holds at least maxLength bytes
	// plus a terminator until UnlockBuffer, which takes the length up to the
	// first NUL when given -1.
	char* LockBuffer(int32 maxLength);
	BString& UnlockBuffer(int32 length = -1);

	BString& operator<<(const char* text);
	BString& operator<<(const BString& text);
	BString& operator<<(char c);
	BString& operator<<(int value);
	BString& operator<<(unsigned int value);
	BString& operator<<(long value);
	BString& operator<<(unsigned long value);
	BString& operator<<(long long value);
	BString& operator<<(unsigned long long value);
	BString& operator<<(float value);
	BString& operator<<(double value);

private:
	std::string fText;
};

// Lets a C string stand on the left, since a member operator does not convert its left operand.
bool operator==(const char* text, const BString& string);
bool operator!=(const char* text, const BString& string);

#endif
