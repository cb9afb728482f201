/*
 * Runs a program in a child process whose standard error and standard output go to two temporary
 * files, so both can be read while it runs and after its end. Ended and Wait learn of that end
 * through _Reap, which collects the exit once and keeps it in fEnded and fStatus. The waits poll
 * every 10 ms. The files stay until the destructor, which first kills and reaps a program still
 * running.
 */
#include <testing/RunningProgram.h>

#include <kernel/OS.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace automation {

namespace {

// What a file of the run holds.
std::string ReadAll(const std::string& path)
{
	std::string text;
	if (FILE* file = fopen(path.c_str(), "rb")) {
		char buffer[4096];
		size_t count;
		while ((count = fread(buffer, 1, sizeof(buffer), file)) > 0)
			text.append(buffer, count);
		fclose(file);
	}
	return text;
}

// A new file for one of the program's outputs; -1 when none can be made.
int CaptureFile(std::string* path)
{
	char name[] = "/tmp/program-run-XXXXXX";
	const int fd = mkstemp(name);
	if (fd >= 0)
		*path = name;
	return fd;
}

}  // namespace

RunningProgram::RunningProgram(const std::string& executable, const std::string& home,
	const std::vector<std::string>& arguments)
{
	const int errors = CaptureFile(&fErrorsPath);
	if (errors < 0)
		return;
	const int output = CaptureFile(&fOutputPath);
	if (output < 0) {
		close(errors);
		return;
	}
	// The child's environment is made before the fork: between fork and
	// exec only async-signal-safe calls may run.
	std::vector<std::string> settings = {"PLATFORM_BACKEND=headless", "HOME=" + home,
		"XDG_CONFIG_HOME=" + home + "/.config", "XDG_DATA_HOME=" + home + "/.local/share"};
	std::vector<char*> environment;
	// Inherited values of the four settings are left out, so that the program finds each name
	// once.
	for (char** entry = environ; *entry != nullptr; entry++) {
		const std::string name(*entry, strcspn(*entry, "="));
		if (name != "PLATFORM_BACKEND" && name != "HOME" && name != "XDG_CONFIG_HOME"
			&& name != "XDG_DATA_HOME")
			environment.push_back(*entry);
	}
	for (std::string& setting : settings)
		environment.push_back(setting.data());
	environment.push_back(nullptr);
	std::vector<char*> argv = {const_cast<char*>(executable.c_str())};
	for (const std::string& argument : arguments)
		argv.push_back(const_cast<char*>(argument.c_str()));
	argv.push_back(nullptr);
	int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);

	fChild = fork();
	if (fChild == 0) {
		// The signals a test sends reach the program as they would from a
		// desktop, whatever the test process does with them.
		struct sigaction plain = {};
		// An ignored signal stays ignored across exec and a blocked one stays blocked, so both the
		// handlers and the mask are reset.
		plain.sa_handler = SIG_DFL;
		for (int signal : {SIGTERM, SIGHUP, SIGINT})
			sigaction(signal, &plain, nullptr);
		sigset_t none;
		sigemptyset(&none);
		sigprocmask(SIG_SETMASK, &none, nullptr);
		dup2(errors, STDERR_FILENO);
		dup2(output, STDOUT_FILENO);
		if (nothing >= 0)
			dup2(nothing, STDIN_FILENO);
		execve(executable.c_str(), argv.data(), environment.data());
		// Reached only when execve fails: the status 127 tells the test, and _exit leaves the
		// stdio buffers copied from the parent unflushed.
		_exit(127);
	}
	if (nothing >= 0)
		close(nothing);
	close(errors);
	close(output);
}

RunningProgram::~RunningProgram()
{
	if (fChild > 0 && !fEnded) {
		kill(fChild, SIGKILL);
		_Reap(0);
	}
	for (const std::string& path : {fErrorsPath, fOutputPath}) {
		if (!path.empty())
			unlink(path.c_str());
	}
}

std::string RunningProgram::Errors() const
{
	return ReadAll(fErrorsPath);
}

std::string RunningProgram::Output() const
{
	return ReadAll(fOutputPath);
}

int64 RunningProgram::PeakMemory() const
{
	if (fChild <= 0 || fEnded)
		return 0;
	int64 peak = 0;
	if (FILE* status = fopen(("/proc/" + std::to_string(fChild) + "/status").c_str(), "r")) {
		char line[256];
		long long kilobytes;
		while (fgets(line, sizeof(line), status) != nullptr) {
			// The kernel reports kB: 2048 becomes 2097152 bytes.
			if (sscanf(line, "VmHWM: %lld kB", &kilobytes) == 1)
				peak = int64(kilobytes) * 1024;
		}
		fclose(status);
	}
	return peak;
}

bool RunningProgram::_Reap(int flags)
{
	if (fChild <= 0 || fEnded)
		return fEnded;
	int status = 0;
	// With WNOHANG waitpid gives 0 while the program runs, so this returns false; with flags of 0
	// it blocks until the end.
	if (waitpid(fChild, &status, flags) != fChild)
		return false;
	fEnded = true;
	// A program ended by a signal has no exit status and gets -1.
	fStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	return true;
}

bool RunningProgram::Ended()
{
	return _Reap(WNOHANG);
}

bool RunningProgram::WaitForErrors(const std::string& text, bigtime_t limit)
{
	const bigtime_t deadline = system_time() + limit;
	while (true) {
		if (Errors().find(text) != std::string::npos)
			return true;
		// Reads once more, since the text may have come between the read above and the program's
		// end.
		if (Ended() || system_time() >= deadline)
			return Errors().find(text) != std::string::npos;
		snooze(10000);
	}
}

void RunningProgram::Signal(int signal)
{
	// Once reaped, the pid may belong to another process, so nothing is sent.
	if (fChild > 0 && !fEnded)
		kill(fChild, signal);
}

ProgramRun RunningProgram::Wait(bigtime_t limit)
{
	const bigtime_t deadline = system_time() + limit;
	while (!Ended() && system_time() < deadline)
		snooze(10000);
	ProgramRun run;
	run.ended = Ended();
	if (!run.ended) {
		kill(fChild, SIGKILL);
		_Reap(0);
	}
	// The reap after the kill sets fEnded, but run.ended keeps the answer from before it, and the
	// status stays -1 whatever the reap found.
	run.status = run.ended ? fStatus : -1;
	run.errors = Errors();
	run.output = Output();
	return run;
}

}  // namespace automation
