#include "data/BitmapGrabber.h"

#include "base/AppFolder.h"
#include "base/ReportFatal.h"
#include "data/DataFileType.h"
#include "data/FrameCursor.h"
#include "data/SpriteFrames.h"

#include <interface/Bitmap.h>
#include <storage/File.h>
#include <support/BigEndianReader.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

static const char* const kClassName = "BitmapGrabber";


BitmapGrabber::BitmapGrabber(const char* name, bool relativeToAppFolder)
	: fHeader{},
	  fData(nullptr),
	  fSize(0),
	  fBounds(0, 0, -1, -1),
	  fBitmap(nullptr)
{
	char path[2048];
	if (relativeToAppFolder)
		snprintf(path, sizeof(path), "%s%s", AppFolder(), name);
	else
		snprintf(path, sizeof(path), "%s", name);
	Load(path);
}


BitmapGrabber::~BitmapGrabber()
{
	FreeData();
	DeleteBitmap();
}


void BitmapGrabber::Load(const char* path)
{
	// Opened for writing too: the type correction needs it, and a file that
	// cannot be written counts as missing.
	BFile file(path, B_READ_WRITE);
	if (file.InitCheck() != B_OK) {
		ReportFatalFormat("%s $ Cannot open target file '%s'.", kClassName, path);
		return;
	}
	CorrectDataFileType(&file);

	off_t length = 0;
	if (file.GetSize(&length) != B_OK || int32(length) <= 0) {
		fSize = 0;
		ReportFatalFormat("%s $ Cannot inspect target file length.", kClassName);
		return;
	}
	fSize = int32(length);
	fData = new (std::nothrow) uint8[fSize];
	if (fData == nullptr) {
		fSize = 0;
		ReportFatalFormat("%s $ Cannot allocate buffer for file input.", kClassName);
		return;
	}

	file.Seek(0, SEEK_SET);
	uint8 header[16];
	if (file.Read(header, sizeof(header)) != ssize_t(sizeof(header))) {
		DropData();
		ReportFatalFormat("%s $ Cannot read file header.", kClassName);
		return;
	}
	BigEndianReader fields(header, sizeof(header));
	for (float& edge : fHeader)
		fields.ReadFloat(&edge);
	fBounds = BRect(fHeader[0], fHeader[1], fHeader[2], fHeader[3]);

	fSize -= 16;
	// A cut file would show a picture with pieces missing: the rows its
	// bounds promise must all be there.
	if (file.Read(fData, fSize) != ssize_t(fSize) || fSize < PixelBytesNeeded(fBounds)) {
		DropData();
		ReportFatalFormat("%s $ Cannot read file data.", kClassName);
	}
}


int64 BitmapGrabber::PixelBytesNeeded(BRect bounds)
{
	if (!bounds.IsValid())
		return 0;
	// Bounds wider than any bitmap need more than any file can hold.
	const int64 width = std::min<int64>(int64(bounds.IntegerWidth()) + 1, INT32_MAX / 4);
	const int64 height = int64(bounds.IntegerHeight()) + 1;
	return int64(BBitmap::BytesPerRowFor(B_CMAP8, int32(width))) * height;
}


void BitmapGrabber::DropData()
{
	fSize = 0;
	delete[] fData;
	fData = nullptr;
}


BBitmap*
BitmapGrabber::MakeBitmap(bool freeData)
{
	if (!HasData())
		return nullptr;

	fBitmap = new (std::nothrow) BBitmap(fBounds, B_CMAP8, false, false);
	if (fBitmap != nullptr && !fBitmap->IsValid()) {
		// Bounds from the file that no bitmap can have.
		delete fBitmap;
		fBitmap = nullptr;
	}
	if (fBitmap == nullptr)
		return nullptr;

	fBitmap->SetBits(fData, fSize, 0, B_CMAP8);
	if (freeData)
		FreeData();
	return fBitmap;
}


void BitmapGrabber::FreeData()
{
	// A 16-byte file leaves an allocated block of no pixels: free it as well.
	if (fData != nullptr)
		DropData();
}


void BitmapGrabber::DeleteBitmap()
{
	delete fBitmap;
	fBitmap = nullptr;
}


SpriteFrames*
BitmapGrabber::GrabFrames(int32 identifier, int32 count, int32 width,
	int32 height, int32* x, int32* y)
{
	if (count <= 0 || width <= 0 || height <= 0)
		return nullptr;
	SpriteFrames* frames = new (std::nothrow) SpriteFrames(width, height, count,
		identifier);
	if (frames == nullptr)
		return nullptr;
	if (!frames->InitCheck()) {
		delete frames;
		return nullptr;
	}

	uint8* scratch = new (std::nothrow) uint8[size_t(width) * height];
	const uint8* pixels = fBitmap != nullptr
		? static_cast<const uint8*>(fBitmap->Bits())
		: nullptr;
	if (scratch == nullptr || pixels == nullptr) {
		delete[] scratch;
		delete frames;
		return nullptr;
	}

	const BRect bounds = fBitmap->Bounds();
	const int32 bytesPerRow = fBitmap->BytesPerRow();
	const int64 length = fBitmap->BitsLength();

	for (int32 i = 0; i < count; i++) {
		// A frame that overhangs the right edge continues on the next row, as
		// the sheet's memory runs; one that overhangs the sheet's end fails
		// the set rather than being read past the bitmap.
		const int64 end = int64(*y + height - 1) * bytesPerRow + *x + width;
		if (*x < 0 || *y < 0 || end > length) {
			delete[] scratch;
			delete frames;
			return nullptr;
		}

		const uint8* source = pixels + size_t(*y) * bytesPerRow + *x;
		uint8* target = scratch;
		for (int32 row = 0; row < height; row++) {
			for (int32 column = 0; column < width; column++) {
				const uint8 byte = source[column];
				*target++ = byte == 0xFF || byte == 0x3F ? B_TRANSPARENT_8_BIT : byte;
			}
			source += bytesPerRow;
		}
		AdvanceFrameCursor(x, y, width, height, bounds.right);

		BBitmap* frame = new (std::nothrow) BBitmap(BRect(0, 0, width - 1,
														height - 1),
			B_CMAP8);
		if (frame == nullptr || !frame->IsValid()) {
			delete frame;
			delete[] scratch;
			delete frames;
			return nullptr;
		}
		frame->SetBits(scratch, width * height, 0, B_CMAP8);
		frames->SetFrame(i, frame);
	}

	delete[] scratch;
	return frames;
}
