#ifndef PLATFORM_INTERFACE_ALERT_H
#define PLATFORM_INTERFACE_ALERT_H

#include <interface/Window.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class BButton;
class BInvoker;
class BTextView;

enum alert_type {
	B_EMPTY_ALERT = 0,
	B_INFO_ALERT,
	B_IDEA_ALERT,
	B_WARNING_ALERT,
	B_STOP_ALERT
};

enum button_width {
	B_WIDTH_AS_USUAL,
	B_WIDTH_FROM_WIDEST,
	B_WIDTH_FROM_LABEL
};

enum button_spacing {
	B_EVEN_SPACING,
	B_OFFSET_SPACING
};

// A small modal window with a message and up to three buttons, the last of
// which is the default (Enter). Tab moves between the buttons, Space presses
// the focused one, Escape chooses "Cancel", "No" or "Stop", else the last
// button. Go() shows it and blocks until a button is chosen, then returns
// the button's index; the alert deletes itself.
class BAlert : public BWindow {
public:
	BAlert(const char* title, const char* text, const char* button0,
		const char* button1 = nullptr, const char* button2 = nullptr,
		button_width width = B_WIDTH_AS_USUAL, alert_type type = B_INFO_ALERT);
	BAlert(const char* title, const char* text, const char* button0, const char* button1,
		const char* button2, button_width width, button_spacing spacing,
		alert_type type = B_INFO_ALERT);
	~BAlert() override;

	int32 Go();
	// Returns at once; the invoker's message gets "which" (the index).
	status_t Go(BInvoker* invoker);

	void SetShortcut(int32 index, char key);
	char Shortcut(int32 index) const;
	BButton* ButtonAt(int32 index) const;
	int32 CountButtons() const;
	BTextView* TextView() const;
	const char* Text() const;
	alert_type AlertType() const;

	void MessageReceived(BMessage* message) override;
	void DispatchMessage(BMessage* message, BHandler* handler) override;

	// Platform-internal: every alert text shown in this process, oldest first.
	static std::vector<std::string> _Texts();

private:
	struct Answer {
		std::mutex lock;
		std::condition_variable chosen;
		int32 index = -1;
	};

	void _Build(const char* text, const char* labels[3], button_width width,
		button_spacing spacing);
	void _Choose(int32 index);
	int32 _EscapeButton() const;

	std::string fText;
	alert_type fType;
	std::vector<BButton*> fButtons;
	std::vector<char> fShortcuts;
	BTextView* fTextView = nullptr;
	std::shared_ptr<Answer> fAnswer;
	BInvoker* fInvoker = nullptr;
};

#endif
