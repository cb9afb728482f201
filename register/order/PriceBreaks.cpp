#include "order/PriceBreaks.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

namespace {

// A decimal integer as "%ld" reads one: blanks, an optional sign, digits.
// Values beyond 32 bits are clamped rather than wrapped.
bool ReadNumber(const char*& p, const char* end, int32& value)
{
	while (p < end && isspace((unsigned char)*p))
		p++;
	bool negative = false;
	if (p < end && (*p == '-' || *p == '+'))
		negative = *p++ == '-';
	if (p == end || !isdigit((unsigned char)*p))
		return false;
	int64 number = 0;
	const int64 limit = std::numeric_limits<int32>::max();
	// Holding the running value at 2147483648 keeps a long row of digits from overflowing 64 bits.
	// That is one above the largest int32, so the smallest negative value can still be reached.
	for (; p < end && isdigit((unsigned char)*p); p++)
		number = std::min(number * 10 + (*p - '0'), limit + 1);
	number = negative ? -number : number;
	value = (int32)std::clamp<int64>(number, -limit - 1, limit);
	return true;
}

bool ReadLiteral(const char*& p, const char* end, char literal)
{
	if (p == end || *p != literal)
		return false;
	p++;
	return true;
}

bool ReadBreak(const char* p, const char* end, PriceBreak& item)
{
	// The parts are read strictly in order and the first failure ends it, perhaps with item half
	// filled; the caller discards it then. Text after the third number is not examined.
	return ReadNumber(p, end, item.first) && ReadLiteral(p, end, '-')
		&& ReadNumber(p, end, item.last) && ReadLiteral(p, end, '/')
		&& ReadNumber(p, end, item.price);
}

}  // namespace

bool LooksLikePriceBreaks(const char* text)
{
	return strpbrk(text, "-/,") != nullptr;
}

std::optional<PriceBreakList> ParsePriceBreaks(const char* text)
{
	if (!LooksLikePriceBreaks(text))
		return std::nullopt;

	PriceBreakList breaks;
	const char* token = text;
	const char* textEnd = text + strlen(text);
	while (true) {
		const char* comma = strchr(token, ',');
		const char* tokenEnd = comma != nullptr ? comma : textEnd;
		PriceBreak item;
		// "1-4/20,5-9/15,x" gives two breaks. A first token that fails gives an empty list, which
		// is distinct from nullopt.
		if (!ReadBreak(token, tokenEnd, item))
			break;
		breaks.push_back(item);
		if (comma == nullptr)
			break;
		token = comma + 1;
	}
	return breaks;
}

int32 BreakPrice(const PriceBreakList& breaks, int32 quantity)
{
	// The first match wins where ranges overlap. With 1-4/20 and 5-9/15, quantity 3 costs 20 each
	// and 12 falls through to the last price, 15.
	for (const PriceBreak& item : breaks) {
		if (item.first <= quantity && quantity <= item.last)
			return item.price;
	}
	return breaks.empty() ? 0 : breaks.back().price;
}

std::string PriceBreakHint(const PriceBreakList& breaks)
{
	std::string hint = "(Click arrows to see price breaks at quantity ";
	for (size_t i = 0; i + 1 < breaks.size(); i++)
		hint += std::to_string(breaks[i].first) + ", ";
	if (!breaks.empty())
		hint += "and " + std::to_string(breaks.back().first);
	return hint + ".)";
}
