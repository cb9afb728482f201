#ifndef PLATFORM_TESTING_KILLDURINGWRITE_H
#define PLATFORM_TESTING_KILLDURINGWRITE_H

// For tests of writers that replace a file whole: a writer killed with
// SIGKILL in the middle of its work, as a crash or a logout would.

#include <support/SupportDefs.h>

#include <functional>
#include <string>

namespace automation {

// Runs write(0), write(1), ... in a child process, over and over, until a
// hidden file beside target shows (".<name of target>..."), a write under
// way; `delay` microseconds later the child is killed with SIGKILL and
// reaped. False when no such file showed within 5 s (the child is killed
// all the same).
bool KillWhileWriting(const std::string& target, const std::function<void(int)>& write,
	bigtime_t delay);

}  // namespace automation

#endif
