#include <interface/PrintSpooler.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace print_spooler {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How long a whole command may take, start to end, unless the setting
// below names another limit in milliseconds. Real time, whatever clock the
// rest of the process is given.
const milliseconds kListLimit(10000);
const milliseconds kPrintLimit(30000);
const char* kLimitSetting = "PLATFORM_PRINT_TIMEOUT_MS";
// How often an ended output is checked for its command's end.
const int kExitPoll = 10;  // milliseconds

milliseconds CommandLimit(milliseconds standard)
{
	const char* setting = getenv(kLimitSetting);
	if (setting == nullptr || setting[0] == '\0')
		return standard;
	char* end = nullptr;
	long long limit = strtoll(setting, &end, 10);
	return *end == '\0' && limit > 0 ? milliseconds(limit) : standard;
}

enum RunResult {
	kEnded,
	kNotStarted,
	kTimedOut
};

// Milliseconds left until deadline, for poll.
int Remaining(Clock::time_point deadline)
{
	auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
	return left <= 0 ? 0 : int(left);
}

// Collects what the command writes until it closes its output or the
// deadline passes.
bool ReadUntilClosed(int fd, Clock::time_point deadline, std::string* output)
{
	while (true) {
		pollfd p{fd, POLLIN, 0};
		int ready = poll(&p, 1, Remaining(deadline));
		if (ready < 0 && errno == EINTR)
			continue;
		if (ready == 0)
			return false;
		char buffer[4096];
		ssize_t count = read(fd, buffer, sizeof(buffer));
		if (count < 0 && errno == EINTR)
			continue;
		if (count <= 0)
			return true;
		output->append(buffer, size_t(count));
	}
}

// A command may close its output long before it ends.
bool WaitForEnd(pid_t pid, Clock::time_point deadline, int* waitStatus)
{
	while (true) {
		pid_t done = waitpid(pid, waitStatus, WNOHANG);
		if (done == pid)
			return true;
		if (done < 0 && errno != EINTR)
			return true;
		if (Clock::now() >= deadline)
			return false;
		poll(nullptr, 0, kExitPoll);
	}
}

// Runs argv[0] (found on PATH) in a process group of its own and collects
// what it writes, for at most limit in all; past that the
// group is killed. The exit status goes to *exitStatus when it ended.
RunResult Run(const std::vector<std::string>& arguments, milliseconds limit,
	std::string* output, int* exitStatus)
{
	const Clock::time_point deadline = Clock::now() + limit;
	int pipeEnds[2];
	if (pipe2(pipeEnds, O_CLOEXEC) != 0)
		return kNotStarted;
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
	posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
	posix_spawnattr_t attributes;
	posix_spawnattr_init(&attributes);
	posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
	posix_spawnattr_setpgroup(&attributes, 0);
	std::vector<char*> argv;
	for (const std::string& argument : arguments)
		argv.push_back(const_cast<char*>(argument.c_str()));
	argv.push_back(nullptr);
	pid_t pid;
	int spawned = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
	posix_spawn_file_actions_destroy(&actions);
	posix_spawnattr_destroy(&attributes);
	close(pipeEnds[1]);
	if (spawned != 0) {
		close(pipeEnds[0]);
		return kNotStarted;
	}
	int waitStatus = 0;
	bool ended = ReadUntilClosed(pipeEnds[0], deadline, output)
		&& WaitForEnd(pid, deadline, &waitStatus);
	close(pipeEnds[0]);
	if (!ended) {
		// Whatever the command started goes with it.
		kill(-pid, SIGKILL);
		while (waitpid(pid, &waitStatus, 0) < 0 && errno == EINTR) {
		}
		return kTimedOut;
	}
	*exitStatus = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
	return kEnded;
}

std::string Trimmed(std::string text)
{
	while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
		text.pop_back();
	return text;
}

}  // namespace

std::vector<std::string> Printers()
{
	std::string output;
	int status = -1;
	std::vector<std::string> printers;
	if (Run({"lpstat", "-e"}, CommandLimit(kListLimit), &output, &status) != kEnded
		|| status != 0)
		return printers;
	size_t start = 0;
	while (start < output.size()) {
		size_t end = output.find('\n', start);
		if (end == std::string::npos)
			end = output.size();
		std::string name = output.substr(start, end - start);
		// Printer names are single words; anything else is not a list line.
		if (!name.empty() && name.find_first_of(" \t/#") == std::string::npos)
			printers.push_back(name);
		start = end + 1;
	}
	return printers;
}

status_t Print(const std::string& printer, const std::string& title, const std::string& path,
	std::string* why)
{
	std::string output;
	int status = -1;
	const milliseconds limit = CommandLimit(kPrintLimit);
	RunResult result = Run({"lp", "-d", printer, "-t", title, "--", path}, limit, &output,
		&status);
	if (result == kEnded && status == 0)
		return B_OK;
	if (why != nullptr) {
		switch (result) {
			case kNotStarted:
				*why = "lp could not be run";
				break;
			case kTimedOut: {
				char text[64];
				snprintf(text, sizeof(text), "lp did not finish within %g seconds",
					limit.count() / 1000.0);
				*why = text;
				break;
			}
			case kEnded:
				*why = Trimmed(output);
				break;
		}
	}
	return B_ERROR;
}

}  // namespace print_spooler
