#include "app/ZelkApp.h"

#include "app/ZelkWindow.h"
#include "base/Alerts.h"
#include "base/Messages.h"
#include "order/CardScrambleKey.h"
#include "order/LoadResource.h"
#include "settings/BuyerSettings.h"

#include <app/Message.h>
#include <mail/MailSettings.h>
#include <storage/FindDirectory.h>

#include <cstdlib>

namespace {

const char* kSignature = "application/x-vnd.zelk-register";
// The order tool's own folder in the user's settings and data folders.
const char* const kAppFolderName = "zelk-register";

}  // namespace

ZelkApp::ZelkApp()
	: BApplication(kSignature)
{
	set_app_folder_name(kAppFolderName);
	// Earlier versions kept the settings loose in the user's settings folder.
	const char* const settingsFiles[] = {kBuyerSettingsName, MailSettings::kFileName,
		kCardKeyFileName};
	move_loose_settings(settingsFiles, 3);

	size_t size = 0;
	void* title = LoadResource(kStringType, 0, &size);
	if (title == nullptr) {
		Inform("Whoops, forgot to make the resources.");
		fStartFailed = true;
		PostMessage(B_QUIT_REQUESTED);
		return;
	}
	free(title);

	fEntries = LoadProductEntries();
	ZelkWindow* window = new ZelkWindow(fEntries, LoadString(0).c_str());
	window->Lock();
	window->InitialSetUp();
	window->Unlock();
	window->Show();
	fWindowThread = window->Thread();
}

// By now every window has been quit, a print dialog among them (which
// cancels its job); a job that was printing ends within the time its printer
// command is given.
ZelkApp::~ZelkApp()
{
	// The order window may still be taking itself down on its own thread
	// (a quit it agreed to): what it uses lives until it is done.
	if (fWindowThread >= 0)
		wait_for_thread(fWindowThread, nullptr);
	std::vector<thread_id> threads;
	{
		std::lock_guard<std::mutex> locker(fPrintLock);
		threads.swap(fPrintThreads);
	}
	for (thread_id thread : threads)
		wait_for_thread(thread, nullptr);
}

void ZelkApp::AdoptPrintThread(thread_id thread)
{
	std::lock_guard<std::mutex> locker(fPrintLock);
	fPrintThreads.push_back(thread);
}

void ZelkApp::MessageReceived(BMessage* message)
{
	if (message->what == MSG_ABOUT)
		AboutRequested();
}

void ZelkApp::AboutRequested()
{
	Inform(
		"Register\n\nPays for the products it lists: choose licences, tell whom to "
		"register them to and how you pay, then send the order.");
}

// Asked by the order window once it closes, or by a quit signal (a logout):
// every window still open is asked first, so the order window keeps the
// buyer's details either way.
bool ZelkApp::QuitRequested()
{
	return BApplication::QuitRequested();
}
