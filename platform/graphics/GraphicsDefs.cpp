#include <graphics/GraphicsDefs.h>

namespace {

constexpr int kCubeLevels = 6;
constexpr int kGreys = 39;
constexpr uint8_t kReservedCutIndex = 0x3F;

color_map MakeSystemColors()
{
	color_map map{};
	map.id = 1;
	for (int i = 0; i < kCubeLevels * kCubeLevels * kCubeLevels; i++) {
		map.color_list[i] = {uint8_t(i / 36 * 51), uint8_t(i / 6 % 6 * 51),
			uint8_t(i % 6 * 51), 255};
	}
	for (int i = 0; i < kGreys; i++) {
		// Black and white are left to the cube: i = 0 gives 255 / 40 = 6, and i = 38 gives 9945 /
		// 40 = 248.
		uint8_t v = uint8_t((i + 1) * 255 / (kGreys + 1));
		map.color_list[216 + i] = {v, v, v, 255};
	}
	map.color_list[B_TRANSPARENT_8_BIT] = B_TRANSPARENT_32_BIT;

	for (int c = 0; c < 32768; c++) {
		int r = (c >> 10 & 31) * 255 / 31;
		int g = (c >> 5 & 31) * 255 / 31;
		int b = (c & 31) * 255 / 31;
		int best = 0;
		long bestDistance = -1;
		for (int i = 0; i < 255; i++) {
			if (i == kReservedCutIndex)
				continue;
			const rgb_color& p = map.color_list[i];
			// Weighted distance: the eye is most sensitive to green.
			long dr = r - p.red, dg = g - p.green, db = b - p.blue;
			long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
			// The strict comparison keeps the lowest index when two entries are equally near.
			if (bestDistance < 0 || distance < bestDistance) {
				bestDistance = distance;
				best = i;
			}
		}
		map.inversion_table[c] = uint8_t(best);
	}
	return map;
}

}  // namespace

const color_map* system_colors()
{
	static const color_map map = MakeSystemColors();
	return &map;
}

uint8_t index_for_color(uint8_t red, uint8_t green, uint8_t blue)
{
	// Dropping the low three bits gives 5 per channel: (255, 0, 0) reads entry 31 << 10 = 31744.
	return system_colors()->inversion_table[(red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3)];
}
