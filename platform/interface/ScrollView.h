#ifndef PLATFORM_INTERFACE_SCROLLVIEW_H
#define PLATFORM_INTERFACE_SCROLLVIEW_H

#include <interface/ScrollBar.h>
#include <interface/View.h>

// A frame around a target view with scroll bars along its right and bottom
// edges. The target keeps its size; the scroll view grows around it.
class BScrollView : public BView {
public:
	BScrollView(const char* name, BView* target,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = 0,
		bool horizontal = false, bool vertical = false, border_style border = B_FANCY_BORDER);
	~BScrollView() override;

	void Draw(BRect updateRect) override;
	BScrollBar* ScrollBar(orientation direction) const;
	BView* Target() const;
	border_style Border() const;

private:
	BView* fTarget;
	BScrollBar* fHorizontal = nullptr;
	BScrollBar* fVertical = nullptr;
	border_style fBorder;
};

#endif
