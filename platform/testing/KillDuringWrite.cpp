/*
 * Forks a child that writes without end, while the parent polls the folder until the writer's
 * temporary file shows, then kills the child.
 */
#include <testing/KillDuringWrite.h>

#include <kernel/OS.h>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace automation {

namespace {

bool TemporaryShows(const std::string& folder, const std::string& prefix)
{
	DIR* directory = opendir(folder.c_str());
	if (directory == nullptr)
		return false;
	bool shows = false;
	while (dirent* entry = readdir(directory)) {
		if (std::string(entry->d_name).compare(0, prefix.size(), prefix) == 0) {
			shows = true;
			break;
		}
	}
	closedir(directory);
	return shows;
}

}  // namespace

bool KillWhileWriting(const std::string& target, const std::function<void(int)>& write,
	bigtime_t delay)
{
	// For "/tmp/a/mail" the folder is "/tmp/a" and the prefix ".mail."; without a slash npos + 1
	// wraps to 0, which keeps the whole name.
	const size_t slash = target.find_last_of('/');
	const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
	const std::string prefix = "." + target.substr(slash + 1) + ".";

	pid_t child = fork();
	if (child == 0) {
		for (int round = 0;; round++)
			write(round);
	}
	if (child < 0)
		return false;
	const bigtime_t deadline = system_time() + 5000000;
	bool shown = false;
	while (!(shown = TemporaryShows(folder, prefix)) && system_time() < deadline)
		snooze(50);
	if (shown && delay > 0)
		snooze(delay);
	kill(child, SIGKILL);
	// Waits until the child is gone, so it writes no more once the caller looks.
	waitpid(child, nullptr, 0);
	return shown;
}

}  // namespace automation
