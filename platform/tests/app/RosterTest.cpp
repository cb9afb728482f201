/*
 * Checks how be_roster launches documents, using a fake opener whose log shows exactly which
 * arguments it received. The tests create files in the fixture's directory, wrap them in a refs
 * message, call Launch and compare the status and the log. A launch aimed at the running
 * application's own signature takes another way: the refs arrive in that application's message
 * loop and no command is started.
 */
#include "ServicesFixture.h"

#include <app/AppDefs.h>
#include <app/Application.h>
#include <app/Roster.h>
#include <storage/Entry.h>

#include <filesystem>

namespace {

// Puts a fake xdg-open first on PATH: it appends its arguments, one a
// line after their count, to a log, and exits with the status asked for.
class RosterTest : public ServicesTest {
protected:
	void SetUp() override
	{
		ServicesTest::SetUp();
		PutCommandsFirstOnPath();
		InstallOpener(0);
	}

	// Calling it again later in a test replaces the opener with one that exits with another
	// status.
	void InstallOpener(int exitStatus) { InstallRecordingCommand("xdg-open", exitStatus); }

	BMessage Refs(const std::vector<std::string>& names)
	{
		BMessage message(B_REFS_RECEIVED);
		for (const std::string& name : names) {
			entry_ref ref;
			EXPECT_EQ(get_ref_for_path(PathOf(name).c_str(), &ref), B_OK);
			message.AddRef("refs", &ref);
		}
		return message;
	}
};

class RecordingApp : public BApplication {
public:
	RecordingApp()
		: BApplication("application/x-vnd.services-test")
	{}
	// Stores a copy, because the message passed in does not outlive its dispatch.
	void RefsReceived(BMessage* message) override { received.push_back(*message); }
	std::vector<BMessage> received;
};

}  // namespace

TEST_F(RosterTest, OpensEachFileWithItsPathAsOneArgument)
{
	// A name a shell would take apart, or run.
	const std::string tricky = "it's $(touch pwned); a b.txt";
	WriteFile(PathOf(tricky), "order\n");
	WriteFile(PathOf("second.txt"), "order\n");
	BMessage refs = Refs({tricky, "second.txt"});
	team_id team = -1;
	EXPECT_EQ(be_roster->Launch("text/plain", &refs, &team), B_OK);
	EXPECT_GT(team, 0);
	// The opener ran twice, once per file and in the order of the refs. A count of 1 each time
	// shows that the name with spaces and quotes was not split.
	EXPECT_EQ(ReadFile(PathOf("log")),
		"1\n" + PathOf(tricky) + "\n1\n" + PathOf("second.txt") + "\n");
	// Had a shell run the embedded command, the file would appear in its working directory, so
	// both likely places are checked.
	EXPECT_FALSE(std::filesystem::exists("pwned"));
	EXPECT_FALSE(std::filesystem::exists(PathOf("pwned")));
}

TEST_F(RosterTest, ReportsWhatCouldNotBeLaunched)
{
	WriteFile(PathOf("order.txt"), "order\n");
	BMessage refs = Refs({"order.txt"});
	BMessage none(B_REFS_RECEIVED);
	BMessage missing(B_REFS_RECEIVED);
	entry_ref gone;
	// Making a ref for an absent file succeeds, so it is Launch that has to find out that the
	// entry does not exist.
	ASSERT_EQ(get_ref_for_path(PathOf("gone.txt").c_str(), &gone), B_OK);
	missing.AddRef("refs", &gone);

	EXPECT_EQ(be_roster->Launch(nullptr, &refs), B_BAD_VALUE);
	EXPECT_EQ(be_roster->Launch("text/plain", &none), B_BAD_VALUE);
	EXPECT_EQ(be_roster->Launch("text/plain"), B_BAD_VALUE);
	EXPECT_EQ(be_roster->Launch("text/plain", &missing), B_ENTRY_NOT_FOUND);

	InstallOpener(3);  // no application for the type
	EXPECT_EQ(be_roster->Launch("text/plain", &refs), B_LAUNCH_FAILED);
	std::filesystem::remove(PathOf("bin/xdg-open"));
	// PATH is narrowed to the directory just emptied of the opener; otherwise an xdg-open
	// installed on the system could be found.
	const automation::ScopedEnvironment noOpener("PATH", PathOf("bin"));
	EXPECT_EQ(be_roster->Launch("text/plain", &refs), B_LAUNCH_FAILED);
}

TEST_F(RosterTest, OnlyThisApplicationRunsAndItTakesItsOwnLaunch)
{
	EXPECT_FALSE(be_roster->IsRunning("application/x-vnd.Be-STEE"));
	EXPECT_FALSE(be_roster->IsRunning("application/x-vnd.services-test"));
	WriteFile(PathOf("order.txt"), "order\n");
	BMessage refs = Refs({"order.txt"});
	{
		RecordingApp app;
		EXPECT_TRUE(be_roster->IsRunning("application/x-vnd.services-test"));
		EXPECT_EQ(be_roster->TeamFor("application/x-vnd.services-test"), current_team());
		EXPECT_EQ(be_roster->TeamFor("application/x-vnd.Be-STEE"), B_ERROR);
		EXPECT_EQ(be_roster->Launch("application/x-vnd.services-test", &refs),
			B_ALREADY_RUNNING);
		// Posted after the launch, so the refs are ahead of it in the queue and are handled before
		// Run returns.
		app.PostMessage(B_QUIT_REQUESTED);
		app.Run();
		ASSERT_EQ(app.received.size(), 1u);
		entry_ref ref;
		ASSERT_EQ(app.received[0].FindRef("refs", &ref), B_OK);
		EXPECT_EQ(ref.Path(), PathOf("order.txt"));
	}
	EXPECT_FALSE(std::filesystem::exists(PathOf("log")));  // nothing else was started
}
