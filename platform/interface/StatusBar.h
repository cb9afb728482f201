#ifndef PLATFORM_INTERFACE_STATUSBAR_H
#define PLATFORM_INTERFACE_STATUSBAR_H

#include <interface/ControlLook.h>
#include <interface/View.h>

#include <string>

// A progress bar with two lines of text above it: label and text on the
// left, trailing text and trailing label on the right.
class BStatusBar : public BView {
public:
	BStatusBar(BRect frame, const char* name, const char* label = nullptr,
		const char* trailingLabel = nullptr);
	~BStatusBar() override;

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void MessageReceived(BMessage* message) override;
	void GetPreferredSize(float* width, float* height) override;

	virtual void SetBarColor(rgb_color color);
	rgb_color BarColor() const;
	virtual void SetBarHeight(float height);
	float BarHeight() const;
	virtual void SetText(const char* text);
	const char* Text() const;
	virtual void SetTrailingText(const char* text);
	const char* TrailingText() const;
	virtual void SetMaxValue(float max);
	float MaxValue() const;
	float CurrentValue() const;
	// Moves the bar on by delta, and sets the texts that are given.
	virtual void Update(float delta, const char* text = nullptr,
		const char* trailingText = nullptr);
	// Back to 0 with new labels and no texts.
	virtual void Reset(const char* label = nullptr, const char* trailingLabel = nullptr);
	const char* Label() const;
	const char* TrailingLabel() const;

private:
	float _TextHeight() const;
	void _DrawTexts();
	void _DrawBar();

	std::string fLabel;
	std::string fTrailingLabel;
	std::string fText;
	std::string fTrailingText;
	float fValue = 0;
	float fMax = 100;
	float fBarHeight = 16;
	rgb_color fBarColor = control_look::kStatusBar;
};

#endif
