#pragma once

#include <string>

// Guesses of the card's billing address from the postal address, offered
// in the billing window for the buyer to correct.

// The first line naming a street, a suite or a post-office box; empty
// when no line does.
std::string GuessStreet(const std::string& postalText);

// From the last line up, the first run of digits and hyphens of five or
// more characters; empty when there is none.
std::string GuessZip(const std::string& postalText);
