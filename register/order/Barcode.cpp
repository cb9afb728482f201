#include "order/Barcode.h"

#include "order/Code39.h"

#include <interface/View.h>

#include <cstdio>

namespace {

const size_t kChunkLength = 11;
const int32 kSequenceRange = 36 * 36;
const char* const kBase36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

const float kBarHeight = 18;
const float kNarrow = 1;
const float kWide = 3;
const float kPrintedSpaceExtra = 0.1f;
const BPoint kLabelOffset(-12, 29);

bool PassesUnchanged(char c)
{
	return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '+'
		|| c == '.' || c == '$' || c == ' ';
}

std::string SequenceField(int32 value)
{
	// More chunks than two digits can count wrap around rather than reach
	// past the digits.
	value = ((value % kSequenceRange) + kSequenceRange) % kSequenceRange;
	return std::string{kBase36[value / 36], kBase36[value % 36]};
}

// The symbol of a character, or kNoCode39Symbol.
uint32 SymbolOf(const uint32* table, char c)
{
	if (c >= 'a' && c <= 'z')
		c = (char)(c - 'a' + 'A');
	uint8 code = (uint8)c;
	return code < kCode39TableSize ? table[code] : kNoCode39Symbol;
}

}	// namespace

std::vector<std::string> EncodeBarcodeText(const OrderLines& tagged)
{
	std::string text;
	for (const std::string& line : tagged) {
		for (char c : line) {
			if (c >= 'a' && c <= 'z') {
				text += (char)(c - 'a' + 'A');
			} else if (PassesUnchanged(c)) {
				text += c;
			} else {
				char escape[4];
				snprintf(escape, sizeof(escape), "%%%02X", (unsigned)(uint8)c);
				text += escape;
			}
		}
		text += '/';
	}

	size_t count = (text.size() + kChunkLength - 1) / kChunkLength;
	std::vector<std::string> barcodes;
	for (size_t k = 0; k < count; k++) {
		std::string chunk = text.substr(k * kChunkLength, kChunkLength);
		chunk.resize(kChunkLength, ' ');
		int32 sequence = k == 0 ? kSequenceRange - (int32)count : (int32)k + 1;
		barcodes.push_back("*" + SequenceField(sequence) + chunk + "*");
	}
	return barcodes;
}

void DrawBarcode(BView* view, const uint32* table, const char* text, BPoint origin,
	bool withLabels, bool printing)
{
	const float spaceExtra = printing ? kPrintedSpaceExtra : 0;
	view->SetPenSize(1);
	float x = origin.x;
	for (const char* c = text; *c != '\0'; c++) {
		uint32 symbol = SymbolOf(table, *c);
		if (symbol == kNoCode39Symbol)
			continue;
		for (int element = 8; element >= 0; element--) {
			uint32 kind = (symbol >> (2 * element)) & 3;
			float width = (kind & 1) != 0 ? kWide : kNarrow;
			if ((kind & 2) != 0) {
				// The rectangle includes its right edge: a bar of width w ends
				// at x + (w - 1). Summed the other way round, x + w - 1 can fall
				// a rounding step short of x where x + w passes a power of two,
				// and a narrow bar would be an empty rectangle.
				view->FillRect(BRect(x, origin.y, x + (width - 1), origin.y + kBarHeight));
				x += width;
			} else {
				x += width + spaceExtra;
			}
		}
		x += kNarrow + spaceExtra;
		if (withLabels)
			view->DrawChar(*c, BPoint(x + kLabelOffset.x, origin.y + kLabelOffset.y));
	}
}
