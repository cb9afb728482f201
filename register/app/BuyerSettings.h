#pragma once

#include <optional>
#include <string>

class ZelkWindow;

// The file's name in the order tool's settings folder.
extern const char* const kBuyerSettingsName;

// The buyer's details kept between runs in "Zelk Settings": a name line, then
// optionally a counted block of e-mail addresses and one of postal lines.
struct BuyerDetails {
	std::optional<std::string> ownerName;
	std::optional<std::string> eMailText;
	std::optional<std::string> postalText;
};

// The file's text for these field contents; empty lines of the two
// multi-line fields are left out.
std::string FormatBuyerSettings(const std::string& ownerName,
	const std::string& eMailText, const std::string& postalText);

// What a settings text restores. A block that is missing leaves its field
// unset; a count larger than the lines that follow reads only those lines.
BuyerDetails ParseBuyerSettings(const std::string& content);

// The file in the order tool's settings folder: written whole (false when it cannot
// be), read back bounded; nothing when there is no file to read.
bool WriteBuyerSettingsFile(const std::string& text);
std::optional<BuyerDetails> ReadBuyerSettingsFile();

// Writes the window's owner, e-mail and postal fields; a failure to write is
// not reported, as there is nothing the buyer could do about it at quit.
void WriteSettings(ZelkWindow* window);

// Fills the window's fields from the file; false when it cannot be read.
bool ReadSettings(ZelkWindow* window);
