#ifndef PLATFORM_APP_DESKTOPCOMMAND_H
#define PLATFORM_APP_DESKTOPCOMMAND_H

// Starts one of the desktop's helpers (xdg-open, xdg-email) with an argument
// vector, never through a shell, and judges it by its exit when that comes
// within two seconds: B_OK when it exits with 0 or still runs then,
// B_LAUNCH_FAILED when it cannot start or fails. A helper that runs on (a
// mail program it started, say) is reaped on a thread of its own. Blocks its
// caller for at most those two seconds; any thread may call it.

#include <support/SupportDefs.h>

#include <string>
#include <vector>

status_t run_desktop_command(const std::vector<std::string>& arguments, team_id* team = nullptr);

#endif
