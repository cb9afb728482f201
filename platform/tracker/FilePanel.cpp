/*
 * Gives a program its handle on a file panel: it owns the panel's window, passes settings on to it
 * and turns the user's choice into a message for the target. Calls from other threads go through
 * _Lock(), which locks the window or reports that it is gone, and then do nothing or return a
 * plain default. In the other direction the window calls _Chosen() or _Canceled() with its lock
 * held; both build a message, hand it to SendMessage() and end in _Done(), which may hide the
 * window. The target, the message and the hide flag are shared by both sides, so their setters
 * change them under that lock.
 */
#include <tracker/FilePanel.h>

#include <app/AppDefs.h>
#include <app/Application.h>
#include <storage/Directory.h>
#include <storage/Entry.h>
#include <storage/FindDirectory.h>
#include <storage/Path.h>
#include <tracker/FilePanelWindow.h>

namespace {

// Falls back to the root folder, so the panel has a folder to start in even when the home folder
// is not found.
std::string HomeFolder()
{
	BPath path;
	if (find_directory(B_USER_DIRECTORY, &path) == B_OK)
		return path.Path();
	return "/";
}

}  // namespace

BFilePanel::BFilePanel(file_panel_mode mode, BMessenger* target, const entry_ref* directory,
	uint32, bool, BMessage* message, BRefFilter*, bool, bool hideWhenDone)
	: fMode(mode),
	  fWindow(new FilePanelWindow(this, mode == B_SAVE_PANEL)),
	  fTarget(target != nullptr ? *target : be_app_messenger),
	  fMessage(message != nullptr ? new BMessage(*message) : nullptr),
	  fHideWhenDone(hideWhenDone)
{
	fWindowMessenger = BMessenger(fWindow);
	// The home folder is set first because SetPanelDirectory() ignores a directory it can't use;
	// the panel then still shows a real folder.
	fWindow->SetFolder(HomeFolder());
	if (directory != nullptr)
		SetPanelDirectory(directory);
}

BFilePanel::~BFilePanel()
{
	// Quit() must be called with the window locked and destroys it together with the lock, so
	// there is no Unlock() here.
	if (_Lock())
		fWindow->Quit();
	delete fMessage;
}

// When this returns true the window is locked and the caller must unlock it. When it returns false
// fWindow may point to a deleted window and must not be touched.
bool BFilePanel::_Lock() const
{
	// The application may have quit the window already when it quits.
	return fWindowMessenger.LockTarget();
}

void BFilePanel::Show()
{
	if (!_Lock())
		return;
	if (fWindow->IsHidden())
		fWindow->Show();
	else
		fWindow->Activate();
	fWindow->Unlock();
}

void BFilePanel::Hide()
{
	if (!_Lock())
		return;
	bool wasShowing = !fWindow->IsHidden();
	if (wasShowing)
		fWindow->Hide();
	fWindow->Unlock();
	// Called after the lock is released, and only if this call did the hiding. From _Done() the
	// same hook runs with the window still locked, so an override must cope with both.
	if (wasShowing)
		WasHidden();
}

bool BFilePanel::IsShowing() const
{
	if (!_Lock())
		return false;
	bool showing = !fWindow->IsHidden();
	fWindow->Unlock();
	return showing;
}

BWindow* BFilePanel::Window() const
{
	return fWindow;
}

file_panel_mode BFilePanel::PanelMode() const
{
	return fMode;
}

void BFilePanel::SetTarget(BMessenger target)
{
	if (!_Lock())
		return;
	fTarget = target;
	fWindow->Unlock();
}

void BFilePanel::SetMessage(BMessage* message)
{
	if (!_Lock())
		return;
	// Replaced under the lock because _Chosen() and _Canceled() read it on the window's thread.
	// The panel keeps its own copy, and the caller keeps the message passed in.
	delete fMessage;
	fMessage = message != nullptr ? new BMessage(*message) : nullptr;
	fWindow->Unlock();
}

void BFilePanel::SetSaveText(const char* text)
{
	if (!_Lock())
		return;
	fWindow->SetName(text != nullptr ? text : "");
	fWindow->Unlock();
}

