#include "order/Currency.h"

#include <algorithm>
#include <cstdio>

namespace {

// Codes are three letters; a few more are read so that a longer one is
// kept whole rather than overflowing.
const int kCodeLength = 15;

std::vector<std::string> Split(const std::string& text, char separator)
{
	std::vector<std::string> pieces;
	size_t start = 0;
	while (true) {
		size_t end = text.find(separator, start);
		pieces.push_back(text.substr(start, end == std::string::npos ? end : end - start));
		if (end == std::string::npos)
			return pieces;
		start = end + 1;
	}
}

bool ParseEntry(const std::string& piece, Currency* currency)
{
	size_t semicolon = piece.find(';');
	if (semicolon == std::string::npos)
		return false;
	size_t bracket = piece.find('(', semicolon);
	if (bracket == std::string::npos)
		return false;
	currency->country = piece.substr(0, semicolon);
	// The English name ends with the blank that stood for the hyphen.
	size_t englishLength = bracket - semicolon - 1;
	currency->english = piece.substr(semicolon + 1, englishLength > 0 ? englishLength - 1 : 0);
	char code[kCodeLength + 1] = {0};
	float rate = 0;
	int unit1 = 0;
	int unit2 = 0;
	if (sscanf(piece.c_str() + bracket + 1, "%f %d %d) %15s", &rate, &unit1, &unit2, code) != 4)
		return false;
	// Amounts are rounded up to a multiple of a unit, so a unit below one
	// would never be reached.
	currency->rate = rate;
	currency->unit1 = std::max(unit1, 1);
	currency->unit2 = std::max(unit2, 1);
	currency->code = code;
	return true;
}

}  // namespace

CurrencyList ParseCurrencyTable(const std::string& text)
{
	std::string blanked = text;
	std::replace(blanked.begin(), blanked.end(), '-', ' ');
	CurrencyList table;
	for (const std::string& piece : Split(blanked, ',')) {
		Currency currency;
		if (!ParseEntry(piece, &currency))
			break;
		table.push_back(currency);
	}
	return table;
}

std::string CurrencyLabel(const Currency& currency)
{
	char rate[64];
	snprintf(rate, sizeof(rate), " (%.2f)", currency.rate);
	return currency.country + rate;
}
