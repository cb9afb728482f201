#include <interface/PrintSpooler.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace print_spooler {

namespace {

const int kCommandTimeout = 10000;	// milliseconds

// Runs argv[0] (found on PATH) and collects what it writes; the exit status
// goes to *status, -1 when it could not start or did not end in time.
std::string Run(const std::vector<std::string>& arguments, int* status)
{
	*status = -1;
	int pipeEnds[2];
	if (pipe2(pipeEnds, O_CLOEXEC) != 0)
		return std::string();
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
	posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
	std::vector<char*> argv;
	for (const std::string& argument : arguments)
		argv.push_back(const_cast<char*>(argument.c_str()));
	argv.push_back(nullptr);
	pid_t pid;
	int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
	posix_spawn_file_actions_destroy(&actions);
	close(pipeEnds[1]);
	if (spawned != 0) {
		close(pipeEnds[0]);
		return std::string();
	}
	std::string output;
	bool timedOut = false;
	while (true) {
		pollfd p{pipeEnds[0], POLLIN, 0};
		int ready = poll(&p, 1, kCommandTimeout);
		if (ready < 0 && errno == EINTR)
			continue;
		if (ready == 0) {
			timedOut = true;
			break;
		}
		char buffer[4096];
		ssize_t count = read(pipeEnds[0], buffer, sizeof(buffer));
		if (count < 0 && errno == EINTR)
			continue;
		if (count <= 0)
			break;
		output.append(buffer, size_t(count));
	}
	close(pipeEnds[0]);
	if (timedOut)
		kill(pid, SIGKILL);
	int waitStatus = 0;
	while (waitpid(pid, &waitStatus, 0) < 0 && errno == EINTR) {
	}
	if (!timedOut && WIFEXITED(waitStatus))
		*status = WEXITSTATUS(waitStatus);
	return output;
}

}	// namespace

std::vector<std::string> Printers()
{
	int status;
	std::string output = Run({"lpstat", "-e"}, &status);
	std::vector<std::string> printers;
	if (status != 0)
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
	int status;
	std::string output = Run({"lp", "-d", printer, "-t", title, "--", path}, &status);
	if (status == 0)
		return B_OK;
	if (why != nullptr) {
		*why = status < 0 ? "lp could not be run" : output;
		while (!why->empty() && (why->back() == '\n' || why->back() == '\r'))
			why->pop_back();
	}
	return B_ERROR;
}

}	// namespace print_spooler
