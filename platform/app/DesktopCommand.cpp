/*
 * Spawns a program and passes its pid to a detached thread, which reaps it and leaves the exit
 * status in a shared Child; the caller waits on that for at most kLaunchWait.
 */
#include <app/DesktopCommand.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

const auto kLaunchWait = std::chrono::seconds(2);

struct Child {
	std::mutex lock;
	std::condition_variable ended;
	bool done = false;
	int status = 0;
};

}  // namespace

status_t run_desktop_command(const std::vector<std::string>& arguments, team_id* team)
{
	if (arguments.empty())
		return B_BAD_VALUE;
	std::vector<char*> argv;
	for (const std::string& argument : arguments)
		argv.push_back(const_cast<char*>(argument.c_str()));
	argv.push_back(nullptr);
	pid_t pid;
	if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
		return B_LAUNCH_FAILED;
	if (team != nullptr)
		*team = team_id(pid);
	// Shared ownership, because the caller may time out and return while the thread still has the
	// status to write.
	auto child = std::make_shared<Child>();
	std::thread([child, pid] {
		int status = 0;
		while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
		}
		std::lock_guard<std::mutex> guard(child->lock);
		child->done = true;
		child->status = status;
		child->ended.notify_all();
	}).detach();
	std::unique_lock<std::mutex> guard(child->lock);
	if (!child->ended.wait_for(guard, kLaunchWait, [&] { return child->done; }))
		return B_OK;
	// A child ended by a signal counts as failed, like a nonzero exit.
	return WIFEXITED(child->status) && WEXITSTATUS(child->status) == 0 ? B_OK : B_LAUNCH_FAILED;
}
