#include <app/QuitSignals.h>

#include <app/AppDefs.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace app_private {

namespace {

const int kQuitSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Written by the handler, read by the watcher; made once, never closed.
int sPipe[2] = {-1, -1};

// Set on the application's thread, read by the watcher's, under the lock.
std::mutex& sTargetLock = *new std::mutex;
BMessenger& sTarget = *new BMessenger;
bool sAsked = false;				 // the target was asked to quit already
std::atomic<bool> sReceived{false};	 // sAsked, for readers without the lock

void OnSignal(int signal)
{
	const int savedErrno = errno;
	const unsigned char number = (unsigned char)signal;
	(void)!write(sPipe[1], &number, 1);
	errno = savedErrno;
}

void EndAsTheSignalWould(int signal)
{
	struct sigaction plain = {};
	plain.sa_handler = SIG_DFL;
	sigaction(signal, &plain, nullptr);
	raise(signal);
}

void Watch()
{
	while (true) {
		unsigned char number;
		ssize_t count = read(sPipe[0], &number, 1);
		if (count < 0 && errno == EINTR)
			continue;
		if (count != 1)
			return;
		std::lock_guard<std::mutex> guard(sTargetLock);
		if (sAsked || !sTarget.IsValid() || sTarget.SendMessage(B_QUIT_REQUESTED) != B_OK)
			EndAsTheSignalWould(number);
		sAsked = true;
		sReceived = true;
	}
}

void Install()
{
	if (pipe2(sPipe, O_CLOEXEC) != 0)
		return;
	// A full pipe holds signals enough: the handler never waits.
	fcntl(sPipe[1], F_SETFL, O_NONBLOCK);
	std::thread(Watch).detach();
	struct sigaction action = {};
	action.sa_handler = OnSignal;
	action.sa_flags = SA_RESTART;
	sigemptyset(&action.sa_mask);
	for (int signal : kQuitSignals)
		sigaction(signal, &action, nullptr);
}

}  // namespace

void set_quit_signal_target(const BMessenger& application)
{
	static std::once_flag installed;
	std::call_once(installed, Install);
	std::lock_guard<std::mutex> guard(sTargetLock);
	sTarget = application;
	sAsked = false;
	sReceived = false;
}

bool quit_signal_received()
{
	return sReceived;
}

}  // namespace app_private
