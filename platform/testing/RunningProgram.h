#ifndef PLATFORM_TESTING_RUNNINGPROGRAM_H
#define PLATFORM_TESTING_RUNNINGPROGRAM_H

// For tests that start a finished program as a user would and act on it
// while it runs: its own process, headless, with a scratch settings folder.
// Used by the test's thread only.

#include <testing/ProgramRun.h>

#include <string>
#include <sys/types.h>
#include <vector>

namespace automation {

// Whether a quit signal reaches a program of this build at once. Under
// ThreadSanitizer a signal's handler runs only once the thread it landed on
// passes one of the sanitizer's hooks, and a program at rest was seen to
// leave SIGTERM unanswered now and then; tests of the quit signals skip there.
#if defined(__SANITIZE_THREAD__)
constexpr bool kQuitSignalsArePrompt = false;
#else
constexpr bool kQuitSignalsArePrompt = true;
#endif

class RunningProgram {
public:
	// Starts the executable with `arguments`, PLATFORM_BACKEND=headless, HOME
	// set to `home` and XDG_CONFIG_HOME and XDG_DATA_HOME inside it.
	RunningProgram(const std::string& executable, const std::string& home,
		const std::vector<std::string>& arguments = {});
	// Kills the program if it still runs.
	~RunningProgram();
	RunningProgram(const RunningProgram&) = delete;
	RunningProgram& operator=(const RunningProgram&) = delete;

	// Waits at most `limit` until the program has written text to standard
	// error; false when it did not (it ended first, or time ran out).
	bool WaitForErrors(const std::string& text, bigtime_t limit);
	// Whether it has ended by now.
	bool Ended();
	void Signal(int signal);
	// Waits at most `limit` for the end; still running then, it is killed
	// (and the result says it did not end).
	ProgramRun Wait(bigtime_t limit);

	// What it wrote to standard error, and to standard output, so far.
	std::string Errors() const;
	std::string Output() const;
	// The most memory it has held at once so far, in bytes (its peak
	// resident set); 0 once it has ended.
	int64 PeakMemory() const;

private:
	bool _Reap(int flags);

	pid_t fChild = -1;
	std::string fErrorsPath;
	std::string fOutputPath;
	bool fEnded = false;
	int fStatus = -1;
};

}  // namespace automation

#endif
