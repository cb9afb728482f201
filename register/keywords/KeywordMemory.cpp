#include "keywords/KeywordMemory.h"

void KeywordMemory::Forget()
{
	fPairs.clear();
}

void KeywordMemory::Remember(const std::string& productName, const std::string& keyword)
{
	for (const auto& pair : fPairs) {
		if (pair.first == productName)
			return;
	}
	fPairs.emplace_back(productName, keyword);
}

std::string KeywordMemory::KeywordFor(const std::string& productName) const
{
	for (const auto& pair : fPairs) {
		if (pair.first == productName)
			return pair.second;
	}
	return std::string();
}
