#ifndef PLATFORM_APP_APPLICATION_H
#define PLATFORM_APP_APPLICATION_H

// The application object: one per program, its message loop runs on the
// thread that calls Run() (the main thread).

#include <app/AppDefs.h>
#include <app/AppInfo.h>
#include <app/Looper.h>
#include <app/Messenger.h>

#include <string>

class BWindow;

class BApplication : public BLooper {
public:
	explicit BApplication(const char* signature);
	BApplication(const char* signature, status_t* error);
	~BApplication() override;

	status_t InitCheck() const;
	const char* Signature() const;

	// Posts B_READY_TO_RUN and runs the message loop until the application
	// quits; then any window still open is quit too.
	thread_id Run() override;
	// Ends the loop; the object stays for its owner to delete.
	void Quit() override;
	// Asks every window through its own thread, in turn; true when all agree
	// (each agreeing window has quit by then).
	bool QuitRequested() override;

	virtual void ReadyToRun();
	virtual void AboutRequested();
	virtual void Pulse();
	virtual void ArgvReceived(int32 argc, char** argv);
	virtual void RefsReceived(BMessage* message);
	virtual void AppActivated(bool active);

	void DispatchMessage(BMessage* message, BHandler* handler) override;

	status_t GetAppInfo(app_info* info) const;
	bool IsLaunching() const;

	int32 CountWindows() const;
	BWindow* WindowAt(int32 index) const;

	// B_PULSE every `rate` microseconds while running; 0 stops it.
	void SetPulseRate(bigtime_t rate);

	void ShowCursor();
	void HideCursor();
	bool IsCursorHidden() const;
	// B_FOLLOW_LINK_CURSOR shows a pointing hand; B_HAND_CURSOR,
	// B_CURSOR_SYSTEM_DEFAULT and any other cursor data the desktop's arrow.
	void SetCursor(const void* cursor);

	// Platform-internal, for BWindow: a window joins the list when it is
	// made and leaves when it is deleted. `looper` is the same object seen
	// as a BLooper, so this kit needs no window header.
	static void _RegisterWindow(BWindow* window, BLooper* looper);
	static void _UnregisterWindow(BWindow* window);
	// Platform-internal, for the interface kit: called with the cursor's
	// visibility and data whenever either changes, and at once.
	static void _SetCursorHook(void (*hook)(bool visible, const void* cursor));

private:
	void _QuitRemainingWindows();
	static int32 _PulseTask(void* application);

	std::string fSignature;
	status_t fInitStatus = B_OK;
	bool fReadyToRunDone = false;
	bool fCursorHidden = false;
	const void* fCursor = nullptr;
	bigtime_t fPulseRate = 0;
	thread_id fPulseThread = -1;
	std::atomic<bool> fPulseStop{false};
};

extern BApplication* be_app;
extern BMessenger be_app_messenger;

#endif
