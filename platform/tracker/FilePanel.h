#ifndef PLATFORM_TRACKER_FILEPANEL_H
#define PLATFORM_TRACKER_FILEPANEL_H

// A panel for choosing where to save a file (or which file to open): a
// window of its own titled "Save" (or "Open") with the current folder's path,
// the list of its entries (the ".." row goes to the parent folder; a click on
// a folder opens it, a click on a file takes its name), a "Name:" field and
// the buttons "Cancel" and "Save". It is not modal; it hides when done unless
// told otherwise.
//
// Save sends the panel's message (B_SAVE_REQUESTED unless SetMessage chose
// another) to the target with "directory" (entry_ref of the folder) and
// "name" (string). When the name is already taken an alert asks before
// replacing it. Cancel, Escape or the close box send B_CANCEL with
// "old_what" (the what of the panel's message). An open panel sends
// B_REFS_RECEIVED with the chosen file under "refs".
//
//   #include <tracker/FilePanel.h>
//
//   BMessenger target(this);                       // in a BWindow
//   fPanel = new BFilePanel(B_SAVE_PANEL, &target);
//   fPanel->SetSaveText("Registration Info");
//   fPanel->SetPanelDirectory("/home/ann");
//   fPanel->Show();   // first Show on the thread that made the panel
//   ...
//   case B_SAVE_REQUESTED: {
//       entry_ref directory;
//       const char* name;
//       if (message->FindRef("directory", &directory) == B_OK
//           && message->FindString("name", &name) == B_OK) { ... }
//   }

#include <app/Message.h>
#include <app/Messenger.h>
#include <storage/EntryRef.h>
#include <storage/StorageDefs.h>
#include <support/SupportDefs.h>

#include <string>

class BDirectory;
class BEntry;
class BWindow;
class FilePanelWindow;

enum file_panel_mode {
	B_OPEN_PANEL,
	B_SAVE_PANEL
};

enum file_panel_button {
	B_CANCEL_BUTTON,
	B_DEFAULT_BUTTON
};

class BRefFilter;

class BFilePanel {
public:
	// target: where the panel's messages go (be_app_messenger when null);
	// directory: the folder it starts in (the home folder when null).
	BFilePanel(file_panel_mode mode = B_OPEN_PANEL, BMessenger* target = nullptr,
		const entry_ref* directory = nullptr, uint32 nodeFlavors = 0,
		bool allowMultipleSelection = true, BMessage* message = nullptr,
		BRefFilter* filter = nullptr, bool modal = false, bool hideWhenDone = true);
	virtual ~BFilePanel();

	BFilePanel(const BFilePanel&) = delete;
	BFilePanel& operator=(const BFilePanel&) = delete;

	void Show();
	void Hide();
	bool IsShowing() const;

	BWindow* Window() const;
	file_panel_mode PanelMode() const;

	void SetTarget(BMessenger target);
	// A copy of message is sent instead of B_SAVE_REQUESTED / B_REFS_RECEIVED;
	// null goes back to those.
	void SetMessage(BMessage* message);
	void SetSaveText(const char* text);
	void SetButtonLabel(file_panel_button button, const char* label);
	void SetHideWhenDone(bool hideWhenDone);
	bool HidesWhenDone() const;

	void SetPanelDirectory(const entry_ref* directory);
	void SetPanelDirectory(const BEntry* directory);
	void SetPanelDirectory(const BDirectory* directory);
	void SetPanelDirectory(const char* path);
	void GetPanelDirectory(entry_ref* directory) const;
	// Reads the current folder again.
	void Refresh();

	// Called on the panel's thread when the user has chosen: sends message
	// to the target. Override to see or change what is sent.
	virtual void SendMessage(const BMessenger* target, BMessage* message);
	virtual void WasHidden();

private:
	friend class FilePanelWindow;

	bool _Lock() const;
	// On the panel's thread, with its window locked.
	void _Chosen(const std::string& folder, const std::string& name);
	void _Canceled();
	void _Done();

	file_panel_mode fMode;
	FilePanelWindow* fWindow;
	BMessenger fWindowMessenger;
	BMessenger fTarget;
	BMessage* fMessage = nullptr;
	bool fHideWhenDone;
};

#endif
