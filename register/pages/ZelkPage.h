#pragma once

#include <interface/View.h>

// One step of the order form, shown in the page area of the order window.
class ZelkPage : public BView {
public:
	ZelkPage(BRect frame, const char* name);

	void AttachedToWindow() override;

	// Whether the page's entries are acceptable. A quiet check shows nothing;
	// otherwise the page explains the problem itself.
	virtual bool Validate(bool quiet);

protected:
	// Text areas span the page less a margin on each side.
	float Right() const { return Bounds().right - 8; }
};
