/*
 * Turns the text of a definition file into resource items, one line at a time. parse_definition
 * hands each line to parse_line, which takes the tokens in a fixed order from a LineReader and
 * then builds the data from the quoted value according to its form. The helpers report a failure
 * as false with a short message, and parse_definition puts the path and line number in front of
 * it. The first error ends the parse, with the items of earlier lines still in the caller's list.
 */
#include "Definition.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

using storage_private::ResourceItem;

namespace {

// Reads the tokens of one line.
class LineReader {
public:
	explicit LineReader(const std::string& line)
		: fLine(line)
	{}

	void SkipSpace()
	{
		// The cast matters: isspace is undefined for the negative values a plain char can hold.
		while (fAt < fLine.size() && isspace(static_cast<unsigned char>(fLine[fAt])))
			fAt++;
	}

	// A '#' counts as a comment only where a token could begin; one inside quotes is consumed by
	// Quoted and not seen here.
	bool AtEnd()
	{
		SkipSpace();
		return fAt >= fLine.size() || fLine[fAt] == '#';
	}

	// Takes letters, digits and '-', the last for negative ids. It stops at any other character
	// without needing a space, so text"abc" still reads as a word and a string.
	bool Word(std::string* word)
	{
		SkipSpace();
		size_t start = fAt;
		while (fAt < fLine.size() && (isalnum(static_cast<unsigned char>(fLine[fAt])) || fLine[fAt] == '-'))
			fAt++;
		*word = fLine.substr(start, fAt - start);
		return !word->empty();
	}

	bool TypeCode(uint32* code, std::string* error)
	{
		SkipSpace();
		// The length is tested first, which keeps the fixed offsets within the line. The four
		// characters between the quotes may be anything: 'TEXT' gives 0x54455854.
		if (fAt + 6 > fLine.size() || fLine[fAt] != '\'' || fLine[fAt + 5] != '\'') {
			*error = "expected a four-character type such as 'TEXT'";
			return false;
		}
		*code = 0;
		for (int i = 1; i <= 4; i++)
			*code = (*code << 8) | static_cast<unsigned char>(fLine[fAt + i]);
		fAt += 6;
		return true;
	}

	bool Number(int32* value, std::string* error)
	{
		std::string word;
		if (!Word(&word)) {
			*error = "expected a resource id";
			return false;
		}
		// strtoll sets errno on overflow but does not clear it, so an older error would otherwise
		// reject a good id.
		errno = 0;
		char* end = nullptr;
		long long parsed = strtoll(word.c_str(), &end, 10);
		// "12ab" fails because end stops at the 'a', a lone "-" because nothing is converted, and
		// 2147483648 because it fits a long long but not an int32.
		if (*end != '\0' || errno != 0 || parsed < INT32_MIN || parsed > INT32_MAX) {
			*error = "bad resource id '" + word + "'";
			return false;
		}
		*value = int32(parsed);
		return true;
	}

