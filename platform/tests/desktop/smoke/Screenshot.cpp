// Reads the X screen for the smoke test:
//   desktop_screenshot <file.png> <x> <y>   saves it as a PNG, prints the colour
//                                           at (x, y) as "rrggbb"
//   desktop_screenshot --compare <expected.png> <x> <y> <scale>
//                                           compares the screen from (x, y) with
//                                           the picture, each of its pixels
//                                           scale x scale on the screen; prints
//                                           how many differ, exits 1 when any do
//   desktop_screenshot --count-light <x> <y> <width> <height>
//                                           prints how many pixels of that area
//                                           are light (each channel above half),
//                                           as text drawn light on dark is
//   desktop_screenshot --count-mixed <x> <y> <width> <height> <scale>
//                                           prints how many squares of scale x
//                                           scale pixels of that area (from its
//                                           corner) hold more than one colour,
//                                           as drawing finer than a window
//                                           pixel makes them
//   desktop_screenshot --extent             prints the box of the screen's pixels
//                                           that are not black: "x y width height"

#include <cairo.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct ScreenPixels {
	int width = 0;
	int height = 0;
	std::vector<uint32_t> pixels;  // 0x00RRGGBB
};

// Takes the display from the environment, as XOpenDisplay gets null. When the image can't be had,
// width and height are already set but pixels is still empty, so a caller must not use the struct
// after false.
bool ReadScreen(ScreenPixels* screen)
{
	Display* display = XOpenDisplay(nullptr);
	if (display == nullptr) {
		std::fprintf(stderr, "cannot open the display\n");
		return false;
	}
	Window root = DefaultRootWindow(display);
	XWindowAttributes attributes;
	XGetWindowAttributes(display, root, &attributes);
	screen->width = attributes.width;
	screen->height = attributes.height;
	XImage* image = XGetImage(display, root, 0, 0, screen->width, screen->height, AllPlanes,
		ZPixmap);
	if (image == nullptr) {
		std::fprintf(stderr, "cannot read the screen\n");
		XCloseDisplay(display);
		return false;
	}
	screen->pixels.resize(size_t(screen->width) * screen->height);
	// The mask clears the top byte, whatever the X server left in it, so that Compare can test for
	// plain equality with its own masked value.
	for (int y = 0; y < screen->height; y++) {
		for (int x = 0; x < screen->width; x++)
			screen->pixels[size_t(y) * screen->width + x] = uint32_t(XGetPixel(image, x, y)) & 0xffffff;
	}
	XDestroyImage(image);
	XCloseDisplay(display);
	return true;
}

// The colour is printed even when the PNG could not be written. A point off the screen prints
// nothing and doesn't change the exit code, which tells of the PNG alone.
int Save(const ScreenPixels& screen, const char* path, int x, int y)
{
	// The surface borrows the vector's memory instead of copying it, and writing the PNG just
	// reads it, so the const cast changes nothing.
	cairo_surface_t* surface = cairo_image_surface_create_for_data(
		reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(screen.pixels.data())),
		CAIRO_FORMAT_RGB24, screen.width, screen.height, screen.width * 4);
	const bool saved = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
	cairo_surface_destroy(surface);
	if (x >= 0 && y >= 0 && x < screen.width && y < screen.height)
		std::printf("%06x\n", screen.pixels[size_t(y) * screen.width + x]);
	return saved ? 0 : 1;
}

