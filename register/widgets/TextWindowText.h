#pragma once

#include <interface/TextView.h>

// A free text that fills its window and keeps its text rectangle fitted to
// its bounds when the frame changes.
class TextWindowText : public BTextView {
public:
	explicit TextWindowText(BRect frame);

	void FrameResized(float width, float height) override;

private:
	void FitTextRect();
};
