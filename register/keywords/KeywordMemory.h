#pragma once

#include <string>
#include <utility>
#include <vector>

// The keywords last stored on the Keywords page, by product name, so that a
// product's keyword comes back when the page is rebuilt.
class KeywordMemory {
public:
	// Starts a new pass of storing.
	void Forget();

	// Keeps the first keyword stored for a name in this pass.
	void Remember(const std::string& productName, const std::string& keyword);

	// The keyword remembered for a name; empty when none.
	std::string KeywordFor(const std::string& productName) const;

private:
	std::vector<std::pair<std::string, std::string>> fPairs;
};
