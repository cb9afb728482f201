/*
 * Holds the state that controls share and turns a key or a subclass's call into a message to the
 * target. SetValue and SetEnabled redraw only on a change. Invoke adds the current value to a copy
 * of the message and hands it to BInvoker.
 */
#include <interface/Control.h>

#include <app/Message.h>
#include <interface/ControlLook.h>
#include <interface/Window.h>
#include <kernel/OS.h>

BControl::BControl(BRect frame, const char* name, const char* label, BMessage* message,
	uint32 resizingMode, uint32 flags)
	: BView(frame, name, resizingMode, flags),
	  BInvoker(message, nullptr),
	  fLabel(label != nullptr ? label : "")
{
	SetViewColor(control_look::kPanel);
	SetLowColor(control_look::kPanel);
}

BControl::~BControl() = default;

void BControl::AttachedToWindow()
{
	// A target set before attaching is kept; the window is only the fallback.
	if (!Messenger().IsValid())
		SetTarget(Window());
	if (Parent() != nullptr) {
		SetViewColor(Parent()->ViewColor());
		SetLowColor(Parent()->ViewColor());
	}
}

void BControl::MakeFocus(bool focus)
{
	if (focus == IsFocus())
		return;
	BView::MakeFocus(focus);
	Invalidate();
}

void BControl::KeyDown(const char* bytes, int32 numBytes)
{
	// A disabled control still swallows these keys, so they do not reach BView::KeyDown.
	if (numBytes == 1 && (bytes[0] == B_ENTER || bytes[0] == B_SPACE)) {
		if (IsEnabled())
			Invoke();
		return;
	}
	BView::KeyDown(bytes, numBytes);
}

void BControl::WindowActivated(bool active)
{
	BView::WindowActivated(active);
	if (IsFocus())
		Invalidate();
}

void BControl::SetLabel(const char* label)
{
	fLabel = label != nullptr ? label : "";
	Invalidate();
}

const char* BControl::Label() const
{
	return fLabel.c_str();
}

void BControl::SetValue(int32 value)
{
	if (value == fValue)
		return;
	fValue = value;
	Invalidate();
}

int32 BControl::Value() const
{
	return fValue;
}

void BControl::SetEnabled(bool enabled)
{
	if (enabled == fEnabled)
		return;
	fEnabled = enabled;
	if (!enabled && IsFocus())
		MakeFocus(false);
	Invalidate();
}

bool BControl::IsEnabled() const
{
	return fEnabled;
}

// Does not test IsEnabled() itself; KeyDown does so before calling.
status_t BControl::Invoke(BMessage* message)
{
	if (message == nullptr)
		message = Message();
	if (message == nullptr)
		return B_BAD_VALUE;
	// The stored message serves for every invocation, so the fields go on a copy; added to the
	// original they would pile up.
	BMessage copy(*message);
	copy.AddInt64("when", system_time());
	copy.AddPointer("source", this);
	copy.AddInt32("be:value", fValue);
	return BInvoker::Invoke(&copy);
}

rgb_color BControl::LabelColor() const
{
	return fEnabled ? control_look::kText : control_look::kDisabled;
}
