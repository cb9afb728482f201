#ifndef PLATFORM_SUPPORT_THREADIDENTITY_H
#define PLATFORM_SUPPORT_THREADIDENTITY_H

#include <support/SupportDefs.h>

// The calling thread's id, as find_thread(nullptr) gives it. The kernel kit
// names the threads it spawns; any other thread (the main one) gets an id the
// first time it asks. It lives here, below the kernel kit, so that BLocker
// knows its owner without calling up.
namespace support_private {

thread_id current_thread_id();
// A fresh id for a thread about to be spawned.
thread_id new_thread_id();
// Called first on a spawned thread, with the id new_thread_id() gave it.
void set_current_thread_id(thread_id id);

}  // namespace support_private

#endif
