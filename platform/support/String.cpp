/*
 * Wraps a std::string with an interface that counts in int32 bytes and tolerates null text.
 * Positions are checked before they reach the std::string, whose own calls would throw or
 * misbehave, so out-of-range edits change nothing and failed searches return -1. Editing methods
 * return the object itself so that calls can be chained. Most operators and the Remove and Prepend
 * variants are thin layers over SetTo, Append, Insert and the Replace methods.
 */
#include <support/String.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

// Length of text, reading at most maxLength bytes.
size_t bounded_length(const char* text, int32 maxLength)
{
	if (text == nullptr || maxLength <= 0)
		return 0;
	// The search stops at the limit, so text needs no terminator if it has at least maxLength
	// bytes.
	const void* end = memchr(text, '\0', size_t(maxLength));
	return end != nullptr ? size_t(static_cast<const char*>(end) - text) : size_t(maxLength);
}

}  // namespace

BString::BString() = default;
BString::BString(const char* text) { SetTo(text); }
BString::BString(const char* text, int32 maxLength) { SetTo(text, maxLength); }
BString::BString(const BString& other) = default;
BString::BString(BString&& other) noexcept = default;
BString::~BString() = default;

const char* BString::String() const { return fText.c_str(); }
// This counts bytes, not characters; CountChars gives the latter.
int32 BString::Length() const { return int32(fText.size()); }
bool BString::IsEmpty() const { return fText.empty(); }

int32 BString::CountChars() const
{
	int32 count = 0;
	for (unsigned char c : fText) {
		// UTF-8 continuation bytes have the form 10xxxxxx and are skipped. The two bytes C3 A9
		// count as one character: C3 masks to C0 and is counted, A9 masks to 80 and is not.
		if ((c & 0xC0) != 0x80)
			count++;
	}
	return count;
}

BString& BString::operator=(const BString& other) = default;
BString& BString::operator=(BString&& other) noexcept = default;
BString& BString::operator=(const char* text) { return SetTo(text); }
BString& BString::operator=(char c) { return SetTo(c, 1); }

BString& BString::SetTo(const char* text)
{
	fText.assign(text != nullptr ? text : "");
	return *this;
}

BString& BString::SetTo(const char* text, int32 maxLength)
{
	// For null text the bounded length is 0, so nothing is read beyond the empty literal.
	fText.assign(text != nullptr ? text : "", bounded_length(text, maxLength));
	return *this;
}

BString& BString::SetTo(char c, int32 count)
{
	// A negative count is raised to 0 first; cast directly to size_t it would be enormous.
	fText.assign(size_t(std::max<int32>(count, 0)), c);
	return *this;
}

BString& BString::Adopt(BString& from)
{
	fText = std::move(from.fText);
	// A moved-from std::string has unspecified contents, so it is emptied explicitly.
	from.fText.clear();
	return *this;
}

BString& BString::operator+=(const BString& text) { return Append(text); }
BString& BString::operator+=(const char* text) { return Append(text); }
BString& BString::operator+=(char c) { return Append(c, 1); }
BString& BString::Append(const BString& text)
{
	fText += text.fText;
	return *this;
}

BString& BString::Append(const char* text)
{
	if (text != nullptr)
		fText += text;
	return *this;
}

BString& BString::Append(const char* text, int32 length)
{
	if (text != nullptr)
		fText.append(text, bounded_length(text, length));
	return *this;
}

BString& BString::Append(char c, int32 count)
{
	fText.append(size_t(std::max<int32>(count, 0)), c);
	return *this;
}

BString& BString::Prepend(const char* text) { return Insert(text, 0); }
BString& BString::Prepend(const BString& text) { return Insert(text.String(), 0); }

BString& BString::Insert(const char* text, int32 position)
{
	// A position equal to Length() is valid and appends.
	if (text != nullptr && position >= 0 && position <= Length())
		fText.insert(size_t(position), text);
	return *this;
}

BString& BString::Insert(char c, int32 count, int32 position)
{
	if (count > 0 && position >= 0 && position <= Length())
		fText.insert(size_t(position), size_t(count), c);
	return *this;
}

BString& BString::Truncate(int32 newLength, bool)
{
	// This only shortens; a larger newLength does not pad the string.
	if (newLength >= 0 && newLength < Length())
		fText.resize(size_t(newLength));
	return *this;
}

