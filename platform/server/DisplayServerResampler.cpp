#include <server/DisplayServerResampler.h>

#include <cstring>

namespace {

// The first pixel of window pixel (x, y)'s square.
uint32* PixelAt(const DisplayServerPixels& picture, int32 x, int32 y)
{
	return reinterpret_cast<uint32*>(reinterpret_cast<uint8*>(picture.pixels)
			   + size_t(y - picture.top) * picture.scale * picture.bytesPerRow)
		+ size_t(x - picture.left) * picture.scale;
}

// Rows of 32-bit pixels are a whole number of pixels apart.
template <typename Pixel>
Pixel* RowBelow(Pixel* row, int32 bytesPerRow, int32 rows)
{
	return row + size_t(rows) * size_t(bytesPerRow / 4);
}

}  // namespace

void DisplayServerResampler::Copy(const DisplayServerPixels& from, const DisplayServerPixels& to,
	const DisplayServerRect& rect)
{
	if (!rect.IsValid())
		return;
	if (to.scale % from.scale == 0)
		Repeat(from, to, rect);
	else
		Average(from, to, rect);
}

// Each source row once, each pixel k times across, then the k - 1 copies
// of that target row below it.
void DisplayServerResampler::Repeat(const DisplayServerPixels& from,
	const DisplayServerPixels& to, const DisplayServerRect& rect)
{
	const int32 k = to.scale / from.scale;
	const int32 count = rect.Width() * from.scale;
	const int32 rows = rect.Height() * from.scale;
	const uint32* source = PixelAt(from, rect.left, rect.top);
	uint32* target = PixelAt(to, rect.left, rect.top);
	for (int32 y = 0; y < rows; y++) {
		if (k == 1) {
			std::memcpy(target, source, size_t(count) * 4);
		} else {
			for (int32 x = 0; x < count; x++) {
				const uint32 pixel = source[x];
				for (int32 i = 0; i < k; i++)
					target[x * k + i] = pixel;
			}
			for (int32 i = 1; i < k; i++)
				std::memcpy(RowBelow(target, to.bytesPerRow, i), target, size_t(count) * k * 4);
		}
		source = RowBelow(source, from.bytesPerRow, 1);
		target = RowBelow(target, to.bytesPerRow, k);
	}
}

// Each target pixel the mean of the k x k source pixels it stands for,
// channel by channel, rounded to nearest.
void DisplayServerResampler::Average(const DisplayServerPixels& from,
	const DisplayServerPixels& to, const DisplayServerRect& rect)
{
	const int32 k = from.scale / to.scale;
	const int32 count = rect.Width() * to.scale;
	const int32 rows = rect.Height() * to.scale;
	const uint32 area = uint32(k * k);
	const uint32* source = PixelAt(from, rect.left, rect.top);
	uint32* target = PixelAt(to, rect.left, rect.top);
	for (int32 y = 0; y < rows; y++) {
		for (int32 x = 0; x < count; x++) {
			uint32 red = 0, green = 0, blue = 0;
			for (int32 j = 0; j < k; j++) {
				const uint32* square = RowBelow(source, from.bytesPerRow, j) + x * k;
				for (int32 i = 0; i < k; i++) {
					red += (square[i] >> 16) & 0xff;
					green += (square[i] >> 8) & 0xff;
					blue += square[i] & 0xff;
				}
			}
			target[x] = ((red + area / 2) / area) << 16 | ((green + area / 2) / area) << 8
				| (blue + area / 2) / area;
		}
		source = RowBelow(source, from.bytesPerRow, k);
		target = RowBelow(target, to.bytesPerRow, 1);
	}
}
