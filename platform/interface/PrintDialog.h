#ifndef PLATFORM_INTERFACE_PRINTDIALOG_H
#define PLATFORM_INTERFACE_PRINTDIALOG_H

// What the print dialogs share: a window that blocks whoever asked until
// "OK"/"Print" (B_OK) or "Cancel", Escape or the close box (B_CANCELED).
// The window quits itself once answered; quit unanswered (as an application
// that ends quits every window), it answers B_CANCELED.

#include <interface/Window.h>

#include <condition_variable>
#include <memory>
#include <mutex>

class PrintDialog : public BWindow {
public:
	PrintDialog(BRect frame, const char* title);

	// Shows the window and waits for the answer; the window is gone then.
	// Call it on the thread that made the window.
	status_t Go();

	void MessageReceived(BMessage* message) override;
	void Quit() override;
	void DispatchMessage(BMessage* message, BHandler* handler) override;

protected:
	enum : uint32 {
		kAccept = 'pdOK',
		kCancel = 'pdCN'
	};

	// Adds "Cancel" and the default button along the bottom edge of parent.
	void AddButtons(BView* parent, const char* acceptLabel);
	// Called on "OK"/"Print": false keeps the dialog open (it beeps).
	virtual bool Accept() = 0;

private:
	struct Answer {
		std::mutex lock;
		std::condition_variable given;
		bool done = false;
		status_t status = B_CANCELED;
	};

	void _Answer(status_t status);

	std::shared_ptr<Answer> fAnswer = std::make_shared<Answer>();
};

#endif
