#ifndef GAME_DIALOGS_DIALOGSLOT_H
#define GAME_DIALOGS_DIALOGSLOT_H

#include <app/Messenger.h>
#include <interface/Window.h>

// The one instance of a dialog. A dialog tells its owner by message that it
// has closed, and it may be gone before that message is read, so the owner
// only ever touches it through its messenger's lock. Dialogs never lock
// their owner, so the owner may lock them.
template <class Dialog>
class DialogSlot {
public:
	void Set(Dialog* dialog)
	{
		fDialog = dialog;
		fMessenger = BMessenger(dialog);
	}
	void Clear()
	{
		fDialog = nullptr;
		fMessenger = BMessenger();
	}
	bool IsEmpty() const { return fDialog == nullptr; }

	// Runs f with the dialog locked; false when it is gone (the slot is then
	// cleared) or busy for longer than a moment.
	template <class F>
	bool WithLocked(F f)
	{
		if (fDialog == nullptr)
			return false;
		status_t status = fMessenger.LockTargetWithTimeout(kLockTimeout);
		if (status == B_BAD_PORT_ID) {
			Clear();
			return false;
		}
		if (status != B_OK)
			return false;
		f(fDialog);
		fDialog->Unlock();
		return true;
	}

	// Brings an open dialog to the front; false when there is none, so the
	// caller makes a new one.
	bool Activate()
	{
		WithLocked([](Dialog* dialog) {
			if (!dialog->IsActive())
				dialog->Activate();
		});
		return fDialog != nullptr;
	}

private:
	static constexpr bigtime_t kLockTimeout = 200000;

	Dialog* fDialog = nullptr;
	BMessenger fMessenger;
};

#endif
