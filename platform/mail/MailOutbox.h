#ifndef PLATFORM_MAIL_MAILOUTBOX_H
#define PLATFORM_MAIL_MAILOUTBOX_H

// The folder of messages waiting to be delivered, one RFC 5322 file each,
// private to the user. Delivered ones move to its folder "sent".

#include <support/SupportDefs.h>

#include <string>
#include <vector>

namespace mail_outbox {

// Writes text as a new file in folder (made when missing); the file
// appears whole or not at all. Its path goes to *path.
status_t Queue(const std::string& folder, const std::string& text, std::string* path);

// Moves a queued file into the folder's "sent" folder.
status_t MarkSent(const std::string& path);

// The paths of the messages waiting in folder, oldest first.
std::vector<std::string> Waiting(const std::string& folder);

}  // namespace mail_outbox

#endif
