#ifndef PLATFORM_TESTING_PROGRAMRUN_H
#define PLATFORM_TESTING_PROGRAMRUN_H

// For tests that start a finished program as a user would: its own
// process, headless, with a scratch settings folder.

#include <support/SupportDefs.h>

#include <string>
#include <vector>

namespace automation {

struct ProgramRun {
	bool ended = false;	 // false: still running at the limit, then killed
	int status = -1;	 // the exit status, when it ended by exiting
	std::string errors;	 // what it wrote to standard error
	std::string output;	 // what it wrote to standard output
};

// Runs the executable with `arguments`, PLATFORM_BACKEND=headless, HOME set
// to `home` and XDG_CONFIG_HOME and XDG_DATA_HOME inside it, waiting at most
// `limit`.
ProgramRun RunProgram(const std::string& executable, const std::string& home,
	bigtime_t limit = 30000000, const std::vector<std::string>& arguments = {});

}  // namespace automation

#endif
