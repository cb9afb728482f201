#ifndef PLATFORM_INTERFACE_TEXTCONTROL_H
#define PLATFORM_INTERFACE_TEXTCONTROL_H

#include <interface/Control.h>

class BTextView;

// A label and, from the divider on, a one-line text field. It invokes when
// Enter is typed in the field or when the field loses the focus changed.
class BTextControl : public BControl {
public:
	BTextControl(BRect frame, const char* name, const char* label, const char* text,
		BMessage* message, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
	~BTextControl() override;

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MakeFocus(bool focus = true) override;
	void FrameResized(float width, float height) override;
	void SetEnabled(bool enabled) override;
	void GetPreferredSize(float* width, float* height) override;

	virtual void SetText(const char* text);
	const char* Text() const;
	BTextView* TextView() const;
	virtual void SetDivider(float divider);
	float Divider() const;
	virtual void SetAlignment(alignment label, alignment text);
	void GetAlignment(alignment* label, alignment* text) const;
	virtual void SetModificationMessage(BMessage* message);
	BMessage* ModificationMessage() const;

	// Platform-internal, from the field.
	void _FieldChanged();
	void _FieldEntered();
	void _FieldFocusLost();

private:
	void _LayoutField();

	BTextView* fText;
	float fDivider;
	alignment fLabelAlignment = B_ALIGN_LEFT;
	BMessage* fModificationMessage = nullptr;
	bool fModified = false;
};

#endif
