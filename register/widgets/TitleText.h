#pragma once

#include <interface/StringView.h>

// The title of a page: bold, 14 points, grey.
class TitleText : public BStringView {
public:
	TitleText(BRect frame, const char* name, const char* text);
};
