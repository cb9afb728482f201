#include <interface/Picture.h>

#include <cairo.h>

namespace {

// A recording without bounds loses what it holds when it goes before a
// page that uses it is written out; one of bounds keeps it.
const cairo_rectangle_t kBounds = {-BPicture::kReach, -BPicture::kReach, 2 * BPicture::kReach,
	2 * BPicture::kReach};

}  // namespace

BPicture::BPicture()
	: fRecording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &kBounds))
{
}

BPicture::~BPicture()
{
	cairo_surface_destroy(fRecording);
}
