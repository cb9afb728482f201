#pragma once

#include "order/OrderLines.h"

#include <support/SupportDefs.h>

#include <string>

// Appends the lines of text to lines: a newline ends a line, and a line that
// reaches width characters ends at the next blank (which is dropped), so a
// word is never broken and a line may be longer than width. A text ending
// in a newline gives a final empty line.
void WrapLines(const std::string& text, int32 width, OrderLines* lines);
