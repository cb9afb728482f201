#pragma once

#include "order/CardScrambleKey.h"

#include <support/SupportDefs.h>

#include <string>

// The most digits of a card number the order carries: with the four of the
// expiry, every position of the card data can be named by one of the
// letters 'a' to 'z'.
const size_t kMaxCardNumberDigits = 22;

// The digits an order's card data is made of: those of the number field (at
// most kMaxCardNumberDigits of them), then the expiry month and the year's
// last two digits.
std::string CardDataDigits(const std::string& numberField, int32 month, int32 year);

// Hides the card data: the digits are shuffled by rand() and replaced
// through the key. Place i of the result pairs the letter naming where the
// i-th digit went ('a' for the first place) with the character now at place
// i, which is all the processor needs to undo the shuffle. A check letter
// ends the text, so the result has 2n + 1 characters.
std::string ScrambleCardData(const std::string& digits, const CardScrambleKey& key);
