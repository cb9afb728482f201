// Saving through the save panel, again and again, for the desktop saves
// test: Alt+S shows the panel; a save writes the file into the folder given
// as the argument, removes it again, and answers with an alert; once it is
// answered the program prints "saved <count>"; a click in its window prints
// "clicked". Alt+Q quits.

#include <app/Application.h>
#include <app/Message.h>
#include <interface/Alert.h>
#include <interface/Window.h>
#include <storage/Entry.h>
#include <storage/Path.h>
#include <tracker/FilePanel.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

constexpr uint32 kSave = 'save';

class SavesWindow : public BWindow {
public:
	explicit SavesWindow(const char* folder)
		: BWindow(BRect(100, 100, 399, 299), "Saves", B_TITLED_WINDOW, B_NOT_RESIZABLE),
		  fFolder(folder)
	{
		AddShortcut('S', 0, new BMessage(kSave));
		AddShortcut('Q', 0, new BMessage(B_QUIT_REQUESTED));
	}

	~SavesWindow() override
	{
		delete fPanel;
	}

	void MessageReceived(BMessage* message) override
	{
		switch (message->what) {
			case kSave:
				if (fPanel == nullptr) {
					BMessenger self(this);
					fPanel = new BFilePanel(B_SAVE_PANEL, &self);
					fPanel->SetPanelDirectory(fFolder.c_str());
					fPanel->SetSaveText("Registration Info");
				}
				fPanel->Show();
				break;
			case B_SAVE_REQUESTED:
				Saved(message);
				break;
			default:
				BWindow::MessageReceived(message);
		}
	}

	// A click that reaches the window (none may while an alert is up).
	void DispatchMessage(BMessage* message, BHandler* handler) override
	{
		if (message->what == B_MOUSE_DOWN) {
			std::printf("clicked\n");
			std::fflush(stdout);
		}
		BWindow::DispatchMessage(message, handler);
	}

	bool QuitRequested() override
	{
		be_app->PostMessage(B_QUIT_REQUESTED);
		return true;
	}

private:
	void Saved(BMessage* message)
	{
		entry_ref directory;
		const char* name = nullptr;
		if (message->FindRef("directory", &directory) != B_OK
			|| message->FindString("name", &name) != B_OK)
			return;
		BPath path(&directory);
		path.Append(name);
		if (FILE* file = std::fopen(path.Path(), "w")) {
			std::fputs("order\n", file);
			std::fclose(file);
		}
		unlink(path.Path());
		(new BAlert("", "The order is saved.", "Done"))->Go();
		std::printf("saved %d\n", ++fSaves);
		std::fflush(stdout);
	}

	std::string fFolder;
	BFilePanel* fPanel = nullptr;
	int fSaves = 0;
};

class SavesApp : public BApplication {
public:
	explicit SavesApp(const char* folder)
		: BApplication("application/x-vnd.platform-desktop-saves"),
		  fFolder(folder)
	{
	}

	void ReadyToRun() override
	{
		(new SavesWindow(fFolder.c_str()))->Show();
	}

private:
	std::string fFolder;
};

}  // namespace

int main(int argc, char** argv)
{
	if (argc != 2) {
		std::fprintf(stderr, "usage: desktop_saves <folder>\n");
		return 2;
	}
	SavesApp app(argv[1]);
	app.Run();
	return 0;
}
