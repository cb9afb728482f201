#include "order/AddressRules.h"

namespace {

std::vector<std::string> NonEmptyPieces(const std::string& text, const char* separators)
{
	std::vector<std::string> pieces;
	size_t start = 0;
	while (start <= text.size()) {
		size_t end = text.find_first_of(separators, start);
		if (end == std::string::npos)
			end = text.size();
		// Skips empty pieces: "a\n\nb" gives "a" and "b".
		if (end > start)
			pieces.push_back(text.substr(start, end - start));
		start = end + 1;
	}
	return pieces;
}

bool HasDotBetweenParts(const std::string& address)
{
	for (size_t dot = address.find('.'); dot != std::string::npos;
		 dot = address.find('.', dot + 1)) {
		if (dot > 0 && dot + 1 < address.size() && address[dot - 1] != '.'
			&& address[dot + 1] != '.')
			return true;
	}
	return false;
}

}  // namespace

std::vector<std::string> NonEmptyLines(const std::string& text)
{
	return NonEmptyPieces(text, "\n");
}

std::vector<std::string> EMailAddresses(const std::string& text)
{
	return NonEmptyPieces(text, "\n\t");
}

bool LooksLikeEMailAddress(const std::string& address)
{
	if (address.find('@') == std::string::npos || address.find(' ') != std::string::npos)
		return false;
	if (!HasDotBetweenParts(address))
		return false;
	size_t lastPart = address.size() - address.rfind('.') - 1;
	return lastPart == 2 || lastPart == 3;
}

std::string FirstLine(const std::string& text)
{
	// Without a line break, find() returns npos and the whole text is taken.
	return text.substr(0, text.find('\n'));
}
