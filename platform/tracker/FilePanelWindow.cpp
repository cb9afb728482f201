/*
 * Lays out the panel's window and turns its events into a choice or a cancel for the BFilePanel
 * that owns it. Clicks in the folder list come back as messages that change the folder or fill in
 * the name; the default button checks that name, asks through an alert if a file would be
 * replaced, and only then calls _Chosen(). Cancel, Escape and the close box all end in
 * _Canceled(). The list holds the current folder, and the path line above it merely repeats it.
 */
#include <tracker/FilePanelWindow.h>

#include <app/Message.h>
#include <app/Messenger.h>
#include <interface/Alert.h>
#include <interface/Button.h>
#include <interface/InterfaceDefs.h>
#include <interface/StringView.h>
#include <interface/TextControl.h>
#include <storage/Entry.h>
#include <app/Invoker.h>
#include <tracker/FilePanel.h>
#include <tracker/FolderListView.h>

namespace {

// Both edges count, so the window is 400 pixels wide and 320 high.
const BRect kFrame(120, 100, 519, 419);

// A name that makes one entry in the chosen folder and nothing else.
bool IsPlainName(const std::string& name)
{
	// A slash would lead into another folder and "." or ".." name a folder itself. At most 255
	// bytes are accepted.
	return !name.empty() && name != "." && name != ".."
		&& name.find('/') == std::string::npos && name.size() < 256;
}

}  // namespace

FilePanelWindow::FilePanelWindow(BFilePanel* panel, bool savePanel)
	: BWindow(kFrame, savePanel ? "Save" : "Open", B_TITLED_WINDOW,
		B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
	  fPanel(panel),
	  fSavePanel(savePanel)
{
	// The layout is measured from the bottom edge, 319: the list ends at 243, the name field runs
	// from 253 to 273 and the buttons from 285 to 309. A change to one offset has to leave room
	// for the others.
	BRect bounds = Bounds();
	BView* back = new BView(bounds, "background", B_FOLLOW_ALL, B_WILL_DRAW);
	back->SetViewColor(ui_background_color());
	AddChild(back);

	fPath = new BStringView(BRect(10, 6, bounds.right - 10, 22), "path", "");
	back->AddChild(fPath);
	fList = new FolderListView(BRect(10, 28, bounds.right - 10, bounds.bottom - 76));
	back->AddChild(fList);
	fName = new BTextControl(BRect(10, bounds.bottom - 66, bounds.right - 10, bounds.bottom - 46),
		"name", "Name:", "", nullptr);
	fName->SetDivider(50);
	back->AddChild(fName);
	fCancel = new BButton(BRect(bounds.right - 190, bounds.bottom - 34, bounds.right - 110,
							  bounds.bottom - 10),
		"cancel", "Cancel", new BMessage(kCancelPressed));
	back->AddChild(fCancel);
	fDefault = new BButton(BRect(bounds.right - 100, bounds.bottom - 34, bounds.right - 10,
							   bounds.bottom - 10),
		"default", savePanel ? "Save" : "Open",
		new BMessage(kDefaultPressed));
	back->AddChild(fDefault);
	SetDefaultButton(fDefault);
	fName->MakeFocus(true);
}

void FilePanelWindow::SetFolder(const std::string& path)
{
	// The list must get the folder first-hand, as Folder() reads it from there; the path line is
	// for show.
	fList->SetFolder(path);
	fPath->SetText(path.c_str());
}

const std::string& FilePanelWindow::Folder() const
{
	return fList->Folder();
}

void FilePanelWindow::SetName(const char* name)
{
	fName->SetText(name);
}

void FilePanelWindow::SetButtonLabel(bool defaultButton, const char* label)
{
	(defaultButton ? fDefault : fCancel)->SetLabel(label);
}

void FilePanelWindow::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case FolderListView::kFolderOpened: {
			const char* path;
			if (message->FindString("path", &path) == B_OK)
				SetFolder(path);
			break;
		}
		case FolderListView::kFileClicked: {
			const char* name;
			if (message->FindString("name", &name) == B_OK)
				fName->SetText(name);
			break;
		}
		case kDefaultPressed:
			_DefaultPressed();
			break;
		case kCancelPressed:
			fPanel->_Canceled();
			break;
		case kReplaceAnswered: {
			int32 which;
			const char* name;
			// The alert numbers its buttons from the left, so 0 is Cancel and 1 is Replace. The
			// name comes from the answer, not the field, which can be edited while the alert is
			// open.
			if (message->FindInt32("which", &which) == B_OK && which == 1
				&& message->FindString("name", &name) == B_OK)
				fPanel->_Chosen(Folder(), name);
			break;
		}
		default:
			BWindow::MessageReceived(message);
	}
}

void FilePanelWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
	// The close box cancels; the panel keeps its window until it is deleted.
	if (message->what == B_QUIT_REQUESTED) {
		// The request is not passed on, because BWindow would then close the window while the
		// BFilePanel still points to it.
		fPanel->_Canceled();
		return;
	}
	int8 byte;
	// Escape is caught before the key is handed to the focused view, so it cancels wherever the
	// focus is.
	if (message->what == B_KEY_DOWN && message->FindInt8("byte", &byte) == B_OK
		&& byte == B_ESCAPE) {
		fPanel->_Canceled();
		return;
	}
	BWindow::DispatchMessage(message, handler);
}

void FilePanelWindow::_DefaultPressed()
{
	std::string name = fName->Text();
	if (!IsPlainName(name)) {
		beep();
		return;
	}
	BEntry entry((Folder() + "/" + name).c_str());
	if (fSavePanel && entry.Exists()) {
		std::string text = "The file \"" + name + "\" already exists. Do you want to replace it?";
		BAlert* alert = new BAlert("", text.c_str(), "Cancel", "Replace", nullptr,
			B_WIDTH_AS_USUAL, B_WARNING_ALERT);
		BMessage* answer = new BMessage(kReplaceAnswered);
		answer->AddString("name", name.c_str());
		// Go() with an invoker returns at once and the panel's thread keeps running. The button
		// pressed comes back later as "which" in kReplaceAnswered, beside the name stored above.
		alert->Go(new BInvoker(answer, this));
		return;
	}
	// An open panel needs a file that exists, so a missing name or a folder's name beeps and the
	// panel stays.
	if (!fSavePanel && !entry.IsFile()) {
		beep();
		return;
	}
	fPanel->_Chosen(Folder(), name);
}
