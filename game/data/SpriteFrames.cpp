/*
 * Keeps an array of owned bitmaps that starts out empty and is filled through SetFrame.
 */
#include "data/SpriteFrames.h"

#include <interface/Bitmap.h>

#include <new>

SpriteFrames::SpriteFrames(int32 width, int32 height, int32 count, int32 identifier)
	: fFrames(nullptr),
	  fWidth(width),
	  fHeight(height),
	  fCount(count > 0 ? count : 0),
	  fIdentifier(identifier)
{
	// The trailing () nulls every slot, so unfilled ones can be deleted. At least one slot is
	// allocated even for a count of 0.
	fFrames = new (std::nothrow) BBitmap*[fCount > 0 ? fCount : 1]();
}


SpriteFrames::~SpriteFrames()
{
	if (fFrames == nullptr)
		return;
	for (int32 i = 0; i < fCount; i++)
		delete fFrames[i];
	delete[] fFrames;
}


BBitmap*
SpriteFrames::FrameAt(int32 index) const
{
	if (fFrames == nullptr || index < 0 || index >= fCount)
		return nullptr;
	return fFrames[index];
}


uint8*
SpriteFrames::FrameBits(int32 index) const
{
	BBitmap* frame = FrameAt(index);
	return frame != nullptr ? static_cast<uint8*>(frame->Bits()) : nullptr;
}


void SpriteFrames::SetFrame(int32 index, BBitmap* frame)
{
	// A frame refused here is not taken over: the caller still owns it.
	if (fFrames == nullptr || index < 0 || index >= fCount)
		return;
	delete fFrames[index];
	fFrames[index] = frame;
}
