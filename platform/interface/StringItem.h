/*
 * Declares a list row that keeps its own copy of its text and a cached baseline.
 */
#ifndef PLATFORM_INTERFACE_STRINGITEM_H
#define PLATFORM_INTERFACE_STRINGITEM_H

#include <interface/ListItem.h>

#include <string>

// A row that shows one line of text.
class BStringItem : public BListItem {
public:
	explicit BStringItem(const char* text, uint32 outlineLevel = 0, bool expanded = true);
	~BStringItem() override;

	void DrawItem(BView* owner, BRect frame, bool complete = false) override;
	void Update(BView* owner, const BFont* font) override;
	virtual void SetText(const char* text);
	const char* Text() const;

private:
	std::string fText;
	// Distance from the row's top to the text baseline; 0 until Update measures the font.
	float fBaseline = 0;
};

#endif
