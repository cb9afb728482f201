#pragma once

#include <string>
#include <vector>

// A composed order: its lines in order, each without a line break.
typedef std::vector<std::string> OrderLines;