// Gives 0 for a match, 1 for any difference and 2 for a picture that can't be read, so a caller
// can tell a mismatch from a missing file.
int Compare(const ScreenPixels& screen, const char* path, int left, int top, int scale)
{
	cairo_surface_t* expected = cairo_image_surface_create_from_png(path);
	if (cairo_surface_status(expected) != CAIRO_STATUS_SUCCESS) {
		std::fprintf(stderr, "cannot read %s\n", path);
		return 2;
	}
	cairo_surface_flush(expected);
	const int width = cairo_image_surface_get_width(expected);
	const int height = cairo_image_surface_get_height(expected);
	const int stride = cairo_image_surface_get_stride(expected);
	const unsigned char* data = cairo_image_surface_get_data(expected);
	long differ = 0;
	// The loops walk screen pixels and divide to find the picture's pixel: with a scale of 3, x =
	// 6, 7 and 8 all read column 2.
	for (int y = 0; y < height * scale; y++) {
		for (int x = 0; x < width * scale; x++) {
			const int sx = left + x, sy = top + y;
			uint32_t want;
			std::memcpy(&want, data + size_t(y / scale) * stride + size_t(x / scale) * 4, 4);
			// A point off the screen counts as differing. This test has to come first, as it
			// guards the index into pixels.
			const bool inside = sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height;
			if (!inside || screen.pixels[size_t(sy) * screen.width + sx] != (want & 0xffffff))
				differ++;
		}
	}
	cairo_surface_destroy(expected);
	std::printf("%ld\n", differ);
	return differ == 0 ? 0 : 1;
}

int CountLight(const ScreenPixels& screen, int left, int top, int width, int height)
{
	long light = 0;
	for (int y = std::max(top, 0); y < std::min(top + height, screen.height); y++) {
		for (int x = std::max(left, 0); x < std::min(left + width, screen.width); x++) {
			const uint32_t p = screen.pixels[size_t(y) * screen.width + x];
			light += (p >> 16 & 0xff) > 0x80 && (p >> 8 & 0xff) > 0x80 && (p & 0xff) > 0x80;
		}
	}
	std::printf("%ld\n", light);
	return 0;
}

int CountMixed(const ScreenPixels& screen, int left, int top, int width, int height, int scale)
{
	long mixed = 0;
	for (int y = std::max(top, 0); y + scale <= std::min(top + height, screen.height); y += scale) {
		for (int x = std::max(left, 0); x + scale <= std::min(left + width, screen.width);
			 x += scale) {
			const uint32_t first = screen.pixels[size_t(y) * screen.width + x];
			bool same = true;
			for (int j = 0; j < scale; j++) {
				for (int i = 0; i < scale; i++)
					same = same && screen.pixels[size_t(y + j) * screen.width + x + i] == first;
			}
			mixed += same ? 0 : 1;
		}
	}
	std::printf("%ld\n", mixed);
	return 0;
}

int Extent(const ScreenPixels& screen)
{
	int left = screen.width, top = screen.height, right = -1, bottom = -1;
	for (int y = 0; y < screen.height; y++) {
		for (int x = 0; x < screen.width; x++) {
			if (screen.pixels[size_t(y) * screen.width + x] == 0)
				continue;
			left = std::min(left, x);
			right = std::max(right, x);
			top = std::min(top, y);
			bottom = std::max(bottom, y);
		}
	}
	if (right < 0)
		return 1;
	std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
	return 0;
}

}  // namespace

int main(int argc, char** argv)
{
	const bool compare = argc == 6 && std::strcmp(argv[1], "--compare") == 0;
	const bool count = argc == 6 && std::strcmp(argv[1], "--count-light") == 0;
	const bool mixed = argc == 7 && std::strcmp(argv[1], "--count-mixed") == 0;
	const bool extent = argc == 2 && std::strcmp(argv[1], "--extent") == 0;
	if (argc != 4 && !compare && !count && !mixed && !extent) {
		std::fprintf(stderr,
			"usage: %s <file.png> <x> <y>\n"
			"       %s --compare <expected.png> <x> <y> <scale>\n"
			"       %s --count-light <x> <y> <width> <height>\n"
			"       %s --count-mixed <x> <y> <width> <height> <scale>\n"
			"       %s --extent\n",
			argv[0], argv[0], argv[0], argv[0], argv[0]);
		return 2;
	}
	ScreenPixels screen;
	if (!ReadScreen(&screen))
		return 2;
	if (count)
		return CountLight(screen, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
			std::atoi(argv[5]));
	if (mixed)
		return CountMixed(screen, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
			std::atoi(argv[5]), std::max(1, std::atoi(argv[6])));
	if (extent)
		return Extent(screen);
	if (compare)
		return Compare(screen, argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
	return Save(screen, argv[1], std::atoi(argv[2]), std::atoi(argv[3]));
}
