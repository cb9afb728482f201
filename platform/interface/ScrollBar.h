#ifndef PLATFORM_INTERFACE_SCROLLBAR_H
#define PLATFORM_INTERFACE_SCROLLBAR_H

#include <interface/View.h>

constexpr float B_V_SCROLL_BAR_WIDTH = 14;
constexpr float B_H_SCROLL_BAR_HEIGHT = 14;

// A bar that scrolls its target view between a minimum and a maximum: the
// arrows move by the small step, the track by the big one, the thumb
// (as long as the proportion of the whole that is in sight) follows drags.
class BScrollBar : public BView {
public:
	BScrollBar(BRect frame, const char* name, BView* target, float min, float max,
		orientation direction);
	~BScrollBar() override;

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MouseUp(BPoint where) override;
	virtual void ValueChanged(float newValue);

	void SetValue(float value);
	float Value() const;
	void SetProportion(float proportion);
	float Proportion() const;
	void SetRange(float min, float max);
	void GetRange(float* min, float* max) const;
	void SetSteps(float smallStep, float bigStep);
	void GetSteps(float* smallStep, float* bigStep) const;
	void SetTarget(BView* target);
	BView* Target() const;
	orientation Orientation() const;

	// Platform-internal: the target scrolled by itself.
	void _TargetScrolled(float position);
	// False when its whole target is in sight: then nothing scrolls it.
	bool _ScrollsSomething() const;

private:
	float _Length() const;
	float _Thickness() const;
	BRect _Thumb() const;
	float _ValueAt(float position) const;

	BView* fTarget = nullptr;
	float fMin;
	float fMax;
	float fValue;
	float fProportion = 0;
	float fSmallStep = 1;
	float fBigStep = 10;
	orientation fOrientation;
	bool fDragging = false;
	float fDragOffset = 0;
	bool fScrolling = false;
};

#endif
