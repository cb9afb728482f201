#ifndef TOOLS_MKCONTENT_SOUND_SCRIPTREADER_H
#define TOOLS_MKCONTENT_SOUND_SCRIPTREADER_H

#include <map>
#include <optional>
#include <string>
#include <vector>

// The line-oriented text that sound and song sources are written in: words
// separated by blanks, a word starting with "#" begins a comment (so "F#4"
// is a note), "key=value" words are options.
struct ScriptLine {
	int number = 0;
	std::vector<std::string> words;
};

// Reads a whole source file; errors are printed as "file:line: message" so a
// person editing a song sees at once what to fix.
class ScriptReader {
public:
	bool Open(const std::string& path);
	const std::vector<ScriptLine>& Lines() const { return fLines; }

	bool Fail(const ScriptLine& line, const std::string& message) const;
	bool Fail(const std::string& message) const;

private:
	std::string fPath;
	std::vector<ScriptLine> fLines;
};

// The "key=value" words of one line. Every option must be used by the reader:
// Finish() reports any left over, so a misspelt key never passes silently.
class ScriptOptions {
public:
	// Takes the key=value words out of words, leaving the others in order.
	ScriptOptions(const ScriptReader& reader, const ScriptLine& line,
		std::vector<std::string>& words);

	bool Has(const std::string& key) const { return fValues.count(key) != 0; }
	double Number(const std::string& key, double fallback);
	std::string Text(const std::string& key, const std::string& fallback);
	bool Finish();
	// Reports a bad value of this line; Ok() is false from then on.
	bool Fail(const std::string& message);
	bool Ok() const { return fOk; }

private:
	const ScriptReader& fReader;
	const ScriptLine& fLine;
	std::map<std::string, std::string> fValues;
	std::map<std::string, bool> fUsed;
	bool fOk = true;
};

// A decimal number of the whole word, or nothing.
std::optional<double> ParseNumber(const std::string& word);

#endif
