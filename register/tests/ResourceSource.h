#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

// The line of the order tool's resource source that declares a resource,
// such as "resource 'BARC' 1"; empty when there is none.
inline std::string ResourceSourceLine(const std::string& declaration)
{
	const char* source = getenv("NOMLY_SOURCE_DIR");
	std::ifstream file(std::string(source != nullptr ? source : ".")
		+ "/register/resources/resources.rdef");
	std::string line;
	while (std::getline(file, line)) {
		if (line.rfind(declaration + " ", 0) == 0)
			return line;
	}
	return std::string();
}

// The quoted text after the keyword "text" of such a line.
inline std::string ResourceSourceText(const std::string& line)
{
	size_t start = line.find("text \"");
	if (start == std::string::npos)
		return std::string();
	start += 6;
	return line.substr(start, line.rfind('"') - start);
}
