#pragma once

#include <interface/TextView.h>

// A paragraph of explanation on a page: wrapped, grey, plain font. Clicks
// are ignored so it never takes the focus from the fields.
class WrapText : public BTextView {
public:
	WrapText(BRect frame, const char* name, const char* text);

	void MouseDown(BPoint where) override;
};
