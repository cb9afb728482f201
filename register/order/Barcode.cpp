#include "order/Barcode.h"

#include <cstdio>

namespace {

const size_t kChunkLength = 11;
const int32 kSequenceRange = 36 * 36;
const char* const kBase36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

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

}  // namespace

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
				// A slash, percent sign or asterisk in the data is escaped too, "/" as "%2F", so a
				// bare slash can only be a line end. The cast keeps bytes above 127 to two hex
				// digits.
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
		// With three texts the first gets 1296 - 3 = 1293, which is "ZX"; "02" and "03" follow.
		int32 sequence = k == 0 ? kSequenceRange - (int32)count : (int32)k + 1;
		barcodes.push_back("*" + SequenceField(sequence) + chunk + "*");
	}
	return barcodes;
}
