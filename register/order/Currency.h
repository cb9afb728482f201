#pragma once

#include <support/SupportDefs.h>

#include <string>
#include <vector>

// One entry of the cash currency table: how many units make a US dollar, and
// the two note sizes an amount is rounded up to.
struct Currency {
	std::string country;
	std::string english;
	float rate = 1.0f;
	int32 unit1 = 1;
	int32 unit2 = 1;
	std::string code;
};

typedef std::vector<Currency> CurrencyList;

// Reads the table as the resources hold it: comma-separated entries like
// "Belgie/Belgique;Belgium-(40.0 1 1)-BEF". The first entry that cannot be
// read ends the table.
CurrencyList ParseCurrencyTable(const std::string& text);

// The menu label: the country and the rate, "USA (1.00)".
std::string CurrencyLabel(const Currency& currency);
