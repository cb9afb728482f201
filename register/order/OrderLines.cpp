/*
 * Appends a newline after every line, so an empty order gives an empty text.
 */
#include "order/OrderLines.h"

std::string JoinOrderLines(const OrderLines& lines)
{
	std::string text;
	for (const std::string& line : lines) {
		text += line;
		text += '\n';
	}
	return text;
}
