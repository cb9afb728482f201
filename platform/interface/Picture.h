#ifndef PLATFORM_INTERFACE_PICTURE_H
#define PLATFORM_INTERFACE_PICTURE_H

// Drawing kept for drawing again: what a view draws between BeginPicture
// and EndPicture goes into the picture instead of the window or the page,
// in the view's coordinates, and DrawPicture draws it anywhere, as often as
// wanted. A printed page holds a picture once and each use as a reference
// to it; a picture may be deleted before the job that drew it is committed. Used by one thread at a time, as the view that records or draws it.
//
//   view->BeginPicture(new BPicture);
//   view->FillRect(BRect(0, 0, 2, 17));
//   BPicture* bar = view->EndPicture();
//   view->DrawPicture(bar, BPoint(40, 10));
//   delete bar;

#include <interface/Rect.h>

typedef struct _cairo_surface cairo_surface_t;

class BPicture {
public:
	BPicture();
	~BPicture();

	BPicture(const BPicture&) = delete;
	BPicture& operator=(const BPicture&) = delete;

	// How far from the view's origin a picture holds drawing, every way.
	static constexpr float kReach = 16384;

private:
	friend class BView;

	cairo_surface_t* fRecording;  // in the view's coordinates, kReach each way
	BRect fInked;				  // what the drawing covers, found when the recording ends
};

#endif
