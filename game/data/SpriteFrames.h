#ifndef GAME_DATA_SPRITEFRAMES_H
#define GAME_DATA_SPRITEFRAMES_H

#include <support/SupportDefs.h>

class BBitmap;

// A run of equal-sized frames cut from the master sheet. Owns its frames.
class SpriteFrames {
public:
	SpriteFrames(int32 width, int32 height, int32 count, int32 identifier);
	~SpriteFrames();

	SpriteFrames(const SpriteFrames&) = delete;
	SpriteFrames& operator=(const SpriteFrames&) = delete;

	bool InitCheck() const { return fFrames != nullptr; }

	// The pixels of a frame, packed rows of Width() bytes; null for an index
	// outside the set or a frame not yet filled.
	uint8* FrameBits(int32 index) const;
	BBitmap* FrameAt(int32 index) const;
	void SetFrame(int32 index, BBitmap* frame);

	int32 Width() const { return fWidth; }
	int32 Height() const { return fHeight; }
	int32 Count() const { return fCount; }
	int32 Identifier() const { return fIdentifier; }

private:
	BBitmap** fFrames;
	int32 fWidth;
	int32 fHeight;
	int32 fCount;
	int32 fIdentifier;
};

#endif
