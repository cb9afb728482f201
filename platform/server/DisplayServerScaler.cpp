#include <server/DisplayServerScaler.h>

#include <algorithm>
#include <cmath>

#include <pixman.h>

DisplayServerRect DisplayServerScaler::Reach(const DisplayServerRect& changed,
	const DisplayServerPlacement& placement)
{
	// An output pixel mixes the two window pixels nearest its centre: one
	// window pixel of margin on each side covers every pixel that mixes a
	// changed one.
	const double zoom = placement.zoom;
	DisplayServerRect reach;
	reach.left = int32(std::floor((changed.left - 1) * zoom));
	reach.top = int32(std::floor((changed.top - 1) * zoom));
	reach.right = int32(std::ceil((changed.right + 2) * zoom));
	reach.bottom = int32(std::ceil((changed.bottom + 2) * zoom));
	return reach
		& DisplayServerRect{0, 0, placement.pictureWidth - 1, placement.pictureHeight - 1};
}

void DisplayServerScaler::Scale(const uint32* from, int32 width, int32 height, uint32* to,
	int32 toBytesPerRow, const DisplayServerPlacement& placement, const DisplayServerRect& part)
{
	if (!part.IsValid() || width < 1 || height < 1)
		return;
	pixman_image_t* source = pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height,
		const_cast<uint32*>(from), width * 4);
	pixman_image_t* target = pixman_image_create_bits(PIXMAN_x8r8g8b8, placement.pictureWidth,
		placement.pictureHeight, to, toBytesPerRow);
	if (source != nullptr && target != nullptr) {
		// Output to window coordinates; the picture's edges repeat outwards
		// so that they are not mixed with black.
		pixman_transform_t transform;
		pixman_transform_init_scale(&transform,
			pixman_double_to_fixed(double(width) / placement.pictureWidth),
			pixman_double_to_fixed(double(height) / placement.pictureHeight));
		pixman_image_set_transform(source, &transform);
		pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
		pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
		pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, target, part.left, part.top, 0,
			0, part.left, part.top, part.Width(), part.Height());
	}
	if (source != nullptr)
		pixman_image_unref(source);
	if (target != nullptr)
		pixman_image_unref(target);
}
