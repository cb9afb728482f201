#pragma once

#include "order/OrderLines.h"

#include <functional>
#include <string>

// The lines as they fit a width: a line wider than width is broken after
// the last blank that lets its start fit (the blank is dropped), and a word
// wider than width on its own is broken after its last character that fits,
// so no text reaches past width and none is lost. measure gives the width of
// a text; a line that fits stays as it is.
OrderLines FitLines(const OrderLines& lines, float width,
	const std::function<float(const std::string&)>& measure);
