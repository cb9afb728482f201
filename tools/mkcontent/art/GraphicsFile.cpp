/*
 * Builds the whole file in memory, bounds first and then the padded rows, and writes it in one
 * call; pixels must hold width * height bytes.
 */
#include "art/GraphicsFile.h"

#include "support/ContentFile.h"

bool WriteGraphicsFile(const std::string& path, int32_t width, int32_t height,
	const std::vector<uint8_t>& pixels)
{
	// Rounds up to a multiple of 4: a width of 13 gives 16, so three zero bytes end each row.
	int32_t rowBytes = (width + 3) / 4 * 4;
	Bytes out;
	AppendFloat(out, 0);
	AppendFloat(out, 0);
	AppendFloat(out, float(width - 1));
	AppendFloat(out, float(height - 1));
	for (int32_t y = 0; y < height; y++) {
		auto row = pixels.begin() + size_t(y) * width;
		out.insert(out.end(), row, row + width);
		out.insert(out.end(), size_t(rowBytes - width), 0);
	}
	return WriteDataFile(path, out);
}
