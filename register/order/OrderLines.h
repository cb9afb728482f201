#pragma once

#include <string>
#include <vector>

// A composed order: its lines in order, each without a line break.
typedef std::vector<std::string> OrderLines;

// The order as one text, every line followed by "\n": what is copied,
// mailed and saved.
std::string JoinOrderLines(const OrderLines& lines);
