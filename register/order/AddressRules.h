#pragma once

#include <string>
#include <vector>

// The non-empty lines of a multi-line field, in order: the e-mail addresses
// and postal lines as the order and the buyer settings take them.
std::vector<std::string> NonEmptyLines(const std::string& text);

// The pieces of the e-mail field that are checked one by one: the field split
// at newlines and tabs, empty pieces left out.
std::vector<std::string> EMailAddresses(const std::string& text);

// An address looks right when it holds an at sign and no blank, a "." between
// two non-empty parts, and ends in a part of two or three characters.
bool LooksLikeEMailAddress(const std::string& address);

// The first line of the e-mail field: the sender of a mailed order.
std::string FirstLine(const std::string& text);
