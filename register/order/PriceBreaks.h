#pragma once

#include <support/SupportDefs.h>

#include <optional>
#include <string>
#include <vector>

// One quantity range of a product sold by price breaks: every licence of an
// order whose quantity lies in [first, last] costs price US dollars.
struct PriceBreak {
	int32 first;
	int32 last;
	int32 price;
};

typedef std::vector<PriceBreak> PriceBreakList;

// True when the text holds any of the characters that mark a price-break list.
bool LooksLikePriceBreaks(const char* text);

// Reads "first-last/price" tokens separated by commas, up to the first token
// that does not give three numbers. Nothing when the text is no price-break list.
std::optional<PriceBreakList> ParsePriceBreaks(const char* text);

// The price of the first break holding the quantity, else that of the last
// break; 0 for an empty list.
int32 BreakPrice(const PriceBreakList& breaks, int32 quantity);

// The hint under the quantity of a product sold by price breaks.
std::string PriceBreakHint(const PriceBreakList& breaks);
