#ifndef PLATFORM_INTERFACE_BITMAP_H
#define PLATFORM_INTERFACE_BITMAP_H

#include <support/SupportDefs.h>
#include <interface/GraphicsDefs.h>
#include <interface/Rect.h>

// An offscreen picture in memory: B_CMAP8 (one palette index a pixel, rows
// padded to 4 bytes) or B_RGB32 (0xAARRGGBB a pixel). Rows run top to bottom.
class BBitmap {
public:
	BBitmap(BRect bounds, color_space space, bool acceptsViews = false,
		bool needsContiguous = false);
	BBitmap(const BBitmap&) = delete;
	BBitmap& operator=(const BBitmap&) = delete;
	virtual ~BBitmap();

	status_t InitCheck() const;
	bool IsValid() const;

	void* Bits() const;
	int32 BitsLength() const;
	int32 BytesPerRow() const;
	color_space ColorSpace() const;
	BRect Bounds() const;

	// Copies length bytes of data in the colour space space to the bitmap,
	// starting offset bytes into it. Data in the other supported space is
	// converted pixel by pixel; nothing is written past the bitmap's end.
	void SetBits(const void* data, int32 length, int32 offset, color_space space);

	// Bytes a row takes in a space, for a bitmap of this width.
	static int32 BytesPerRowFor(color_space space, int32 width);

private:
	BRect fBounds;
	color_space fSpace;
	int32 fBytesPerRow = 0;
	int32 fLength = 0;
	uint8* fBits = nullptr;
};

#endif
