#pragma once

#include <interface/Alert.h>

// Beeps, then asks in an alert with an empty title; the index of the chosen
// button. The order tool explains every problem this way.
int32 Complain(const char* text, alert_type type, const char* button0 = "OK",
	const char* button1 = nullptr);

// An alert with an empty title and no beep, for news rather than problems.
int32 Inform(const char* text, const char* button0 = "OK", const char* button1 = nullptr,
	const char* button2 = nullptr);