BString& BString::Remove(int32 from, int32 length)
{
	// erase stops at the end by itself, so Remove(3, 10) on "hello" leaves "hel".
	if (from >= 0 && from < Length() && length > 0)
		fText.erase(size_t(from), size_t(length));
	return *this;
}

BString& BString::RemoveFirst(const char* text) { return ReplaceFirst(text, ""); }
BString& BString::RemoveAll(const char* text) { return ReplaceAll(text, ""); }

BString& BString::ReplaceFirst(const char* old, const char* with)
{
	// An empty pattern would match at once and insert text instead of replacing any.
	if (old == nullptr || *old == '\0')
		return *this;
	size_t at = fText.find(old);
	if (at != std::string::npos)
		fText.replace(at, strlen(old), with != nullptr ? with : "");
	return *this;
}

BString& BString::ReplaceAll(const char* old, const char* with, int32 fromOffset)
{
	if (old == nullptr || *old == '\0' || fromOffset < 0)
		return *this;
	// The copy stays intact while fText changes, even if with points into this string.
	std::string replacement = with != nullptr ? with : "";
	size_t oldLength = strlen(old);
	// The search resumes after the inserted text, so a replacement that contains the pattern
	// cannot loop forever. Replacing "a" with "aa" in "aba" gives "aaba", resumes at 2, finds the
	// "a" at 3 and ends with "aabaa".
	for (size_t at = fText.find(old, size_t(fromOffset)); at != std::string::npos;
		 at = fText.find(old, at + replacement.size())) {
		fText.replace(at, oldLength, replacement);
	}
	return *this;
}

BString& BString::ReplaceAll(char old, char with, int32 fromOffset)
{
	if (fromOffset >= 0 && fromOffset < Length())
		std::replace(fText.begin() + fromOffset, fText.end(), old, with);
	return *this;
}

BString& BString::MoveInto(BString& into, int32 from, int32 length)
{
	// The copy has to come first, because Remove erases the same range.
	CopyInto(into, from, length);
	return Remove(from, length);
}

BString& BString::CopyInto(BString& into, int32 from, int32 length) const
{
	// substr throws when from lies past the end, so a bad range yields an empty result instead. A
	// length that runs over the end is clipped.
	if (from < 0 || from > Length() || length < 0)
		into.fText.clear();
	else
		into.fText = fText.substr(size_t(from), size_t(length));
	return into;
}

void BString::CopyInto(char* into, int32 from, int32 length) const
{
	if (into == nullptr || from < 0 || from > Length() || length < 0)
		return;
	// Only the bytes that exist are copied: from 3 with length 10 in "hello" copies 2. No
	// terminator is added, so the caller must place one if it needs a C string.
	size_t count = std::min<size_t>(size_t(length), fText.size() - size_t(from));
	memcpy(into, fText.data() + from, count);
}

int32 BString::FindFirst(const char* text, int32 fromOffset) const
{
	if (text == nullptr || fromOffset < 0 || fromOffset > Length())
		return -1;
	// An empty pattern is found at fromOffset itself, even at the very end.
	size_t at = fText.find(text, size_t(fromOffset));
	return at == std::string::npos ? -1 : int32(at);
}

int32 BString::FindFirst(char c, int32 fromOffset) const
{
	if (fromOffset < 0 || fromOffset > Length())
		return -1;
	size_t at = fText.find(c, size_t(fromOffset));
	return at == std::string::npos ? -1 : int32(at);
}

int32 BString::FindLast(const char* text) const
{
	if (text == nullptr)
		return -1;
	// The result is where the last match starts, not where it ends.
	size_t at = fText.rfind(text);
	return at == std::string::npos ? -1 : int32(at);
}

int32 BString::FindLast(char c) const
{
	size_t at = fText.rfind(c);
	return at == std::string::npos ? -1 : int32(at);
}

int32 BString::IFindFirst(const char* text, int32 fromOffset) const
{
	if (text == nullptr)
		return -1;
	// Both sides are lowered in copies, leaving this string unchanged. Lowering works byte for
	// byte, so an offset in the copy is also valid here.
	BString lower(*this);
	BString pattern(text);
	return lower.ToLower().FindFirst(pattern.ToLower().String(), fromOffset);
}

