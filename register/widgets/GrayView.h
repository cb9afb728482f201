#pragma once

#include <interface/View.h>

// A plain grey container, for groups of fields shown one at a time.
class GrayView : public BView {
public:
	GrayView(BRect frame, const char* name, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);
};
