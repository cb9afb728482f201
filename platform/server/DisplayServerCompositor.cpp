#include <server/DisplayServerCompositor.h>

#include <algorithm>
#include <cmath>
#include <cstring>

DisplayServerCompositor::DisplayServerCompositor(DisplayServerWindowStack& windows)
	: fWindows(windows)
{
}

bool DisplayServerCompositor::SetFrame(int32 id, BRect frame)
{
	DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return false;
	int32 width = std::max<int32>(1, frame.IntegerWidth() + 1);
	int32 height = std::max<int32>(1, frame.IntegerHeight() + 1);
	if (width != w->width || height != w->height) {
		std::vector<uint32> resized(size_t(width) * height, 0xffffff);
		for (int32 y = 0; y < std::min(height, w->height); y++) {
			std::copy_n(&w->front[size_t(y) * w->width], std::min(width, w->width),
				&resized[size_t(y) * width]);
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
	const int32 stride = bytesPerRow / 4;
	for (const DisplayServerRect& changed : dirty) {
		const DisplayServerRect r = changed & whole;
		if (!r.IsValid())
			continue;
		for (int32 y = r.top; y <= r.bottom; y++) {
			std::memcpy(&w->front[size_t(y) * w->width + r.left],
				pixels + size_t(y) * stride + r.left, size_t(r.Width()) * 4);
		}
		w->unshown.Include(r);
	}
	w->presents++;
	return true;
}

namespace {

DisplayServerRect PixelsOf(const DisplayServerLayer& layer)
{
	const int32 left = int32(std::floor(layer.frame.left));
	const int32 top = int32(std::floor(layer.frame.top));
	return {left, top, left + layer.width - 1, top + layer.height - 1};
}

}  // namespace

bool DisplayServerCompositor::SetLayer(int32 id, int32 layerId, BRect frame,
	const uint32* pixels, int32 bytesPerRow)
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
		layer = w->layers.emplace(w->layers.end());
		layer->id = layerId;
	}
	layer->frame = frame;
	layer->width = std::max<int32>(0, frame.IntegerWidth() + 1);
	layer->height = std::max<int32>(0, frame.IntegerHeight() + 1);
	layer->pixels.resize(size_t(layer->width) * layer->height);
	for (int32 y = 0; y < layer->height; y++) {
		std::memcpy(&layer->pixels[size_t(y) * layer->width],
			pixels + size_t(y) * (bytesPerRow / 4), size_t(layer->width) * 4);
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
	return layer.frame.left < 0 || layer.frame.top < 0
		|| layer.frame.left + layer.width > window.width
		|| layer.frame.top + layer.height > window.height;
}

bool DisplayServerCompositor::Composite(int32 id, BRect area, std::vector<uint32>* pixels,
	int32* width, int32* height) const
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
	pixels->assign(size_t(*width) * *height, 0);
	if (!r.IsValid())
		return true;
	DisplayServerCanvas canvas;
	canvas.pixels = pixels->data();
	canvas.bytesPerRow = *width * 4;
	canvas.width = *width;
	canvas.height = *height;
	canvas.left = r.left;
	canvas.top = r.top;
	ComposeRect(*w, r, canvas);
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
	w->unshown.MakeEmpty();
	const int32 scale = std::max<int32>(1, canvas.scale);
	composed->ClipTo(std::min(w->width, canvas.left + canvas.width / scale),
		std::min(w->height, canvas.top + canvas.height / scale));
	for (const DisplayServerRect& r : *composed)
		ComposeRect(*w, r & DisplayServerRect{canvas.left, canvas.top, w->width - 1, w->height - 1},
			canvas);
	return true;
}

namespace {

// One row of window pixels into the canvas, each pixel scale times.
void ScaleRow(const uint32* __restrict from, uint32* __restrict to, int32 count, int32 scale)
{
	if (scale == 1) {
		std::memcpy(to, from, size_t(count) * 4);
		return;
	}
	for (int32 x = 0; x < count; x++) {
		const uint32 pixel = from[x];
		for (int32 k = 0; k < scale; k++)
			to[x * scale + k] = pixel;
	}
}

uint32* CanvasRow(const DisplayServerCanvas& canvas, int32 x, int32 y)
{
	return reinterpret_cast<uint32*>(reinterpret_cast<uint8*>(canvas.pixels)
			   + size_t(y - canvas.top) * canvas.scale * canvas.bytesPerRow)
		+ size_t(x - canvas.left) * canvas.scale;
}

}  // namespace

void DisplayServerCompositor::ComposeRect(const DisplayServerWindow& window,
	const DisplayServerRect& rect, const DisplayServerCanvas& canvas)
{
	if (!rect.IsValid())
		return;
	const int32 scale = std::max<int32>(1, canvas.scale);
	for (int32 y = rect.top; y <= rect.bottom; y++) {
		ScaleRow(&window.front[size_t(y) * window.width + rect.left],
			CanvasRow(canvas, rect.left, y), rect.Width(), scale);
	}
	for (const DisplayServerLayer& layer : window.layers) {
		const DisplayServerRect frame = PixelsOf(layer);
		const DisplayServerRect part = frame & rect;
		if (!part.IsValid())
			continue;
		for (int32 y = part.top; y <= part.bottom; y++) {
			ScaleRow(&layer.pixels[size_t(y - frame.top) * layer.width + part.left - frame.left],
				CanvasRow(canvas, part.left, y), part.Width(), scale);
		}
	}
	// The copies below a row, for scales above one.
	for (int32 y = rect.top; y <= rect.bottom && scale > 1; y++) {
		uint8* row = reinterpret_cast<uint8*>(CanvasRow(canvas, rect.left, y));
		for (int32 k = 1; k < scale; k++) {
			std::memcpy(row + size_t(k) * canvas.bytesPerRow, row,
				size_t(rect.Width()) * scale * 4);
		}
	}
}
