/*
 * Tests the two ways an order leaves the program, saved to a file or composed as a mail. The file
 * tests save into a folder made for each test, then compare the contents and often the list of
 * names, so a stray temporary file counts as a failure. They bring about failures with folder
 * permissions, a limit on file size and killed saves. The last tests compare messages and mail
 * fields word for word and touch no files.
 */
#include "order/OrderFile.h"
#include "order/OrderMail.h"

#include <mail/MailMessage.h>
#include <storage/Entry.h>
#include <testing/KillDuringWrite.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class OrderFileTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// A folder of its own: other runs of the suite may save at the same time.
		std::string folder = (fs::path(testing::TempDir()) / "order-file-test-XXXXXX").string();
		// mkdtemp writes the final name over the X's in place, so it needs the string's own
		// buffer, and the name must be copied to fFolder only afterwards.
		ASSERT_NE(mkdtemp(folder.data()), nullptr);
		fFolder = folder;
		ASSERT_EQ(get_ref_for_path(fFolder.c_str(), &fFolderRef), B_OK);
	}

	void TearDown() override { fs::remove_all(fFolder); }

	std::string Contents(const char* name)
	{
		std::ifstream file(fFolder / name);
		std::stringstream text;
		text << file.rdbuf();
		return text.str();
	}

	std::vector<std::string> Names()
	{
		std::vector<std::string> names;
		for (const auto& entry : fs::directory_iterator(fFolder))
			names.push_back(entry.path().filename());
		// The directory iterator promises no order, so the names are sorted before they are
		// compared with a list.
		std::sort(names.begin(), names.end());
		return names;
	}

	status_t Write(const char* name, const OrderLines& lines)
	{
		// A message left by an earlier save in the same test must not pass for this one's.
		fMessage.clear();
		return WriteOrderFile(&fFolderRef, name, lines, &fSaved, &fMessage);
	}

	fs::path fFolder;
	entry_ref fFolderRef;
	entry_ref fSaved;
	std::string fMessage;
};

TEST_F(OrderFileTest, WritesEveryLineAndNothingElse)
{
	ASSERT_EQ(Write("Registration Info", {"Payment-method: Card", "", "Total: USD 15.00"}), B_OK);
	EXPECT_EQ(Contents("Registration Info"), "Payment-method: Card\n\nTotal: USD 15.00\n");
	EXPECT_EQ(Names(), std::vector<std::string>{"Registration Info"});
	EXPECT_STREQ(fSaved.name, "Registration Info");
	BEntry saved(&fSaved);
	EXPECT_TRUE(saved.Exists());
	EXPECT_TRUE(fMessage.empty());
	EXPECT_EQ(fs::status(fFolder / "Registration Info").permissions(), fs::perms(0600))
		<< "the card data is the buyer's alone";
}

// Runs the save as a buyer without rights over the folder: as another user
// when the tests run as root, whom no folder refuses. Answers the status.
status_t WriteAsBuyer(const std::function<status_t()>& save)
{
	if (geteuid() != 0)
		return save();
	// The child tells its result through a pipe: its exit status may be a
	// sanitizer's, which checks the threads it inherited as it ends.
	int result[2];
	if (pipe(result) != 0)
		return B_ERROR;
	pid_t child = fork();
	if (child == 0) {
		close(result[0]);
		const gid_t nobody = 65534;
		// The group has to change first, as after setuid the process has no right to do it. A
		// failed step stops the chain, so the child does not save with root's rights.
		const char saved = setgid(nobody) == 0 && setuid(nobody) == 0 && save() == B_OK;
		if (write(result[1], &saved, 1) != 1)
			_exit(1);
		// The child must not return into the test, which the parent carries on, and _exit also
		// skips the exit handlers it inherited from the test runner.
		_exit(0);
	}
	// With this end still open in the parent, read would wait forever if the child died without
	// writing its byte.
	close(result[1]);
	char saved = 0;
	const bool told = child > 0 && read(result[0], &saved, 1) == 1;
	close(result[0]);
	if (child > 0)
		waitpid(child, nullptr, 0);
	// The byte tells only whether the save worked, so a failure in the child, like a failed fork,
	// comes out as B_ERROR and not as the save's own status.
	return told && saved ? B_OK : B_ERROR;
}

