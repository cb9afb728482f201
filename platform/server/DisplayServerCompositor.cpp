/*
 * Keeps a picture per window in its record in the shared window stack and merges it with the
 * layers on demand. Present and SetLayer copy the caller's pixels into the record and add the
 * touched rectangles to its unshown region; RemoveLayer adds the rectangle it uncovers.
 * ComposeChanges later drains that region into a canvas, while Composite reads any area and leaves
 * the region alone. Both draw through ComposeRect, so a backend and a reader of pixels get the
 * same stacking.
 */
#include <server/DisplayServerCompositor.h>

#include <algorithm>
#include <cmath>
#include <cstring>

DisplayServerCompositor::DisplayServerCompositor(DisplayServerWindowStack& windows)
	: fWindows(windows)
{
}

void DisplayServerCompositor::Open(DisplayServerWindow& window)
{
	// Needs width, height and scale already set in the record. The size_t cast comes first so that
	// the whole product is computed in the wide type.
	window.front.assign(size_t(window.width) * window.height * window.scale * window.scale,
		0xffffff);
}

DisplayServerPixels DisplayServerCompositor::FrontOf(const DisplayServerWindow& window)
{
	// Read only, but the resampler takes one kind of picture.
	return {const_cast<uint32*>(window.front.data()), window.width * window.scale * 4,
		window.scale};
}

bool DisplayServerCompositor::SetFrame(int32 id, BRect frame)
{
	DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return false;
	// A BRect includes its right and bottom edges, so 0 to 99 is 100 pixels wide; an empty or
	// inverted frame still gives one pixel.
	int32 width = std::max<int32>(1, frame.IntegerWidth() + 1);
	int32 height = std::max<int32>(1, frame.IntegerHeight() + 1);
	if (width != w->width || height != w->height) {
		const int32 s = w->scale;
		// The row length changes with the width, so the overlap is copied row by row. Going from
		// 100 x 50 to 120 x 40 at scale 2 copies 80 rows of 200 pixels into rows of 240.
		std::vector<uint32> resized(size_t(width) * height * s * s, 0xffffff);
		for (int32 y = 0; y < std::min(height, w->height) * s; y++) {
			std::copy_n(&w->front[size_t(y) * w->width * s], std::min(width, w->width) * s,
				&resized[size_t(y) * width * s]);
		}
		w->front.swap(resized);
		w->width = width;
		w->height = height;
	}
	w->frame = frame;
	return true;
}

bool DisplayServerCompositor::Present(int32 id, const uint32* pixels, int32 bytesPerRow,
	const DisplayServerRegion& dirty)
{
	DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return false;
	const DisplayServerRect whole{0, 0, w->width - 1, w->height - 1};
	const DisplayServerPixels from{const_cast<uint32*>(pixels), bytesPerRow, w->scale};
	const DisplayServerPixels to = FrontOf(*w);
	for (const DisplayServerRect& changed : dirty) {
		// Clipped to the window, since front holds nothing beyond it.
		const DisplayServerRect r = changed & whole;
		if (!r.IsValid())
			continue;
		DisplayServerResampler::Copy(from, to, r);
		w->unshown.Include(r);
	}
	w->presents++;
	return true;
}

namespace {

DisplayServerRect PixelsOf(const DisplayServerLayer& layer)
{
	// Floor, not a plain cast, which would round toward zero: a left of -0.5 with width 10 covers
	// -1 to 8. A width of 0 puts right before left, an invalid rectangle.
	const int32 left = int32(std::floor(layer.frame.left));
	const int32 top = int32(std::floor(layer.frame.top));
	return {left, top, left + layer.width - 1, top + layer.height - 1};
}

}  // namespace

bool DisplayServerCompositor::SetLayer(int32 id, int32 layerId, BRect frame,
	const uint32* pixels, int32 bytesPerRow, int32 scale)
{
	DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return false;
	auto layer = std::find_if(w->layers.begin(), w->layers.end(),
		[layerId](const DisplayServerLayer& l) { return l.id == layerId; });
	if (layer != w->layers.end()) {
		// What it covered before shows again where it no longer does.
		w->unshown.Include(PixelsOf(*layer));
	} else {
		// A new layer goes last and so is drawn over the others; one that is set again keeps its
		// place in the order.
		layer = w->layers.emplace(w->layers.end());
		layer->id = layerId;
	}
	layer->frame = frame;
	layer->width = std::max<int32>(0, frame.IntegerWidth() + 1);
	layer->height = std::max<int32>(0, frame.IntegerHeight() + 1);
	const int32 s = scale == w->scale ? scale : 1;
	layer->scale = s;
	layer->pixels.resize(size_t(layer->width) * layer->height * s * s);
	// Drops any padding at the end of the caller's rows: ComposeRect takes the stored rows to be
	// exactly width x scale pixels long.
	for (int32 y = 0; y < layer->height * s; y++) {
		std::memcpy(&layer->pixels[size_t(y) * layer->width * s],
			pixels + size_t(y) * (bytesPerRow / 4), size_t(layer->width) * s * 4);
	}
	w->unshown.Include(PixelsOf(*layer));
	return true;
}

