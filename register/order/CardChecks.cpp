/*
 * Judges typed payment fields without changing them or reporting anything itself: the results are
 * plain answers, and the message constants are there for the page that asks. A card number is
 * first stripped to its digits, then held against the chosen method's length and prefix and, for
 * the methods that use it, the Luhn sum. Expiry dates are judged against a given time, and a
 * second overload supplies the current one.
 */
#include "order/CardChecks.h"

#include "order/PaymentMethods.h"

#include <cctype>

const char* const kCardNamePlaceholder = "(Card holder's name on card)";
const char* const kCardNumberPlaceholder = "1234 5678 9012 3456";
const char* const kTokenPlaceholder = "(Your First Virtual token)";

const char* const kBadCardNameMessage
	= "The name you have entered is either empty, or it is the default name provided "
	  "with this registration program. Please edit the name to match the one on your "
	  "credit card.";
const char* const kBadCardNumberMessage
	= "That looks like an invalid credit card number. Please click Stop and check the "
	  "number again. If you're sure it is alright, click Continue.";
const char* const kBadExpiryMessage
	= "You have entered an invalid expiration date. It should look like MM/YY, for "
	  "example, 12/96. Also, be sure the card has not expired.";
const char* const kExpiresSoonMessage
	= "Your credit card looks like it will expire soon. You may want to choose a "
	  "different card. Click OK to go to the next page, or Stop to change your entry.";
const char* const kBadTokenMessage
	= "The token you have entered is either empty, invalid, or it is the default name "
	  "provided with this registration program. Please type in your First Virtual token.";

bool CardNameValid(const std::string& name)
{
	return !name.empty() && name != kCardNamePlaceholder;
}

std::string CardDigits(const std::string& text)
{
	std::string digits;
	for (char c : text) {
		if (c >= '0' && c <= '9')
			digits += c;
	}
	return digits;
}

// Expects digits only, as CardDigits() returns them. An empty string sums to 0 and passes, so
// CardNumberAccepted() tests the length first.
bool LuhnValid(const std::string& digits)
{
	int sum = 0;
	size_t count = digits.size();
	for (size_t i = 0; i < count; i++) {
		int value = digits[i] - '0';
		// The last digit is at distance 1 from the end; every second one
		// from there, the check digit's left neighbour first, is doubled.
		if ((count - i) % 2 == 0) {
			value *= 2;
			// Taking 9 off a two-digit product equals adding its digits. "59" gives 10 - 9 = 1,
			// plus 9, so 10: valid.
			if (value > 9)
				value -= 9;
		}
		sum += value;
	}
	return sum % 10 == 0;
}

bool CardNumberAccepted(int32 method, const std::string& text)
{
	std::string digits = CardDigits(text);
	size_t n = digits.size();
	// Zero stands for a missing digit and matches no prefix, so an empty field needs no case of
	// its own.
	char first = n > 0 ? digits[0] : 0;
	char second = n > 1 ? digits[1] : 0;
	switch (method) {
		case PAY_VISA:
			return (n == 16 || n == 13) && first == '4' && LuhnValid(digits);
		case PAY_MASTERCARD:
			return (n == 16 || n == 13) && first == '5' && LuhnValid(digits);
		case PAY_AMEX:
			return n == 15 && first == '3' && LuhnValid(digits);
		case PAY_DISCOVER:
			return n == 16 && digits.compare(0, 4, "6011") == 0 && LuhnValid(digits);
		case PAY_DINERS:
			return n == 14 && first == '3'
				&& (second == '8' || second == '6' || second == '0');
		default:
			return true;
	}
}

ExpiryVerdict CheckExpiry(int32 month, int32 year, const struct tm& now)
{
	if (year < now.tm_year)
		return EXPIRY_PAST;
	// tm_mon counts from 0: the first 1 turns it into the 1 to 12 of month, the second reaches
	// next month. In October, tm_mon 9, the limit is 11.
	if (year == now.tm_year && month <= now.tm_mon + 1 + 1)
		return EXPIRY_SOON;
	return EXPIRY_OK;
}

ExpiryVerdict CheckExpiry(int32 month, int32 year)
{
	time_t seconds = time(nullptr);
	struct tm now;
	localtime_r(&seconds, &now);
	return CheckExpiry(month, year, now);
}

bool TokenValid(const std::string& token)
{
	// The length is tested first because the code below reads up to token[4].
	if (token.size() < 5 || token == kTokenPlaceholder)
		return false;
	for (int i = 0; i < 4; i++) {
		if (!isalpha((unsigned char)token[i]))
			return false;
	}
	return token[4] == '-';
}
