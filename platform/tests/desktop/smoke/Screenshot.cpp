// Saves the X screen as a PNG and prints the colour at a point of it, so the
// smoke test can wait for what the window shows:
//   desktop_screenshot <file.png> <x> <y>   prints "rrggbb"

#include <cairo.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
	if (argc != 4) {
		std::fprintf(stderr, "usage: %s <file.png> <x> <y>\n", argv[0]);
		return 2;
	}
	Display* display = XOpenDisplay(nullptr);
	if (display == nullptr) {
		std::fprintf(stderr, "cannot open the display\n");
		return 1;
	}
	Window root = DefaultRootWindow(display);
	XWindowAttributes attributes;
	XGetWindowAttributes(display, root, &attributes);
	const int width = attributes.width, height = attributes.height;
	XImage* image = XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap);
	if (image == nullptr) {
		std::fprintf(stderr, "cannot read the screen\n");
		return 1;
	}
	std::vector<uint32_t> pixels(size_t(width) * height);
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++)
			pixels[size_t(y) * width + x] = uint32_t(XGetPixel(image, x, y)) & 0xffffff;
	}
	XDestroyImage(image);
	XCloseDisplay(display);

	cairo_surface_t* surface = cairo_image_surface_create_for_data(
		reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24, width, height,
		width * 4);
	const bool saved = cairo_surface_write_to_png(surface, argv[1]) == CAIRO_STATUS_SUCCESS;
	cairo_surface_destroy(surface);
	const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
	if (x >= 0 && y >= 0 && x < width && y < height)
		std::printf("%06x\n", pixels[size_t(y) * width + x]);
	return saved ? 0 : 1;
}
