#include <testing/ProgramRun.h>

#include <kernel/OS.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace automation {

namespace {

std::string ReadAndRemove(const std::string& path)
{
	std::string text;
	if (FILE* file = fopen(path.c_str(), "rb")) {
		char buffer[4096];
		size_t count;
		while ((count = fread(buffer, 1, sizeof(buffer), file)) > 0)
			text.append(buffer, count);
		fclose(file);
	}
	unlink(path.c_str());
	return text;
}

}	// namespace

ProgramRun RunProgram(const std::string& executable, const std::string& home,
	bigtime_t limit, const std::vector<std::string>& arguments)
{
	ProgramRun run;
	char errorsPath[] = "/tmp/program-run-XXXXXX";
	int errors = mkstemp(errorsPath);
	if (errors < 0)
		return run;
	char outputPath[] = "/tmp/program-run-XXXXXX";
	int output = mkstemp(outputPath);
	if (output < 0) {
		close(errors);
		unlink(errorsPath);
		return run;
	}
	// The child's environment is made before the fork: between fork and
	// exec only async-signal-safe calls may run.
	std::vector<std::string> settings = { "PLATFORM_BACKEND=headless", "HOME=" + home,
		"XDG_CONFIG_HOME=" + home + "/.config", "XDG_DATA_HOME=" + home + "/.local/share" };
	std::vector<char*> environment;
	for (char** entry = environ; *entry != nullptr; entry++) {
		const std::string name(*entry, strcspn(*entry, "="));
		if (name != "PLATFORM_BACKEND" && name != "HOME" && name != "XDG_CONFIG_HOME"
			&& name != "XDG_DATA_HOME")
			environment.push_back(*entry);
	}
	for (std::string& setting : settings)
		environment.push_back(setting.data());
	environment.push_back(nullptr);
	std::vector<char*> argv = { const_cast<char*>(executable.c_str()) };
	for (const std::string& argument : arguments)
		argv.push_back(const_cast<char*>(argument.c_str()));
	argv.push_back(nullptr);
	int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);

	pid_t child = fork();
	if (child == 0) {
		dup2(errors, STDERR_FILENO);
		dup2(output, STDOUT_FILENO);
		if (nothing >= 0)
			dup2(nothing, STDIN_FILENO);
		execve(executable.c_str(), argv.data(), environment.data());
		_exit(127);
	}
	if (nothing >= 0)
		close(nothing);
	close(errors);
	close(output);
	if (child < 0) {
		unlink(errorsPath);
		unlink(outputPath);
		return run;
	}

	const bigtime_t deadline = system_time() + limit;
	int status = 0;
	pid_t done = 0;
	while ((done = waitpid(child, &status, WNOHANG)) == 0 && system_time() < deadline)
		snooze(20000);
	if (done == 0) {
		kill(child, SIGKILL);
		waitpid(child, &status, 0);
	} else if (done == child && WIFEXITED(status)) {
		run.ended = true;
		run.status = WEXITSTATUS(status);
	} else if (done == child)
		run.ended = true;
	run.errors = ReadAndRemove(errorsPath);
	run.output = ReadAndRemove(outputPath);
	return run;
}

}	// namespace automation