TEST_F(OrderFileTest, AFolderThatTakesNoNewFileHasItsWritableTargetRewrittenInPlace)
{
	struct Case {
		OrderLines lines;
		rlim_t sizeLimit;  // of any file written
		bool saved;
		const char* contents;
	} cases[] = {
		{{"short"}, RLIM_INFINITY, true, "short\n"},
		// Cut short part way: a failure, whatever was written.
		{{std::string(150, 'a'), std::string(150, 'b')}, 100, false, nullptr},
	};
	for (const Case& c : cases) {
		std::ofstream(fFolder / "order.txt") << std::string(500, 'x');
		// Everybody may write the file and nobody the folder, so no new file can be made beside
		// the old one and it has to be overwritten. Its 500 bytes show whether the rest is cut off
		// after the 6 of the new text.
		fs::permissions(fFolder / "order.txt", fs::perms(0666));
		fs::permissions(fFolder, fs::perms(0555));
		// As root the save runs in a child process, so what Write stores in fMessage and fSaved is
		// lost here. Only the status and the files themselves can be checked.
		status_t status = WriteAsBuyer([&] {
			struct rlimit previous;
			getrlimit(RLIMIT_FSIZE, &previous);
			// Only the soft limit is lowered. Without root's rights a lowered hard limit could not
			// be raised again, and the soft one may not exceed it.
			struct rlimit limit = {std::min(c.sizeLimit, previous.rlim_max), previous.rlim_max};
			// A write past the limit raises SIGXFSZ, which ends the process by default. Ignoring
			// it turns the case into a write error that the save can report.
			auto oldHandler = signal(SIGXFSZ, SIG_IGN);
			setrlimit(RLIMIT_FSIZE, &limit);
			status_t result = Write("order.txt", c.lines);
			setrlimit(RLIMIT_FSIZE, &previous);
			signal(SIGXFSZ, oldHandler);
			return result;
		});
		// Without write permission on the folder, the fs::remove below and TearDown could not
		// delete anything in it, unless run as root.
		fs::permissions(fFolder, fs::perms(0755));
		EXPECT_EQ(status == B_OK, c.saved) << c.lines.size();
		if (c.contents != nullptr) {
			EXPECT_EQ(Contents("order.txt"), c.contents);
		}
		EXPECT_EQ(Names(), std::vector<std::string>{"order.txt"}) << "no temporary file";
	}
	// Nothing to rewrite: the folder refuses the new file.
	fs::remove(fFolder / "order.txt");
	fs::permissions(fFolder, fs::perms(0555));
	EXPECT_NE(WriteAsBuyer([&] { return Write("new.txt", {"line"}); }), B_OK);
	fs::permissions(fFolder, fs::perms(0755));
	EXPECT_TRUE(Names().empty());
}

TEST_F(OrderFileTest, ReplacesALongerFileWhole)
{
	std::ofstream(fFolder / "order.txt") << std::string(5000, 'x');
	ASSERT_EQ(Write("order.txt", {"short"}), B_OK);
	EXPECT_EQ(Contents("order.txt"), "short\n");
	EXPECT_EQ(Names(), std::vector<std::string>{"order.txt"});
}

TEST_F(OrderFileTest, NamesThatAreNoPlainFileNameAreRefused)
{
	fs::create_directories(fFolder / "sub");
	// The last name is refused because a folder already bears it, and those with a slash because
	// they lead out of the chosen folder or below it. The checks after the loop look in all these
	// places for a file made anyway.
	for (const char* name : {"", ".", "..", "sub/order", "../order", "sub"}) {
		EXPECT_NE(Write(name, {"line"}), B_OK) << name;
		EXPECT_EQ(fMessage, kCreateOrderFileMessage) << name;
	}
	EXPECT_EQ(Names(), std::vector<std::string>{"sub"});
	EXPECT_TRUE(fs::is_empty(fFolder / "sub"));
	EXPECT_FALSE(fs::exists(fFolder.parent_path() / "order"));
}

TEST_F(OrderFileTest, AMissingFolderCannotBeWrittenTo)
{
	fs::remove_all(fFolder);
	EXPECT_NE(Write("order.txt", {"line"}), B_OK);
	EXPECT_EQ(fMessage, kCreateOrderFileMessage);
}

TEST_F(OrderFileTest, AFailedWriteLeavesTheOldFileAndNoPartialOne)
{
	std::ofstream(fFolder / "order.txt") << "the older order\n";
	// Files may grow to 100 bytes only: the write of 300 fails part way.
	struct rlimit previous;
	ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
	struct rlimit small = previous;
	small.rlim_cur = 100;
	auto oldHandler = signal(SIGXFSZ, SIG_IGN);
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
	status_t status = Write("order.txt", {std::string(150, 'a'), std::string(150, 'b')});
	// The limit and the ignored signal hold for the whole process, so both are put back before the
	// checks, whose report may itself go to a file.
	setrlimit(RLIMIT_FSIZE, &previous);
	signal(SIGXFSZ, oldHandler);

	EXPECT_NE(status, B_OK);
	EXPECT_EQ(fMessage,
		"An error ocurred while writing to file 'order.txt'. Please try again in a "
		"different directory or with a different name.");
	EXPECT_EQ(Contents("order.txt"), "the older order\n");
	EXPECT_EQ(Names(), std::vector<std::string>{"order.txt"});
}