bool DisplayServerCompositor::RemoveLayer(int32 id, int32 layerId)
{
	DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return false;
	auto existing = std::find_if(w->layers.begin(), w->layers.end(),
		[layerId](const DisplayServerLayer& l) { return l.id == layerId; });
	if (existing == w->layers.end())
		return false;
	w->unshown.Include(PixelsOf(*existing));
	w->layers.erase(existing);
	return true;
}

bool DisplayServerCompositor::SticksOut(const DisplayServerWindow& window,
	const DisplayServerLayer& layer)
{
	// Right and bottom are exclusive here: in a window 100 wide, a layer at 90 with width 10 is
	// still inside.
	return layer.frame.left < 0 || layer.frame.top < 0
		|| layer.frame.left + layer.width > window.width
		|| layer.frame.top + layer.height > window.height;
}

bool DisplayServerCompositor::Composite(int32 id, BRect area, std::vector<uint32>* pixels,
	int32* width, int32* height, int32 scale) const
{
	const DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return false;
	DisplayServerRegion region;
	region.Include(area);
	region.ClipTo(w->width, w->height);
	const DisplayServerRect r = region.Frame();
	*width = std::max(0, r.Width());
	*height = std::max(0, r.Height());
	// With a window scale of 2, scales 1, 2 and 4 pass and 3 fails. Width and height are already
	// set by then, but pixels is left as it was.
	if (scale < 1 || (scale % w->scale != 0 && w->scale % scale != 0))
		return false;
	pixels->assign(size_t(*width) * *height * scale * scale, 0);
	// An area wholly outside the window is a success with no pixels.
	if (!r.IsValid())
		return true;
	DisplayServerCanvas canvas;
	canvas.pixels = pixels->data();
	canvas.bytesPerRow = *width * scale * 4;
	canvas.width = *width * scale;
	canvas.height = *height * scale;
	canvas.scale = scale;
	canvas.left = r.left;
	canvas.top = r.top;
	ComposeRect(*w, r, canvas);
	// The top byte of stored pixels is unspecified, so it is cleared to give callers plain
	// 0x00RRGGBB.
	for (uint32& pixel : *pixels)
		pixel &= 0xffffff;
	return true;
}

bool DisplayServerCompositor::ComposeChanges(int32 id, const DisplayServerCanvas& canvas,
	bool whole, DisplayServerRegion* composed)
{
	DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return false;
	composed->MakeEmpty();
	if (whole)
		composed->Include(DisplayServerRect{0, 0, w->width - 1, w->height - 1});
	else
		composed->Include(w->unshown);
	// Emptied only after it was copied to composed, so each change is handed out once.
	w->unshown.MakeEmpty();
	// At least 1, because the canvas size is divided by it: a canvas with left 10, width 200 and
	// scale 2 ends at window column 110.
	const int32 scale = std::max<int32>(1, canvas.scale);
	composed->ClipTo(std::min(w->width, canvas.left + canvas.width / scale),
		std::min(w->height, canvas.top + canvas.height / scale));
	for (const DisplayServerRect& r : *composed)
		ComposeRect(*w, r & DisplayServerRect{canvas.left, canvas.top, w->width - 1, w->height - 1},
			canvas);
	return true;
}

void DisplayServerCompositor::ComposeRect(const DisplayServerWindow& window,
	const DisplayServerRect& rect, const DisplayServerCanvas& canvas)
{
	if (!rect.IsValid())
		return;
	const DisplayServerPixels to{canvas.pixels, canvas.bytesPerRow,
		std::max<int32>(1, canvas.scale), canvas.left, canvas.top};
	// The window's own pixels go first and the layers follow in list order, so a later layer lands
	// on top.
	DisplayServerResampler::Copy(FrontOf(window), to, rect);
	for (const DisplayServerLayer& layer : window.layers) {
		const DisplayServerRect frame = PixelsOf(layer);
		const DisplayServerPixels from{const_cast<uint32*>(layer.pixels.data()),
			layer.width * layer.scale * 4, layer.scale, frame.left, frame.top};
		DisplayServerResampler::Copy(from, to, frame & rect);
	}
}
