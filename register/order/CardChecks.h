#pragma once

#include <support/SupportDefs.h>

#include <ctime>
#include <string>

// The checks of the Payment page's card and token fields. They judge only;
// the page shows the messages below and moves the focus.

extern const char* const kCardNamePlaceholder;
extern const char* const kCardNumberPlaceholder;
extern const char* const kTokenPlaceholder;

extern const char* const kBadCardNameMessage;
extern const char* const kBadCardNumberMessage;
extern const char* const kBadExpiryMessage;
extern const char* const kExpiresSoonMessage;
extern const char* const kBadTokenMessage;

// The name on the card was typed: not empty, not the placeholder.
bool CardNameValid(const std::string& name);

// The digits of a card number field; every other character is ignored.
std::string CardDigits(const std::string& text);

// The Luhn check digit rule over a string of digits.
bool LuhnValid(const std::string& digits);

// The number fits the method's prefix and length (and, where that card
// uses it, the Luhn rule). Non-card methods accept anything.
bool CardNumberAccepted(int32 method, const std::string& text);

enum ExpiryVerdict {
	EXPIRY_OK,
	EXPIRY_PAST,  // before this year: refused
	EXPIRY_SOON	  // this year and at most next month: asked about
};

// Month 1 to 12, year counted from 1900 as localtime gives it, judged
// against now.
ExpiryVerdict CheckExpiry(int32 month, int32 year, const struct tm& now);

// The same against the local time at this moment.
ExpiryVerdict CheckExpiry(int32 month, int32 year);

// A First Virtual token: four letters, a hyphen, then anything.
bool TokenValid(const std::string& token);
