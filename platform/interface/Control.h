#ifndef PLATFORM_INTERFACE_CONTROL_H
#define PLATFORM_INTERFACE_CONTROL_H

#include <app/Invoker.h>
#include <interface/View.h>

#include <string>

// Values of on/off controls.
enum {
	B_CONTROL_OFF = 0,
	B_CONTROL_ON = 1
};

// A view with a label, a value and a message it sends when invoked. Without
// a target of its own it sends to its window.
class BControl : public BView, public BInvoker {
public:
	BControl(BRect frame, const char* name, const char* label, BMessage* message,
		uint32 resizingMode, uint32 flags);
	~BControl() override;

	void AttachedToWindow() override;
	void MakeFocus(bool focus = true) override;
	void WindowActivated(bool active) override;
	// Return or space invokes a focused, enabled control.
	void KeyDown(const char* bytes, int32 numBytes) override;

	virtual void SetLabel(const char* label);
	const char* Label() const;
	virtual void SetValue(int32 value);
	int32 Value() const;
	virtual void SetEnabled(bool enabled);
	bool IsEnabled() const;

	// Sends a copy of the message with "when", "source" and "be:value" added.
	status_t Invoke(BMessage* message = nullptr) override;

protected:
	bool IsTracking() const { return fTracking; }
	void SetTracking(bool tracking) { fTracking = tracking; }
	void SetValueNoUpdate(int32 value) { fValue = value; }
	// The colours controls draw with; disabled controls are paler.
	rgb_color LabelColor() const;

private:
	std::string fLabel;
	int32 fValue = 0;
	bool fEnabled = true;
	bool fTracking = false;
};

#endif
