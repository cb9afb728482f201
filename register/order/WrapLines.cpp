#include "order/WrapLines.h"

void WrapLines(const std::string& text, int32 width, OrderLines* lines)
{
	const size_t length = text.size();
	const size_t columns = width > 0 ? (size_t)width : 0;
	size_t start = 0;
	while (true) {
		size_t end = start;
		while (end < length && text[end] != '\n' && end - start < columns)
			end++;
		if (end < length && text[end] != '\n') {
			// The line is full: it ends at the next blank or newline.
			end = text.find_first_of(" \n", end);
			if (end == std::string::npos)
				end = length;
		}
		lines->push_back(text.substr(start, end - start));
		if (end >= length)
			return;
		start = end + 1;
	}
}
