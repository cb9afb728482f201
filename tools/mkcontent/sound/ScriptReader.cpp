/*
 * Splits a source text into numbered lines of words, and a line's words into plain ones and
 * options. ScriptOptions records which keys were read and whether something failed, so callers can
 * read all their options first and ask Finish() once at the end.
 */
#include "sound/ScriptReader.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

bool ScriptReader::Open(const std::string& path)
{
	fPath = path;
	fLines.clear();
	std::ifstream in(path);
	if (!in)
		return Fail("cannot read this file");
	std::string text;
	// Counts blank and comment lines too, so the number in a message matches the one in an editor.
	for (int number = 1; std::getline(in, text); number++) {
		ScriptLine line;
		line.number = number;
		std::istringstream words(text);
		for (std::string word; words >> word && word[0] != '#';)
			line.words.push_back(word);
		if (!line.words.empty())
			fLines.push_back(line);
	}
	return true;
}

// The result is false in every case, so a caller can report and return in one statement.
bool ScriptReader::Fail(const ScriptLine& line, const std::string& message) const
{
	std::fprintf(stderr, "%s:%d: %s\n", fPath.c_str(), line.number, message.c_str());
	return false;
}

bool ScriptReader::Fail(const std::string& message) const
{
	std::fprintf(stderr, "%s: %s\n", fPath.c_str(), message.c_str());
	return false;
}

ScriptOptions::ScriptOptions(const ScriptReader& reader, const ScriptLine& line,
	std::vector<std::string>& words)
	: fReader(reader),
	  fLine(line)
{
	std::vector<std::string> rest;
	for (const std::string& word : words) {
		// Splits at the first '=', so a value may contain more of them; a word that starts with
		// '=' stays a plain word.
		size_t equals = word.find('=');
		if (equals == std::string::npos || equals == 0) {
			rest.push_back(word);
			continue;
		}
		std::string key = word.substr(0, equals);
		if (fValues.count(key) != 0)
			fOk = fReader.Fail(fLine, "option '" + key + "' given twice");
		fValues[key] = word.substr(equals + 1);
	}
	words = rest;
}

double
ScriptOptions::Number(const std::string& key, double fallback)
{
	auto found = fValues.find(key);
	if (found == fValues.end())
		return fallback;
	// Marked before parsing, so a bad number is not reported a second time as an unknown option.
	fUsed[key] = true;
	std::optional<double> value = ParseNumber(found->second);
	if (!value) {
		fOk = fReader.Fail(fLine, "option '" + key + "' needs a number, not '" + found->second + "'");
		return fallback;
	}
	return *value;
}

std::string
ScriptOptions::Text(const std::string& key, const std::string& fallback)
{
	auto found = fValues.find(key);
	if (found == fValues.end())
		return fallback;
	fUsed[key] = true;
	return found->second;
}

bool ScriptOptions::Fail(const std::string& message)
{
	fOk = fReader.Fail(fLine, message);
	return false;
}

bool ScriptOptions::Finish()
{
	for (const auto& [key, value] : fValues) {
		// A key that was never read has no entry here; indexing creates it as false.
		if (!fUsed[key])
			fOk = fReader.Fail(fLine, "unknown option '" + key + "'");
	}
	return fOk;
}

std::optional<double>
ParseNumber(const std::string& word)
{
	if (word.empty())
		return std::nullopt;
	char* end = nullptr;
	double value = std::strtod(word.c_str(), &end);
	// The number must end where the word ends, so "1.5x" is refused.
	if (end != word.c_str() + word.size())
		return std::nullopt;
	return value;
}
