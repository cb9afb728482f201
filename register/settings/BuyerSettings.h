#pragma once

#include <support/SupportDefs.h>

#include <optional>
#include <string>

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

// The file in the order tool's settings folder, its owner's alone: written whole
// (*path tells which file), read back bounded. Nothing is read when there is
// no file, or when what is there is refused (not a regular file, too large):
// then *problem says so.
status_t WriteBuyerSettingsFile(const std::string& text, std::string* path);
std::optional<BuyerDetails> ReadBuyerSettingsFile(std::string* problem);

// "The buyer's details <what>: '<path>' <what is wrong with it>."
std::string BuyerSettingsProblem(const char* what, const std::string& path, status_t status);
