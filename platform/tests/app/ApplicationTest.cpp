// The application: Run on the calling thread, ReadyToRun first, About,
// quitting through every window's own QuitRequested, app_info.

#include <app/Application.h>
#include <app/Message.h>
#include <storage/Path.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <climits>
#include <csignal>
#include <unistd.h>

namespace {

// A stand-in for a window: a looper that joins the application's list.
class FakeWindow : public BLooper {
public:
	FakeWindow(bool agree, std::atomic<int>* asked, std::atomic<int>* gone)
		: BLooper("fake window"),
		  fAgree(agree),
		  fAsked(asked),
		  fGone(gone)
	{
		BApplication::_RegisterWindow(reinterpret_cast<BWindow*>(this), this);
	}
	~FakeWindow() override
	{
		BApplication::_UnregisterWindow(reinterpret_cast<BWindow*>(this));
		(*fGone)++;
	}
	bool QuitRequested() override
	{
		EXPECT_EQ(find_thread(nullptr), Thread());
		(*fAsked)++;
		return fAgree;
	}
	std::atomic<bool> fAgree;

private:
	std::atomic<int>* fAsked;
	std::atomic<int>* fGone;
};

class TestApp : public BApplication {
public:
	TestApp()
		: BApplication("application/x-vnd.platform-test")
	{}
	void ReadyToRun() override
	{
		events.push_back("ready");
		EXPECT_EQ(find_thread(nullptr), mainThread);
	}
	void AboutRequested() override { events.push_back("about"); }
	void MessageReceived(BMessage* message) override
	{
		if (message->what == 'step') {
			events.push_back("step");
			if (onStep)
				onStep();
		} else
			BApplication::MessageReceived(message);
	}
	std::vector<std::string> events;
	std::function<void()> onStep;
	thread_id mainThread = find_thread(nullptr);
};

TEST(ApplicationTest, RunsOnTheCallingThreadAndQuitsWhenAllWindowsAgree)
{
	std::atomic<int> asked{0}, gone{0};
	TestApp app;
	ASSERT_EQ(app.InitCheck(), B_OK);
	EXPECT_EQ(be_app, &app);
	// The windows are never deleted here; gone reaching 2 shows that both were destroyed in the
	// course of quitting.
	auto* first = new FakeWindow(true, &asked, &gone);
	auto* second = new FakeWindow(false, &asked, &gone);
	first->Run();
	second->Run();
	EXPECT_EQ(app.CountWindows(), 2);
	EXPECT_EQ(app.WindowAt(2), nullptr);

	app.PostMessage(B_ABOUT_REQUESTED);
	// The second window refuses: the application keeps running.
	app.PostMessage(B_QUIT_REQUESTED);
	// Between the two requests the second window changes its mind.
	app.onStep = [&] { second->fAgree = true; };
	// Queued between the two quit requests, so the first meets a refusal and the second finds both
	// windows willing.
	app.PostMessage('step');
	be_app_messenger.SendMessage(B_QUIT_REQUESTED);
	app.Run();

	ASSERT_GE(app.events.size(), 2u);
	EXPECT_EQ(app.events[0], "ready");
	EXPECT_EQ(app.events[1], "about");
	EXPECT_EQ(gone, 2);
	// Two requests to two windows could make four questions. The second window needs two, one to
	// refuse and one to agree, so the first was asked just once.
	EXPECT_EQ(asked, 3);
	EXPECT_EQ(app.CountWindows(), 0);
	// After Run, the application takes no more messages.
	EXPECT_EQ(be_app_messenger.SendMessage('late'), B_BAD_PORT_ID);
}

// A logout: the signal asks the windows as a quit request does, and a
// window that never ran (so cannot answer) holds nothing up.
TEST(ApplicationTest, AQuitSignalQuitsAsAQuitRequestDoes)
{
	for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
		SCOPED_TRACE(signal);
		std::atomic<int> asked{0}, gone{0};
		{
			TestApp app;
			(new FakeWindow(true, &asked, &gone))->Run();
			new FakeWindow(true, &asked, &gone);
			raise(signal);
			app.Run();
		}
		EXPECT_EQ(asked, 1);
		EXPECT_EQ(gone, 2);
	}
}

TEST(ApplicationTest, AppInfoNamesTheExecutableAndTheSignature)
{
	TestApp app;
	app_info info;
	ASSERT_EQ(app.GetAppInfo(&info), B_OK);
	EXPECT_STREQ(info.signature, "application/x-vnd.platform-test");
	char exe[PATH_MAX];
	ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
	ASSERT_GT(length, 0);
	// readlink adds no terminator; the read above kept one byte free for it.
	exe[length] = '\0';
	BPath path(&info.ref);
	EXPECT_STREQ(path.Path(), exe);
}

TEST(ApplicationTest, BadSignatureOrSecondApplicationIsRefused)
{
	status_t error = B_OK;
	{
		// The inner scope destroys the refused application before a proper one is made.
		BApplication bad("text/plain", &error);
		EXPECT_EQ(error, B_BAD_VALUE);
		EXPECT_EQ(be_app, nullptr);
	}
	TestApp first;
	BApplication second("application/x-vnd.platform-second", &error);
	EXPECT_EQ(error, B_ALREADY_RUNNING);
	EXPECT_EQ(be_app, &first);
}

TEST(ApplicationTest, QuitFromAnotherThreadEndsRun)
{
	TestApp app;
	auto quitter = [](void*) -> int32 {
		while (!be_app_messenger.IsValid())
			snooze(1000);
		// Quit is called with the application locked, since this is not its own thread.
		if (be_app->Lock()) {
			be_app->Quit();
			be_app->Unlock();
		}
		return 0;
	};
	thread_id thread = spawn_thread(quitter, "quitter", B_NORMAL_PRIORITY, nullptr);
	resume_thread(thread);
	app.Run();
	// The thread uses be_app, so it must finish before app is destroyed at the end of the test.
	wait_for_thread(thread, nullptr);
	ASSERT_FALSE(app.events.empty());
	EXPECT_EQ(app.events[0], "ready");
}

}  // namespace
