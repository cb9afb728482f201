/*
 * Shows an alert, waits for the answer and returns the pressed button's index.
 */
#include "app/Alerts.h"

#include <interface/InterfaceDefs.h>

namespace {

int32 Ask(const char* text, alert_type type, const char* button0, const char* button1)
{
	// Go() without an invoker deletes the alert when it closes, so nothing is freed here.
	BAlert* alert = new BAlert("", text, button0, button1, nullptr, B_WIDTH_AS_USUAL, type);
	return alert->Go();
}

}	// namespace

int32 Complain(const char* text, alert_type type, const char* button0, const char* button1)
{
	beep();
	return Ask(text, type, button0, button1);
}

int32 Inform(const char* text, const char* button0, const char* button1)
{
	return Ask(text, B_INFO_ALERT, button0, button1);
}
