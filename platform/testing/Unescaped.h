#ifndef PLATFORM_TESTING_UNESCAPED_H
#define PLATFORM_TESTING_UNESCAPED_H

// For tests of what is handed over as a URI (a mailto: to the desktop's
// mail program): the bytes that its percent-escapes stand for.

#include <string>

namespace automation {

inline std::string Unescaped(const std::string& text)
{
	std::string out;
	for (size_t i = 0; i < text.size(); i++) {
		if (text[i] == '%' && i + 2 < text.size()) {
			out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
			i += 2;
		} else {
			out += text[i];
		}
	}
	return out;
}

}  // namespace automation

#endif
