#include "order/FitLines.h"

namespace {

// How many bytes of text, from its start, fit width: at least one
// character, and never part of a UTF-8 character.
size_t FittingLength(const std::string& text, float width,
	const std::function<float(const std::string&)>& measure)
{
	size_t fits = 0;
	for (size_t end = 1; end <= text.size(); end++) {
		if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
			continue;
		if (measure(text.substr(0, end)) > width)
			break;
		fits = end;
	}
	if (fits == 0) {
		fits = 1;
		while (fits < text.size() && (static_cast<unsigned char>(text[fits]) & 0xc0) == 0x80)
			fits++;
	}
	return fits;
}

void FitLine(std::string line, float width,
	const std::function<float(const std::string&)>& measure, OrderLines* fitted)
{
	bool broken = false;
	while (!line.empty() && measure(line) > width) {
		size_t fits = FittingLength(line, width, measure);
		// Break at the last blank within what fits, else inside the word;
		// the blanks a line starts with belong to its first word.
		size_t blank = line.rfind(' ', fits);
		const bool afterWord = blank != std::string::npos
			&& line.find_first_not_of(' ') < blank;
		size_t cut = afterWord ? blank : fits;
		fitted->push_back(line.substr(0, cut));
		line.erase(0, afterWord ? cut + 1 : cut);
		broken = true;
	}
	if (!broken || !line.empty())
		fitted->push_back(line);
}

}  // namespace

OrderLines FitLines(const OrderLines& lines, float width,
	const std::function<float(const std::string&)>& measure)
{
	OrderLines fitted;
	for (const std::string& line : lines)
		FitLine(line, width, measure, &fitted);
	return fitted;
}