	bool Quoted(std::string* text, std::string* error)
	{
		SkipSpace();
		if (fAt >= fLine.size() || fLine[fAt] != '"') {
			*error = "expected a quoted string";
			return false;
		}
		fAt++;
		text->clear();
		while (fAt < fLine.size() && fLine[fAt] != '"') {
			char c = fLine[fAt++];
			if (c != '\\') {
				text->push_back(c);
				continue;
			}
			// A backslash ending the line leaves the loop with fAt at the end, which is then
			// reported as an unterminated string.
			if (fAt >= fLine.size())
				break;
			char escape = fLine[fAt++];
			switch (escape) {
				case 'n': text->push_back('\n'); break;
				case 't': text->push_back('\t'); break;
				case 'r': text->push_back('\r'); break;
				case '0': text->push_back('\0'); break;
				case '\\': text->push_back('\\'); break;
				case '"': text->push_back('"'); break;
				case 'x': {
					// Takes exactly two digits, so \x414 is the byte 0x41 followed by the
					// character '4'.
					if (fAt + 2 > fLine.size() || !isxdigit(static_cast<unsigned char>(fLine[fAt]))
						|| !isxdigit(static_cast<unsigned char>(fLine[fAt + 1]))) {
						*error = "\\x needs two hex digits";
						return false;
					}
					text->push_back(char(strtol(fLine.substr(fAt, 2).c_str(), nullptr, 16)));
					fAt += 2;
					break;
				}
				default:
					*error = std::string("unknown escape \\") + escape;
					return false;
			}
		}
		if (fAt >= fLine.size()) {
			*error = "unterminated string";
			return false;
		}
		fAt++;
		return true;
	}

private:
	// Held by reference, so the line must outlive the reader.
	const std::string& fLine;
	size_t fAt = 0;
};

bool parse_hex(const std::string& text, std::vector<uint8>* data, std::string* error)
{
	data->clear();
	for (size_t at = 0; at < text.size();) {
		if (isspace(static_cast<unsigned char>(text[at]))) {
			at++;
			continue;
		}
		// Space is skipped only between pairs: "0001" and "00 01" give the same two bytes, while
		// "0 1" is an error. Empty text gives empty data.
		if (at + 1 >= text.size() || !isxdigit(static_cast<unsigned char>(text[at]))
			|| !isxdigit(static_cast<unsigned char>(text[at + 1]))) {
			*error = "hex data must be pairs of hex digits";
			return false;
		}
		data->push_back(uint8(strtol(text.substr(at, 2).c_str(), nullptr, 16)));
		at += 2;
	}
	return true;
}

bool read_file(const std::string& path, std::vector<uint8>* data)
{
	std::ifstream in(path, std::ios::binary);
	if (!in)
		return false;
	std::ostringstream bytes;
	bytes << in.rdbuf();
	std::string text = bytes.str();
	data->assign(text.begin(), text.end());
	// An empty file succeeds with no data: copying nothing marks the output stream as failed, not
	// in.
	return !in.bad();
}

std::string folder_of(const std::string& path)
{
	size_t slash = path.rfind('/');
	// "a/b" gives "a", "b" gives ".", and "/b" gives "/", the case in which the slash itself is
	// kept.
	return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

bool parse_line(const std::string& line, const std::string& folder, ResourceItem* item,
	bool* empty, std::string* error)
{
	LineReader reader(line);
	*empty = reader.AtEnd();
	if (*empty)
		return true;
	std::string keyword;
	if (!reader.Word(&keyword) || keyword != "resource") {
		*error = "expected 'resource'";
		return false;
	}
	std::string form, value;
	if (!reader.TypeCode(&item->type, error) || !reader.Number(&item->id, error)
		|| !reader.Quoted(&item->name, error)) {
		return false;
	}
	if (!reader.Word(&form)) {
		*error = "expected file, text or hex";
		return false;
	}
	if (!reader.Quoted(&value, error))
		return false;
	// A comment may still follow the data, as AtEnd accepts it.
	if (!reader.AtEnd()) {
		*error = "unexpected text after the data";
		return false;
	}
	if (form == "text") {
		item->data.assign(value.begin(), value.end());
	} else if (form == "hex") {
		if (!parse_hex(value, &item->data, error))
			return false;
	} else if (form == "file") {
		std::string path = !value.empty() && value[0] == '/' ? value : folder + "/" + value;
		if (!read_file(path, &item->data)) {
			*error = "cannot read " + path;
			return false;
		}
	} else {
		*error = "unknown data form '" + form + "' (file, text or hex)";
		return false;
	}
	return true;
}

}  // namespace

bool parse_definition(const std::string& path, std::vector<ResourceItem>* items, std::string* error)
{
	std::ifstream in(path);
	if (!in) {
		*error = path + ": cannot open";
		return false;
	}
	std::string folder = folder_of(path);
	std::string line;
	// The count goes up in the loop header, so skipped blank lines are numbered too and messages
	// match the file.
	for (int number = 1; std::getline(in, line); number++) {
		ResourceItem item;
		bool empty;
		std::string problem;
		if (!parse_line(line, folder, &item, &empty, &problem)) {
			*error = path + ":" + std::to_string(number) + ": " + problem;
			return false;
		}
		if (empty)
			continue;
		// items may hold entries from earlier files, so this finds clashes across files as well.
		// The names are not compared.
		for (const ResourceItem& other : *items) {
			if (other.type == item.type && other.id == item.id) {
				*error = path + ":" + std::to_string(number) + ": resource id "
					+ std::to_string(item.id) + " of this type is defined twice";
				return false;
			}
		}
		items->push_back(std::move(item));
	}
	return true;
}
