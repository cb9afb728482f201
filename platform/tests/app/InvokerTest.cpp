// Invokers and the application's pulse, the latter on a fast clock so that
// a one-second pulse is checked in milliseconds.

#include <app/Application.h>
#include <app/Invoker.h>
#include <app/Looper.h>
#include <app/Message.h>
#include <kernel/OS.h>
#include <kernel/SystemTimeSource.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace {

// Adds up the "value" fields of the 'invk' messages it gets. It runs on the looper's thread while
// the test reads the totals from its own, hence the atomics.
class Collector : public BLooper {
public:
	Collector()
		: BLooper("collector")
	{}
	void MessageReceived(BMessage* message) override
	{
		if (message->what == 'invk') {
			int32 value = 0;
			message->FindInt32("value", &value);
			// The sum is updated before the count, so a test that sees count reach 2 can rely on
			// both values being in the sum.
			sum += value;
			count++;
		} else {
			BLooper::MessageReceived(message);
		}
	}
	std::atomic<int32> sum{0};
	std::atomic<int32> count{0};
};

// Polls up to 5000 times with a 1 ms sleep between, about five seconds. The last call catches a
// condition that came true during the final sleep.
bool WaitFor(const std::function<bool()>& condition)
{
	for (int i = 0; i < 5000 && !condition(); i++)
		snooze(1000);
	return condition();
}

TEST(InvokerTest, SendsItsModelOrAGivenMessageToItsTarget)
{
	auto* target = new Collector;
	target->Run();
	BMessage* model = new BMessage('invk');
	model->AddInt32("value", 5);
	// The invoker owns the model message from here on, so the test never deletes it; the target
	// stays the test's to quit.
	BInvoker invoker(model, target);
	EXPECT_EQ(invoker.Command(), uint32('invk'));
	EXPECT_EQ(invoker.Message(), model);
	BLooper* looper = nullptr;
	EXPECT_EQ(invoker.Target(&looper), target);
	EXPECT_EQ(looper, target);
	EXPECT_EQ(invoker.Invoke(), B_OK);
	BMessage other('invk');
	other.AddInt32("value", 100);
	EXPECT_EQ(invoker.Invoke(&other), B_OK);
	ASSERT_TRUE(WaitFor([&] { return target->count == 2; }));
	EXPECT_EQ(target->sum, 105);

	// Without a message there is nothing to send; a quit target refuses.
	invoker.SetMessage(nullptr);
	EXPECT_EQ(invoker.Command(), 0u);
	EXPECT_EQ(invoker.Invoke(), B_BAD_VALUE);
	invoker.SetMessage(new BMessage('invk'));
	// Quit must be called with the looper locked and deletes it, so target is not used again.
	ASSERT_TRUE(target->Lock());
	target->Quit();
	EXPECT_EQ(invoker.Invoke(), B_BAD_PORT_ID);
	EXPECT_FALSE(invoker.IsTargetLocal());

	// This handler was never added to a looper, so there is no thread to deliver to.
	BHandler loose;
	EXPECT_EQ(invoker.SetTarget(&loose), B_BAD_HANDLER);
}

class PulsingApp : public BApplication {
public:
	PulsingApp()
		: BApplication("application/x-vnd.platform-pulse-test")
	{}
	// The rate is in microseconds: 1000000 is one second of the clock, or about 1 ms of real time
	// at the test's factor of 1000.
	void ReadyToRun() override { SetPulseRate(1000000); }
	void Pulse() override
	{
		if (++pulses == 3)
			Quit();
	}
	int pulses = 0;
};

TEST(InvokerTest, PulseComesAtItsRateOnTheApplicationThread)
{
	ScaledTimeSource fast(1000.0);
	set_system_time_source(&fast);
	// Both readings of the clock are taken while the fast source is installed; mixing two sources
	// would make the difference meaningless.
	bigtime_t start = system_time();
	{
		PulsingApp app;
		app.Run();
		EXPECT_EQ(app.pulses, 3);
	}
	bigtime_t elapsed = system_time() - start;
	set_system_time_source(nullptr);
	// Three one-second pulses take three seconds of the clock.
	EXPECT_GE(elapsed, 3000000);
}

TEST(InvokerTest, OnlyTheRunningApplicationIsReachedBySignature)
{
	BApplication app("application/x-vnd.platform-signature-test");
	status_t result = B_ERROR;
	// The signature differs from the application's only in letter case and still matches.
	BMessenger bySignature("application/x-vnd.PLATFORM-signature-test", -1, &result);
	EXPECT_EQ(result, B_OK);
	EXPECT_EQ(bySignature, be_app_messenger);
	BMessenger other("application/x-vnd.someone-else", -1, &result);
	EXPECT_EQ(result, B_BAD_VALUE);
	EXPECT_FALSE(other.IsValid());
}

}  // namespace
