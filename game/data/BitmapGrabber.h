#ifndef GAME_DATA_BITMAPGRABBER_H
#define GAME_DATA_BITMAPGRABBER_H

#include <interface/Rect.h>
#include <support/SupportDefs.h>

class BBitmap;
class SpriteFrames;

// Reads one graphics data file: a big-endian header of four floats (the
// picture's bounds) followed by 8-bit palette pixels in bitmap row layout.
// Every load failure is reported through ReportFatal, pixel data shorter
// than the bounds need included; the object then simply holds no data.
class BitmapGrabber {
public:
	// With relativeToAppFolder the name is appended to the application folder.
	BitmapGrabber(const char* name, bool relativeToAppFolder);
	~BitmapGrabber();

	BitmapGrabber(const BitmapGrabber&) = delete;
	BitmapGrabber& operator=(const BitmapGrabber&) = delete;

	// A new B_CMAP8 bitmap of the file's bounds holding its pixels, kept (and
	// owned) by the grabber; null when no data is loaded or the bitmap cannot
	// be made. With freeData the file's bytes are released afterwards.
	BBitmap* MakeBitmap(bool freeData);
	void FreeData();
	void DeleteBitmap();

	// Cuts count frames of width x height from the bitmap at the cursors,
	// advancing them as the master sheet is laid out (FrameCursor.h). Bytes
	// 0xFF and 0x3F become B_TRANSPARENT_8_BIT. Null, without a message, when
	// there is no bitmap or a frame would lie outside it.
	SpriteFrames* GrabFrames(int32 identifier, int32 count, int32 width,
		int32 height, int32* x, int32* y);

	bool HasData() const { return fData != nullptr && fSize != 0; }
	const uint8* Data() const { return fData; }
	int32 Size() const { return fSize; }
	BRect Bounds() const { return fBounds; }
	BBitmap* Bitmap() const { return fBitmap; }

private:
	void Load(const char* path);
	void DropData();
	// The pixel bytes a picture of these bounds holds; 0 for no picture.
	static int64 PixelBytesNeeded(BRect bounds);

	float fHeader[4];
	uint8* fData;
	int32 fSize;
	BRect fBounds;
	BBitmap* fBitmap;
};

#endif
