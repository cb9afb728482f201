#ifndef PLATFORM_TRACKER_FILEPANELWINDOW_H
#define PLATFORM_TRACKER_FILEPANELWINDOW_H

// The window of a BFilePanel: path line, folder list, name field, buttons.
// The panel's views are named "path", "folder list", "name", "cancel" and
// "default", for tests to find.

#include <interface/Window.h>

#include <string>

class BButton;
class BFilePanel;
class BStringView;
class BTextControl;
class FolderListView;

class FilePanelWindow : public BWindow {
public:
	FilePanelWindow(BFilePanel* panel, bool savePanel);

	// With the window locked.
	void SetFolder(const std::string& path);
	const std::string& Folder() const;
	void SetName(const char* name);
	void SetButtonLabel(bool defaultButton, const char* label);

	void MessageReceived(BMessage* message) override;
	void DispatchMessage(BMessage* message, BHandler* handler) override;

private:
	enum : uint32 {
		kDefaultPressed = 'fpDF',
		kCancelPressed = 'fpCN',
		kReplaceAnswered = 'fpRA'
	};

	void _DefaultPressed();

	BFilePanel* fPanel;
	bool fSavePanel;
	BStringView* fPath;
	FolderListView* fList;
	BTextControl* fName;
	BButton* fCancel;
	BButton* fDefault;
};

#endif
