#include "order/Code39.h"

#include <array>

namespace {

// The 44 symbols of the standard, element by element from the first bar:
// 'w' wide, 'n' narrow; bars and spaces alternate.
struct Symbol {
	char character;
	const char* elements;
};

constexpr Symbol kSymbols[] = {
	{'0', "nnnwwnwnn"},
	{'1', "wnnwnnnnw"},
	{'2', "nnwwnnnnw"},
	{'3', "wnwwnnnnn"},
	{'4', "nnnwwnnnw"},
	{'5', "wnnwwnnnn"},
	{'6', "nnwwwnnnn"},
	{'7', "nnnwnnwnw"},
	{'8', "wnnwnnwnn"},
	{'9', "nnwwnnwnn"},
	{'A', "wnnnnwnnw"},
	{'B', "nnwnnwnnw"},
	{'C', "wnwnnwnnn"},
	{'D', "nnnnwwnnw"},
	{'E', "wnnnwwnnn"},
	{'F', "nnwnwwnnn"},
	{'G', "nnnnnwwnw"},
	{'H', "wnnnnwwnn"},
	{'I', "nnwnnwwnn"},
	{'J', "nnnnwwwnn"},
	{'K', "wnnnnnnww"},
	{'L', "nnwnnnnww"},
	{'M', "wnwnnnnwn"},
	{'N', "nnnnwnnww"},
	{'O', "wnnnwnnwn"},
	{'P', "nnwnwnnwn"},
	{'Q', "nnnnnnwww"},
	{'R', "wnnnnnwwn"},
	{'S', "nnwnnnwwn"},
	{'T', "nnnnwnwwn"},
	{'U', "wwnnnnnnw"},
	{'V', "nwwnnnnnw"},
	{'W', "wwwnnnnnn"},
	{'X', "nwnnwnnnw"},
	{'Y', "wwnnwnnnn"},
	{'Z', "nwwnwnnnn"},
	{'-', "nwnnnnwnw"},
	{'.', "wwnnnnwnn"},
	{' ', "nwwnnnwnn"},
	{'*', "nwnnwnwnn"},
	{'$', "nwnwnwnnn"},
	{'/', "nwnwnnnwn"},
	{'+', "nwnnnwnwn"},
	{'%', "nnnwnwnwn"},
};

// Needs nine elements. Even positions are bars, so only the wide bit comes from the text: the
// "nnnww" that begins '0' gives 2, 0, 2, 1, 3. Nine pairs fill 18 bits, so no symbol can equal
// kNoCode39Symbol.
constexpr uint32 Encode(const char* elements)
{
	uint32 code = 0;
	for (int i = 0; i < 9; i++) {
		uint32 bar = i % 2 == 0 ? 2 : 0;
		uint32 wide = elements[i] == 'w' ? 1 : 0;
		code = (code << 2) | bar | wide;
	}
	return code;
}

constexpr std::array<uint32, kCode39TableSize> MakeTable()
{
	std::array<uint32, kCode39TableSize> table{};
	// Zero-filled entries would not read as missing, so the marker goes in before the symbols.
	for (uint32& entry : table)
		entry = kNoCode39Symbol;
	for (const Symbol& symbol : kSymbols)
		table[(uint8)symbol.character] = Encode(symbol.elements);
	return table;
}

constexpr std::array<uint32, kCode39TableSize> kTable = MakeTable();

}  // namespace

// The table is static, so callers must not free it.
const uint32* Code39Table()
{
	return kTable.data();
}
