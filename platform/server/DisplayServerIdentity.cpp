/*
 * Works out the name and window icon by which the desktop knows an executable. OfThisProgram
 * resolves the running binary through /proc and passes its path to Of, which takes the name from
 * the path and the icon from the file's resources. DecodeIcon lets cairo pull the PNG bytes
 * through ReadPng, then copies the pixels out. A failure leaves the defaults in place: a name
 * without an icon, or an empty identity when the program's own path cannot be read.
 */
#include <server/DisplayServerIdentity.h>

#include <storage/ResourceArchive.h>

#include <cairo.h>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const type_code kIconType = 'PNG ';
const int32 kIconId = 1;
const int32 kLargestIcon = 1024;

struct PngSource {
	const std::vector<uint8>* bytes;
	size_t at;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length)
{
	PngSource* source = static_cast<PngSource*>(closure);
	// The offset never passes the size, so this subtraction cannot wrap. Cairo needs exactly
	// length bytes, so a short rest is an error.
	if (source->bytes->size() - source->at < length)
		return CAIRO_STATUS_READ_ERROR;
	std::memcpy(data, source->bytes->data() + source->at, length);
	source->at += length;
	return CAIRO_STATUS_SUCCESS;
}

// Decodes the PNG into identity's icon; a picture that does not decode, or
// one of no sensible size, leaves the program without a window icon.
void DecodeIcon(const std::vector<uint8>& png, DisplayServerIdentity* identity)
{
	PngSource source{&png, 0};
	cairo_surface_t* picture = cairo_image_surface_create_from_png_stream(&ReadPng, &source);
	// Cairo decodes a PNG without alpha as RGB24, so such a picture gives no icon.
	if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS
		&& cairo_image_surface_get_format(picture) == CAIRO_FORMAT_ARGB32) {
		const int32 width = cairo_image_surface_get_width(picture);
		const int32 height = cairo_image_surface_get_height(picture);
		if (width > 0 && height > 0 && width <= kLargestIcon && height <= kLargestIcon) {
			const uint8* data = cairo_image_surface_get_data(picture);
			const int stride = cairo_image_surface_get_stride(picture);
			identity->icon.resize(size_t(width) * size_t(height));
			// Rows are copied one by one because the stride is cairo's to choose, while icon is
			// packed.
			for (int32 y = 0; y < height; y++)
				std::memcpy(&identity->icon[size_t(y) * size_t(width)], data + y * stride,
					size_t(width) * 4);
			identity->iconWidth = width;
			identity->iconHeight = height;
		}
	}
	cairo_surface_destroy(picture);
}

}  // namespace

DisplayServerIdentity DisplayServerIdentity::OfThisProgram()
{
	char path[4096];
	// readlink writes no terminator, so one byte is kept back for it.
	ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
	if (length <= 0)
		return DisplayServerIdentity();
	path[length] = '\0';
	return Of(path);
}

DisplayServerIdentity DisplayServerIdentity::Of(const char* path)
{
	DisplayServerIdentity identity;
	const char* slash = std::strrchr(path, '/');
	identity.name = slash != nullptr ? slash + 1 : path;
	int fd = open(path, O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return identity;
	std::vector<storage_private::ResourceItem> items;
	if (storage_private::read_file_resources(fd, &items) == B_OK) {
		for (const auto& item : items) {
			if (item.type == kIconType && item.id == kIconId)
				DecodeIcon(item.data, &identity);
		}
	}
	close(fd);
	return identity;
}

std::string DisplayServerIdentity::TitleFor(const std::string& title) const
{
	return title.empty() ? name : title;
}
