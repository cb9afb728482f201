#ifndef PLATFORM_INTERFACE_STRINGVIEW_H
#define PLATFORM_INTERFACE_STRINGVIEW_H

#include <interface/View.h>

#include <string>

// One line of text, aligned in its frame, on the baseline the font puts it.
class BStringView : public BView {
public:
	BStringView(BRect frame, const char* name, const char* text,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW);

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void GetPreferredSize(float* width, float* height) override;

	void SetText(const char* text);
	const char* Text() const;
	void SetAlignment(alignment flag);
	alignment Alignment() const;

private:
	std::string fText;
	alignment fAlignment = B_ALIGN_LEFT;
};

#endif