TEST_F(OrderFileTest, WhatKilledSavesLeftGoesWithTheNextSave)
{
	// A hundred leftovers of the older naming and one of today's: the save
	// neither runs out of names nor writes in place, and takes them away.
	for (int i = 0; i < 100; i++)
		std::ofstream(fFolder / (".order.txt.saving-" + std::to_string(i))) << "cut";
	// A leftover is known by a dot, the target's full name and the mark of a save in progress. The
	// two files after this one match only in part, so they must survive.
	std::ofstream(fFolder / ".order.txt.tmp-Ab12Yz") << "cut";
	std::ofstream(fFolder / ".other.txt.tmp-Ab12Yz") << "another file's";
	std::ofstream(fFolder / ".order.txt.notes") << "the buyer's own";
	std::ofstream(fFolder / "order.txt") << "the older order\n";
	ASSERT_EQ(Write("order.txt", {"mine"}), B_OK);
	EXPECT_EQ(Contents("order.txt"), "mine\n");
	EXPECT_EQ(Names(), (std::vector<std::string>{".order.txt.notes", ".other.txt.tmp-Ab12Yz", "order.txt"}));
}

TEST_F(OrderFileTest, ASaveKilledAtAnyPointLeavesTheOldOrderOrTheNew)
{
	// Long enough that a kill often comes while it is written.
	const OrderLines orders[] = {OrderLines(20000, std::string(60, 'a')),
		OrderLines(20000, std::string(60, 'b'))};
	// Each order comes to 20000 x 61 = 1,220,000 bytes. A file cut short or mixed from both equals
	// neither text.
	std::string whole[2];
	for (int i = 0; i < 2; i++) {
		for (const std::string& line : orders[i])
			whole[i] += line + "\n";
	}
	ASSERT_EQ(Write("Registration Info", orders[0]), B_OK);
	int midWrite = 0;
	for (int round = 0; round < 12; round++) {
		SCOPED_TRACE(round);
		// Saves alternate between the two orders, so the old and the new file differ in every
		// line. The results are added up because the test proves nothing unless at least one kill
		// hit a save.
		midWrite += automation::KillWhileWriting((fFolder / "Registration Info").string(),
			[&](int i) { Write("Registration Info", orders[i % 2]); }, round * 300);
		const std::string contents = Contents("Registration Info");
		EXPECT_TRUE(contents == whole[0] || contents == whole[1]) << contents.size();
		// This undisturbed save puts the first order back for the next round and must also clear
		// away what the killed one left, which the list of names then shows.
		ASSERT_EQ(Write("Registration Info", orders[0]), B_OK);
		EXPECT_EQ(Names(), std::vector<std::string>{"Registration Info"});
	}
	EXPECT_GT(midWrite, 0) << "no kill came during a save";
}

TEST(OrderFileMessages, SavedOffer)
{
	EXPECT_EQ(OrderFileSavedMessage("Registration Info"),
		"The file 'Registration Info' has been saved. Please E-Mail the contents of the file "
		"to Zelk Shareware, as instructed in the body of the file.\n\nShall I open it?");
}

// The server's reply is quoted only for a refused message that came with one. With a wrong
// password 535 no is left out, and an empty reply gives the plain sentence without quotes.
TEST(OrderMail, AnUnsentOrderIsToldByTheCause)
{
	struct Case {
		status_t status;
		const char* reply;
		const char* reason;
	} cases[] = {
		{B_MAIL_NO_DAEMON, "", "the mail server did not answer in time"},
		{B_MAIL_DROPPED, "", "the mail server closed the connection before the whole order was sent"},
		{B_MAIL_DROPPED_AFTER_DATA, "",
			"the mail server closed the connection after the order "
			"was sent, without saying whether it took it"},
		{B_MAIL_TLS_FAILED, "", "no secure connection to the mail server could be made"},
		{B_MAIL_WRONG_PASSWORD, "535 no",
			"the mail server did not accept the login of your "
			"mail settings"},
		{B_MAIL_ACCESS_ERROR, "451 try again later",
			"the mail server refused the message, saying \"451 try again later\""},
		{B_MAIL_ACCESS_ERROR, "", "the mail server refused the message"},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(OrderNotSentMessage(c.status, true, c.reply), std::string("The order could not "
																			"be sent, because ")
				+ c.reason +
				". It stays in the mail queue and will be sent "
				"again the next time Register starts. Click Try Again to send it now.");
	}
}

TEST(OrderMail, FieldsAndBody)
{
	// The sender's address has two lines, of which only the first may become the From field. The
	// field names carry their colon and blank, and each body line, the last included, ends with a
	// newline.
	OrderMail mail = ComposeOrderMail("orders@zelk.example.com",
		"ada@example.com\nada@example.org", {"Payment-method: Card", "Total: USD 15.00"});
	ASSERT_EQ(mail.fields.size(), 3u);
	EXPECT_EQ(mail.fields[0].name, "To: ");
	EXPECT_EQ(mail.fields[0].value, "orders@zelk.example.com");
	EXPECT_EQ(mail.fields[1].name, "From: ");
	EXPECT_EQ(mail.fields[1].value, "ada@example.com");
	EXPECT_EQ(mail.fields[2].name, "Subject: ");
	EXPECT_EQ(mail.fields[2].value, "Software Registration");
	EXPECT_EQ(mail.content, "Payment-method: Card\nTotal: USD 15.00\n");
}

}  // namespace
