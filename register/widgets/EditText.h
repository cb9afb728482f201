#pragma once

#include <interface/Box.h>

class AlignedText;

// A field: a fancy-bordered box holding one AlignedText inset by a point.
// The text bears the box's name, so FindView(name) finds the text itself.
class EditText : public BBox {
public:
	EditText(BRect frame, const char* name, const char* text, bool rightAligned = false);

	AlignedText* TextView() const { return fText; }

	void Show() override;
	void Hide() override;

private:
	AlignedText* fText;
};
