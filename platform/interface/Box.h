#ifndef PLATFORM_INTERFACE_BOX_H
#define PLATFORM_INTERFACE_BOX_H

#include <interface/View.h>

#include <string>

// A frame around a group of views, with an optional label in its top edge.
class BBox : public BView {
public:
	BBox(BRect frame, const char* name = nullptr,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP,
		border_style border = B_FANCY_BORDER);
	~BBox() override;

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void FrameResized(float width, float height) override;

	virtual void SetBorder(border_style border);
	border_style Border() const;
	virtual void SetLabel(const char* label);
	const char* Label() const;

private:
	std::string fLabel;
	border_style fBorder;
};

#endif
