// One message handed from a thread to a looper and dispatched there, with
// the sender waiting until it was handled, against the same hand-off done
// with a bare mutex and condition variable (the baseline, first).

#include <app/Looper.h>
#include <app/Message.h>
#include <app/Messenger.h>

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// A worker thread that waits for a job and signals it done.
void BM_MutexCondvarHandoff(benchmark::State& state)
{
	std::mutex lock;
	std::condition_variable changed;
	uint64 posted = 0, handled = 0;
	bool stop = false;
	std::thread worker([&] {
		std::unique_lock<std::mutex> guard(lock);
		while (true) {
			changed.wait(guard, [&] { return stop || posted > handled; });
			if (stop)
				return;
			handled++;
			changed.notify_all();
		}
	});
	for (auto _ : state) {
		std::unique_lock<std::mutex> guard(lock);
		posted++;
		changed.notify_all();
		changed.wait(guard, [&] { return handled == posted; });
	}
	{
		std::lock_guard<std::mutex> guard(lock);
		stop = true;
	}
	changed.notify_all();
	worker.join();
}
BENCHMARK(BM_MutexCondvarHandoff);

class Counter : public BLooper {
public:
	Counter()
		: BLooper("bench counter")
	{}
	void MessageReceived(BMessage* message) override
	{
		if (message->what != 'tick') {
			BLooper::MessageReceived(message);
			return;
		}
		std::lock_guard<std::mutex> guard(lock);
		handled++;
		changed.notify_all();
	}
	std::mutex lock;
	std::condition_variable changed;
	uint64 handled = 0;
};

// Post a message with a field, let the looper dispatch it, wait for it.
void BM_PostAndDispatch(benchmark::State& state)
{
	auto* looper = new Counter;
	looper->Run();
	BMessenger target(looper);
	BMessage message('tick');
	message.AddInt32("value", 1);
	uint64 posted = 0;
	for (auto _ : state) {
		target.SendMessage(&message);
		posted++;
		std::unique_lock<std::mutex> guard(looper->lock);
		looper->changed.wait(guard, [&] { return looper->handled == posted; });
	}
	if (looper->Lock())
		looper->Quit();
}
BENCHMARK(BM_PostAndDispatch);

// The same with a synchronous reply instead of the condition variable.
class Echo : public BLooper {
public:
	Echo()
		: BLooper("bench echo")
	{}
	void MessageReceived(BMessage* message) override { message->SendReply('echo'); }
};

void BM_SendWithReply(benchmark::State& state)
{
	auto* looper = new Echo;
	looper->Run();
	BMessenger target(looper);
	BMessage message('ping');
	BMessage reply;
	for (auto _ : state)
		target.SendMessage(&message, &reply);
	if (looper->Lock())
		looper->Quit();
}
BENCHMARK(BM_SendWithReply);

}  // namespace
