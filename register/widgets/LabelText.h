#pragma once

#include <interface/StringView.h>

// A grey label in the plain font, set up when it is made.
class LabelText : public BStringView {
public:
	LabelText(BRect frame, const char* name, const char* text,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);
};
