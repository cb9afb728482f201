#ifndef GAME_DIALOGS_STRINGCONTROL_H
#define GAME_DIALOGS_STRINGCONTROL_H

#include <interface/Control.h>
#include <interface/Font.h>

// A control that looks like a line of text: its label turns to the highlight
// colour while the pointer is over it or while it has the focus, and a click
// sends its message at once.
class StringControl : public BControl {
public:
	// Without colours the label is black and highlights in (0, 100, 255);
	// without a font it uses the plain font.
	StringControl(BRect frame, const char* name, const char* label, BMessage* message,
		const rgb_color* highlightColor, const rgb_color* normalColor, const BFont* font,
		uint32 resizingMode, uint32 flags);
	~StringControl() override;

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MakeFocus(bool focused = true) override;
	void GetPreferredSize(float* width, float* height) override;
	void ResizeToPreferred() override;
	void SetEnabled(bool enabled) override;

	rgb_color NormalColor() const { return fNormalColor; }
	rgb_color HighlightColor() const { return fHighlightColor; }
	BPoint TextOrigin() const { return fTextOrigin; }

private:
	BFont fFont;
	BPoint fTextOrigin;
	rgb_color fNormalColor;
	rgb_color fHighlightColor;
	bool fEnabled;
	bool fPointerInside;
	bool fFocused;
};

#endif