int BString::Compare(const char* text) const { return strcmp(String(), text != nullptr ? text : ""); }

int BString::Compare(const char* text, int32 length) const
{
	// Comparing no bytes counts as equal, and a negative length is treated the same way.
	return length <= 0 ? 0 : strncmp(String(), text != nullptr ? text : "", size_t(length));
}

int BString::ICompare(const char* text) const { return strcasecmp(String(), text != nullptr ? text : ""); }
// Comparisons with a C string stop at the first zero byte, while those between two BStrings cover
// the full length.
bool BString::operator==(const char* text) const { return Compare(text) == 0; }
bool BString::operator!=(const char* text) const { return Compare(text) != 0; }
bool BString::operator==(const BString& other) const { return fText == other.fText; }
bool BString::operator!=(const BString& other) const { return fText != other.fText; }
bool BString::operator<(const BString& other) const { return fText < other.fText; }

BString& BString::ToLower()
{
	for (char& c : fText)
		c = char(tolower(static_cast<unsigned char>(c)));
	return *this;
}

BString& BString::ToUpper()
{
	for (char& c : fText)
		c = char(toupper(static_cast<unsigned char>(c)));
	return *this;
}

BString& BString::Capitalize()
{
	// The rest of the string is lowered too: "hELLO" becomes "Hello".
	ToLower();
	if (!fText.empty())
		fText[0] = char(toupper(static_cast<unsigned char>(fText[0])));
	return *this;
}

BString& BString::Trim()
{
	auto space = [](unsigned char c) { return isspace(c) != 0; };
	auto first = std::find_if_not(fText.begin(), fText.end(), space);
	// base() turns the reverse iterator into the position just after the last non-space. For "  a
	// " the range is 2 to 3. For a blank string first is the end and last the beginning, so the
	// test below yields an empty string.
	auto last = std::find_if_not(fText.rbegin(), fText.rend(), space).base();
	fText = first < last ? std::string(first, last) : std::string();
	return *this;
}

char BString::operator[](int32 index) const { return ByteAt(index); }

char BString::ByteAt(int32 index) const
{
	return index >= 0 && index < Length() ? fText[size_t(index)] : '\0';
}

char* BString::LockBuffer(int32 maxLength)
{
	// The string really grows, so Length() includes the zero padding until UnlockBuffer sets the
	// final size. A buffer that is already longer is not cut. The pointer becomes invalid once
	// another call reallocates the text.
	if (maxLength > Length())
		fText.resize(size_t(maxLength), '\0');
	return fText.data();
}

BString& BString::UnlockBuffer(int32 length)
{
	// A negative or too large length means the text ends at its first zero byte. After
	// LockBuffer(64) and writing "abc", UnlockBuffer(-1) leaves a length of 3.
	if (length < 0 || length > Length())
		length = int32(strnlen(fText.c_str(), fText.size()));
	fText.resize(size_t(length));
	return *this;
}

BString& BString::operator<<(const char* text) { return Append(text); }
BString& BString::operator<<(const BString& text) { return Append(text); }
BString& BString::operator<<(char c) { return Append(c, 1); }
BString& BString::operator<<(int value) { return Append(std::to_string(value).c_str()); }
BString& BString::operator<<(unsigned int value) { return Append(std::to_string(value).c_str()); }
BString& BString::operator<<(long value) { return Append(std::to_string(value).c_str()); }
BString& BString::operator<<(unsigned long value) { return Append(std::to_string(value).c_str()); }
BString& BString::operator<<(long long value) { return Append(std::to_string(value).c_str()); }
BString& BString::operator<<(unsigned long long value) { return Append(std::to_string(value).c_str()); }
BString& BString::operator<<(float value) { return *this << double(value); }

BString& BString::operator<<(double value)
{
	char text[64];
	// Two decimals are always written, so 3.14159 is appended as 3.14 and 2 as 2.00.
	snprintf(text, sizeof(text), "%.2f", value);
	return Append(text);
}

// These let the C string stand on the left and turn the comparison round to the member operators.
bool operator==(const char* text, const BString& string) { return string == text; }
bool operator!=(const char* text, const BString& string) { return string != text; }
