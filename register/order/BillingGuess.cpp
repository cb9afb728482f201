#include "order/BillingGuess.h"

#include <vector>

namespace {

const char* const kStreetWords[] = {"Street", "Avenue", "Drive", "Road", "Lane", "Place",
	"Circle", "Boulevard", "Suite", "St", "Ave", "Dr", "Rd", "Ln", "Blvd", "Ste", "PO",
	"P.O.", "Box"};

const char* const kZipCharacters = "0123456789-";
const size_t kShortestZip = 5;

// Empty lines are kept, and empty text gives one empty line, so the result is never empty.
std::vector<std::string> Lines(const std::string& text)
{
	std::vector<std::string> lines;
	size_t start = 0;
	while (true) {
		size_t end = text.find('\n', start);
		lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
		if (end == std::string::npos)
			return lines;
		start = end + 1;
	}
}

bool NamesStreet(const std::string& line)
{
	// Case counts in this substring match: "PO Box 12" is found, "po box 12" is not.
	for (const char* word : kStreetWords) {
		if (line.find(word) != std::string::npos)
			return true;
	}
	return false;
}

}  // namespace

std::string GuessStreet(const std::string& postalText)
{
	for (const std::string& line : Lines(postalText)) {
		if (NamesStreet(line))
			return line;
	}
	return std::string();
}

std::string GuessZip(const std::string& postalText)
{
	std::vector<std::string> lines = Lines(postalText);
	for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
		size_t start = line->find_first_of(kZipCharacters);
		if (start == std::string::npos)
			continue;
		// In "Springfield, IL 62704-1234" nothing follows the run, so it reaches to the line's end
		// and gives "62704-1234".
		size_t end = line->find_first_not_of(kZipCharacters, start);
		std::string run = line->substr(start, end == std::string::npos ? end : end - start);
		if (run.size() >= kShortestZip)
			return run;
	}
	return std::string();
}
