#include "order/CardScrambleKey.h"

#include <storage/File.h>
#include <storage/FindDirectory.h>
#include <storage/Path.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

const char* const kCardKeyFileName = "Zelk Card Key";

namespace {

// The file is three short lines.
const off_t kMaxKeyFileSize = 1024;

// The value after "name: " on the line that starts with it, or nothing.
const char* ValueOf(const char* text, const char* name)
{
	size_t length = strlen(name);
	for (const char* line = text; line != nullptr && *line != '\0';) {
		if (strncmp(line, name, length) == 0 && line[length] == ':') {
			const char* value = line + length + 1;
			while (*value == ' ')
				value++;
			return value;
		}
		line = strchr(line, '\n');
		if (line != nullptr)
			line++;
	}
	return nullptr;
}

// A small number leaves *number set to it; anything else leaves it alone.
void ReadNumber(const char* text, int32* number)
{
	if (text == nullptr)
		return;
	char* end = nullptr;
	long value = strtol(text, &end, 10);
	if (end != text && value >= -1000 && value <= 1000)
		*number = (int32)value;
}

}  // namespace

bool CardScrambleKey::IsUsable() const
{
	// Bounded first, so that the sum below cannot overflow.
	return multiplier >= 1 && multiplier <= 25 && period >= 1 && period <= 26 && base >= 'A'
		&& base + 9 * multiplier + (period - 1) <= 'Z';
}

CardScrambleKey ParseCardScrambleKey(const char* text)
{
	CardScrambleKey key;
	CardScrambleKey defaults;
	if (const char* base = ValueOf(text, "Base"); base != nullptr && *base > ' ')
		key.base = *base;
	ReadNumber(ValueOf(text, "Multiplier"), &key.multiplier);
	ReadNumber(ValueOf(text, "Period"), &key.period);
	return key.IsUsable() ? key : defaults;
}

CardScrambleKey ReadCardScrambleKey()
{
	BPath path;
	if (find_directory(B_APP_SETTINGS_DIRECTORY, &path) != B_OK
		|| path.Append(kCardKeyFileName) != B_OK)
		return CardScrambleKey();
	BFile file(path.Path(), B_READ_ONLY);
	off_t size = 0;
	if (file.InitCheck() != B_OK || file.GetSize(&size) != B_OK)
		return CardScrambleKey();
	char text[kMaxKeyFileSize + 1] = {0};
	ssize_t bytes = file.Read(text, (size_t)std::min(size, kMaxKeyFileSize));
	if (bytes <= 0)
		return CardScrambleKey();
	text[bytes] = '\0';
	return ParseCardScrambleKey(text);
}
