#pragma once

#include <interface/StringView.h>

// A label that takes the plain font and the grey of its page when attached.
class GrayLabel : public BStringView {
public:
	GrayLabel(BRect frame, const char* name, const char* text);

	void AttachedToWindow() override;
};
