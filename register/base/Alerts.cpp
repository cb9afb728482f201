#include "base/Alerts.h"

#include <app/Looper.h>
#include <interface/InterfaceDefs.h>
#include <interface/Window.h>
#include <kernel/OS.h>

namespace {

// An alert holds the thread of the window that asks until it is answered,
// so that window cannot hear that it is no longer the active one: it is
// told here, and shows it before the alert opens; once the alert is
// answered it is told how things stand.
int32 Ask(const char* text, alert_type type, const char* button0, const char* button1,
	const char* button2 = nullptr)
{
	BWindow* asking = dynamic_cast<BWindow*>(BLooper::LooperForThread(find_thread(nullptr)));
	if (asking != nullptr) {
		asking->WindowActivated(false);
		asking->UpdateIfNeeded();
	}
	BAlert* alert = new BAlert("", text, button0, button1, button2, B_WIDTH_AS_USUAL, type);
	int32 choice = alert->Go();
	if (asking != nullptr)
		asking->WindowActivated(asking->IsActive());
	return choice;
}

}  // namespace

int32 Complain(const char* text, alert_type type, const char* button0, const char* button1)
{
	beep();
	return Ask(text, type, button0, button1);
}

int32 Inform(const char* text, const char* button0, const char* button1, const char* button2)
{
	return Ask(text, B_INFO_ALERT, button0, button1, button2);
}
