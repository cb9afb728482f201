#pragma once

#include "order/OrderLines.h"

#include <storage/EntryRef.h>
#include <support/SupportDefs.h>

#include <string>

// Saves the labelled order as the file name in the folder directory, every
// line followed by "\n", readable by its owner alone. The text goes to a new
// file beside the target that replaces it only once it is whole, so a failed
// save leaves neither a partial file nor a damaged older one; only where the
// folder takes no new file is an existing, writable target rewritten in
// place. On success *saved refers to the file; on failure *message says what
// to tell the buyer. A name that is not one plain file name (empty, ".",
// "..", or holding "/") cannot be created.
status_t WriteOrderFile(const entry_ref* directory, const char* name, const OrderLines& lines,
	entry_ref* saved, std::string* message);

// The failure messages of WriteOrderFile.
extern const char* const kCreateOrderFileMessage;
std::string WriteOrderFileMessage(const char* name);

// The offer shown once the file is saved: "No" is button 0, "Yes" 1.
std::string OrderFileSavedMessage(const char* name);
