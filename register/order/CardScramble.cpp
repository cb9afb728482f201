/*
 * Builds the digit string of a card and its expiry, then shuffles it, substitutes through the key
 * and adds a check letter. ScrambleCardData() relies on the string having at most 26 characters,
 * as places are named 'a' to 'z'.
 */
#include "order/CardScramble.h"

#include "order/CardChecks.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

std::string CardDataDigits(const std::string& numberField, int32 month, int32 year)
{
	std::string digits = CardDigits(numberField).substr(0, kMaxCardNumberDigits);
	char expiry[32];
	snprintf(expiry, sizeof(expiry), "%.2ld%.2ld", (long)month, (long)(year % 100));
	return digits + expiry;
}

std::string ScrambleCardData(const std::string& digits, const CardScrambleKey& key)
{
	const size_t n = digits.size();
	// Where each character goes. The draw is rand()'s unseeded sequence,
	// which the order format has always used.
	std::vector<int> perm(n, -1);
	// A taken slot is drawn again; one is free as long as placed is below n.
	for (size_t placed = 0; placed < n; placed++) {
		size_t slot;
		do
			slot = (size_t)rand() % n;
		while (perm[slot] != -1);
		perm[slot] = (int)placed;
	}
	std::string moved(n, ' ');
	for (size_t i = 0; i < n; i++)
		moved[perm[i]] = digits[i];

	std::string result;
	result.reserve(2 * n + 1);
	for (size_t i = 0; i < n; i++) {
		char c = moved[i];
		// With the default key, digit 4 at place 9 gives 'A' + 8 + 2, which is 'K'.
		if (c >= '0' && c <= '9')
			c = (char)(key.base + key.multiplier * (c - '0') + (int32)(i % key.period));
		result += (char)('a' + perm[i]);
		result += c;
	}
	// Odd places weigh double, and the remainder keeps the check letter within 'a' to 'z'.
	unsigned sum = 0;
	for (size_t i = 0; i < result.size(); i++)
		sum += (unsigned char)result[i] * (i % 2 == 1 ? 2 : 1);
	result += (char)('z' - sum % 26);
	return result;
}
