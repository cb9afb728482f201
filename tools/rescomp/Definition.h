#ifndef RESCOMP_DEFINITION_H
#define RESCOMP_DEFINITION_H

// The resource definition language. One resource a line; blank lines and
// everything from a '#' outside quotes to the end of the line are ignored:
//
//   resource 'TEXT' 128 "Name" file "relative/path.txt"
//   resource 'strs' 3 "" text "inline text with \n \t \\ \" escapes"
//   resource 'BARC' 1 "Barcode Data" hex "00 01 fe FF"
//
// The type is a four-character constant, its first character the most
// significant byte. The id is a decimal number (it may be negative). The
// name and the data strings know the escapes \n \t \r \0 \\ \" and \xHH.
// A file path is relative to the folder of the definition file. Hex data is
// pairs of hex digits, spaces allowed between pairs. The data of a text or
// file resource is its bytes exactly, with no terminator added. Two
// resources with the same type and id are an error.

#include <storage/ResourceArchive.h>

#include <string>
#include <vector>

// Parses the definition file, adding to items (an id already there is
// defined twice); on error returns false with a message "file:line: what".
bool parse_definition(const std::string& path, std::vector<storage_private::ResourceItem>* items,
	std::string* error);

#endif