void BFilePanel::SetButtonLabel(file_panel_button button, const char* label)
{
	if (!_Lock())
		return;
	fWindow->SetButtonLabel(button == B_DEFAULT_BUTTON, label);
	fWindow->Unlock();
}

void BFilePanel::SetHideWhenDone(bool hideWhenDone)
{
	if (!_Lock())
		return;
	fHideWhenDone = hideWhenDone;
	fWindow->Unlock();
}

bool BFilePanel::HidesWhenDone() const
{
	if (!_Lock())
		return fHideWhenDone;
	bool hides = fHideWhenDone;
	fWindow->Unlock();
	return hides;
}

// The overloads for a ref, an entry and a directory all come down to the one taking a path, which
// alone decides whether the folder is accepted.
void BFilePanel::SetPanelDirectory(const entry_ref* directory)
{
	if (directory != nullptr)
		SetPanelDirectory(directory->Path().c_str());
}

void BFilePanel::SetPanelDirectory(const BEntry* directory)
{
	BPath path;
	if (directory != nullptr && directory->GetPath(&path) == B_OK)
		SetPanelDirectory(path.Path());
}

void BFilePanel::SetPanelDirectory(const BDirectory* directory)
{
	BEntry entry;
	if (directory != nullptr && directory->GetEntry(&entry) == B_OK)
		SetPanelDirectory(&entry);
}

void BFilePanel::SetPanelDirectory(const char* path)
{
	// Only an existing folder: a panel aimed at a file or nothing would
	// offer to save where nothing can be saved.
	BEntry entry(path, true);
	BPath normalized;
	// The entry was made with links followed, so a link to a folder counts as a folder, and the
	// path shown is the one GetPath() gives.
	if (path == nullptr || !entry.IsDirectory() || entry.GetPath(&normalized) != B_OK)
		return;
	if (!_Lock())
		return;
	fWindow->SetFolder(normalized.Path());
	fWindow->Unlock();
}

void BFilePanel::GetPanelDirectory(entry_ref* directory) const
{
	if (directory == nullptr || !_Lock())
		return;
	// Copied before unlocking, since Folder() returns a reference to a string the window's thread
	// may change.
	std::string folder = fWindow->Folder();
	fWindow->Unlock();
	get_ref_for_path(folder.c_str(), directory);
}

void BFilePanel::Refresh()
{
	if (!_Lock())
		return;
	fWindow->SetFolder(fWindow->Folder());
	fWindow->Unlock();
}

void BFilePanel::SendMessage(const BMessenger* target, BMessage* message)
{
	if (target != nullptr)
		target->SendMessage(message);
}

void BFilePanel::WasHidden()
{
}

void BFilePanel::_Chosen(const std::string& folder, const std::string& name)
{
	uint32 what = fMode == B_SAVE_PANEL ? B_SAVE_REQUESTED : B_REFS_RECEIVED;
	// The fields are added to a copy, so the panel's own message stays as it was set and a second
	// save does not pile up another "directory" and "name".
	BMessage message = fMessage != nullptr ? *fMessage : BMessage(what);
	entry_ref directory;
	// Returning here skips _Done() as well, so the panel stays open for another try.
	if (get_ref_for_path(folder.c_str(), &directory) != B_OK)
		return;
	if (fMode == B_SAVE_PANEL) {
		message.AddRef("directory", &directory);
		message.AddString("name", name.c_str());
	} else {
		entry_ref file;
		if (get_ref_for_path((folder + "/" + name).c_str(), &file) != B_OK)
			return;
		message.AddRef("refs", &file);
	}
	SendMessage(&fTarget, &message);
	_Done();
}

void BFilePanel::_Canceled()
{
	BMessage message(B_CANCEL);
	uint32 what = fMode == B_SAVE_PANEL ? B_SAVE_REQUESTED : B_REFS_RECEIVED;
	// Tells the target which request was called off: the code of the message set by SetMessage(),
	// or else the default for the mode.
	message.AddInt32("old_what", int32(fMessage != nullptr ? fMessage->what : what));
	SendMessage(&fTarget, &message);
	_Done();
}

void BFilePanel::_Done()
{
	// A window that is already hidden is left alone, so it is not hidden twice and WasHidden() is
	// not called again.
	if (fHideWhenDone && !fWindow->IsHidden()) {
		fWindow->Hide();
		WasHidden();
	}
}
