#include "settings/BuyerSettings.h"

#include "order/AddressRules.h"

#include <storage/FindDirectory.h>
#include <storage/Path.h>
#include <storage/ReadFile.h>
#include <storage/ReplaceFile.h>

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <vector>

const char* const kBuyerSettingsName = "Zelk Settings";

namespace {

// Settings files are a few lines; anything beyond this is not ours.
const size_t kMaxSettingsSize = 64 * 1024;

// Lines are taken up to 255 characters; whatever an overlong line holds
// beyond that is dropped rather than read as the next line.
const size_t kMaxLineLength = 255;

class LineReader {
public:
	explicit LineReader(const std::string& content)
		: fContent(content)
	{}

	bool Next(std::string& line)
	{
		if (fPosition >= fContent.size())
			return false;
		size_t end = fContent.find('\n', fPosition);
		if (end == std::string::npos)
			end = fContent.size();
		line = fContent.substr(fPosition, std::min(end - fPosition, kMaxLineLength));
		fPosition = end + 1;
		return true;
	}

private:
	const std::string& fContent;
	size_t fPosition = 0;
};

bool StartsWith(const std::string& line, const char* key)
{
	return line.compare(0, strlen(key), key) == 0;
}

// The value after "Key: "; empty when the line is too short to have one.
std::string ValueAfter(const std::string& line, const char* key)
{
	size_t start = strlen(key) + 2;
	return start < line.size() ? line.substr(start) : std::string();
}

int CountAfter(const std::string& line, const char* key)
{
	return std::max(0, atoi(ValueAfter(line, key).c_str()));
}

// Reads up to count lines and joins the values of those that begin with the
// key, each ended by a newline.
std::string ReadBlock(LineReader& reader, int count, const char* key)
{
	std::string text;
	std::string line;
	for (int i = 0; i < count && reader.Next(line); i++) {
		if (StartsWith(line, key))
			text += ValueAfter(line, key) + "\n";
	}
	return text;
}

// A value stays on its own line whatever the field held: a line break in
// it would end the line early and make the rest look like the next key.
std::string OneLine(std::string value)
{
	for (char& c : value) {
		if (c == '\n' || c == '\r')
			c = ' ';
	}
	return value;
}

void AppendBlock(std::string& text, const char* countKey, const char* key,
	const std::vector<std::string>& lines)
{
	if (lines.empty())
		return;
	text += std::string(countKey) + ": " + std::to_string(lines.size()) + "\n";
	for (const std::string& line : lines)
		text += std::string(key) + ": " + OneLine(line) + "\n";
}

// Lines that begin with neither block's key are passed over: a file whose
// name went over several lines still gives its addresses back.
bool NextBlockLine(LineReader& reader, std::string& line)
{
	while (reader.Next(line)) {
		if (StartsWith(line, "EmailCount") || StartsWith(line, "AddrCount"))
			return true;
	}
	return false;
}

}  // namespace

std::string FormatBuyerSettings(const std::string& ownerName,
	const std::string& eMailText, const std::string& postalText)
{
	std::string text = "Name: " + OneLine(ownerName) + "\n";
	AppendBlock(text, "EmailCount", "Email", NonEmptyLines(eMailText));
	AppendBlock(text, "AddrCount", "Addr", NonEmptyLines(postalText));
	return text;
}

BuyerDetails ParseBuyerSettings(const std::string& content)
{
	BuyerDetails details;
	LineReader reader(content);
	std::string line;
	if (!reader.Next(line))
		return details;
	if (StartsWith(line, "Name"))
		details.ownerName = ValueAfter(line, "Name");

	bool held = NextBlockLine(reader, line);
	if (held && StartsWith(line, "EmailCount")) {
		details.eMailText = ReadBlock(reader, CountAfter(line, "EmailCount"), "Email");
		held = false;
	}
	if (!held && !NextBlockLine(reader, line))
		return details;
	if (StartsWith(line, "AddrCount"))
		details.postalText = ReadBlock(reader, CountAfter(line, "AddrCount"), "Addr");
	return details;
}

namespace {

// A file an older version left readable by all is the buyer's alone from
// now on.
void TightenPermissions(const char* path)
{
	struct stat info;
	if (stat(path, &info) == 0 && (info.st_mode & 077) != 0)
		chmod(path, info.st_mode & 07700);
}

bool SettingsPath(BPath& path)
{
	return find_directory(B_APP_SETTINGS_DIRECTORY, &path, true) == B_OK
		&& path.Append(kBuyerSettingsName) == B_OK;
}

}  // namespace

status_t WriteBuyerSettingsFile(const std::string& text, std::string* path)
{
	BPath settings;
	if (!SettingsPath(settings))
		return B_ENTRY_NOT_FOUND;
	*path = settings.Path();
	// Written whole beside the old file: a crash or a full disk meanwhile
	// keeps the buyer's details that were there. They are the buyer's name
	// and addresses: for the buyer's eyes alone.
	return replace_private_file(settings.Path(), text.data(), text.size());
}

std::optional<BuyerDetails> ReadBuyerSettingsFile(std::string* problem)
{
	BPath path;
	if (!SettingsPath(path))
		return std::nullopt;
	std::string content;
	status_t status = read_file(path.Path(), kMaxSettingsSize, &content);
	if (status != B_OK) {
		if (status != B_ENTRY_NOT_FOUND)
			*problem = BuyerSettingsProblem("could not be read", path.Path(), status);
		return std::nullopt;
	}
	TightenPermissions(path.Path());
	return ParseBuyerSettings(content);
}

std::string BuyerSettingsProblem(const char* what, const std::string& path, status_t status)
{
	return "The buyer's details " + std::string(what) + ": '" + path + "' "
		+ file_problem(status) + ".";
}
