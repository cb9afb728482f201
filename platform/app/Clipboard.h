#ifndef PLATFORM_APP_CLIPBOARD_H
#define PLATFORM_APP_CLIPBOARD_H

// A named clipboard. Every BClipboard of one name shares the same clip; the
// one named "system" (be_clipboard) is the desktop's clipboard when the sdl
// display runs (its "text/plain" data goes both ways) and lives in memory
// when headless. Edit the clip only between Lock and Unlock:
//
//   #include <app/Clipboard.h>
//
//   if (be_clipboard->Lock()) {
//       be_clipboard->Clear();
//       be_clipboard->Data()->AddData("text/plain", B_MIME_TYPE, text, length);
//       be_clipboard->Commit();
//       be_clipboard->Unlock();
//   }
//
// Reading is the same: Lock, then FindData("text/plain", B_MIME_TYPE, ...) on
// Data(). Tests read what a program copied through a BClipboard("system")
// of their own.

#include <app/Message.h>
#include <support/SupportDefs.h>

#include <atomic>
#include <string>

class BClipboard {
public:
	explicit BClipboard(const char* name, bool transient = false);
	virtual ~BClipboard();

	BClipboard(const BClipboard&) = delete;
	BClipboard& operator=(const BClipboard&) = delete;

	const char* Name() const;

	// Locks the clip of this name for the calling thread (re-entrant) and
	// loads its current data; false when the name is empty.
	bool Lock();
	void Unlock();
	bool IsLocked() const;

	// Only while locked: empties this clipboard's data, publishes it, or
	// takes the published data back. B_NOT_ALLOWED when not locked.
	status_t Clear();
	status_t Commit();
	status_t Revert();

	// The data being edited; nullptr unless the calling thread holds the lock.
	BMessage* Data() const;

	// How many times the clip was committed: as loaded by the last Lock
	// (local) and now (system).
	uint32 LocalCount() const;
	uint32 SystemCount() const;

private:
	struct Store;

	Store* fStore;
	std::string fName;
	mutable BMessage fData;
	uint32 fLocalCount = 0;
	std::atomic<int32> fLocks{0};  // locks taken through this object
};

extern BClipboard* be_clipboard;

#endif
