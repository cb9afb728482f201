#ifndef PLATFORM_APP_QUITSIGNALS_H
#define PLATFORM_APP_QUITSIGNALS_H

// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl-C) ask the
// running application to quit, as its Quit command does: B_QUIT_REQUESTED,
// so the windows are asked and the settings written. The handler only
// writes a byte into a pipe; a thread of its own reads it and posts the
// message. A second signal, or one while no application runs, ends the
// process as the signal would without a handler; alerts open meanwhile
// answer by themselves (quit_signal_received).

#include <app/Messenger.h>

namespace app_private {

// Installs the handlers and the thread, once per process; then sets the
// application the signals go to (an empty messenger for none). Called by
// BApplication on the thread that makes and deletes it.
void set_quit_signal_target(const BMessenger& application);

// Whether the application of now was sent a quit by a signal: a question
// that would hold the quit (an alert) takes its default answer then. Any
// thread.
bool quit_signal_received();

}  // namespace app_private

#endif
