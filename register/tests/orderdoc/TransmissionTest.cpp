/*
 * Tests saving an order to a file and composing it as a mail. The file cases start from an empty
 * folder in the test temp directory, save through Write, then compare the status, the message for
 * the user and what the folder holds. Listing the folder matters as much as reading the file,
 * since it exposes partial or working files that a save left behind.
 */
#include "order/OrderFile.h"
#include "order/OrderMail.h"

#include <storage/Entry.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

class OrderFileTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFolder = fs::path(testing::TempDir()) / "order-file-test";
		// A run stopped before TearDown may have left files here, and they would show up in
		// Names().
		fs::remove_all(fFolder);
		fs::create_directories(fFolder);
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

	// Dot files are listed too, so a hidden working file would be noticed. Directory iteration has
	// no fixed order, hence the sort.
	std::vector<std::string> Names()
	{
		std::vector<std::string> names;
		for (const auto& entry : fs::directory_iterator(fFolder))
			names.push_back(entry.path().filename());
		std::sort(names.begin(), names.end());
		return names;
	}

	status_t Write(const char* name, const OrderLines& lines)
	{
		// Cleared so that the message of an earlier call cannot satisfy the next check, as in the
		// loop over refused names.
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
}

TEST_F(OrderFileTest, ReplacesALongerFileWhole)
{
	// The temporary stream closes at the end of this statement, so all 5000 bytes are in the file
	// before Write replaces it; any left past the new 6 would show in Contents.
	std::ofstream(fFolder / "order.txt") << std::string(5000, 'x');
	ASSERT_EQ(Write("order.txt", {"short"}), B_OK);
	EXPECT_EQ(Contents("order.txt"), "short\n");
	EXPECT_EQ(Names(), std::vector<std::string>{"order.txt"});
}

TEST_F(OrderFileTest, NamesThatAreNoPlainFileNameAreRefused)
{
	// Gives "sub/order" a real place to land and makes "sub" the name of an existing directory.
	fs::create_directories(fFolder / "sub");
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
	// By default SIGXFSZ ends the process; ignored, it lets the oversized write return an error
	// instead. Only the soft limit is lowered, so it can be raised again afterwards.
	auto oldHandler = signal(SIGXFSZ, SIG_IGN);
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
	status_t status = Write("order.txt", {std::string(150, 'a'), std::string(150, 'b')});
	// Restored before the checks, because the limit holds for the whole process, including
	// whatever the test runner writes to a file.
	setrlimit(RLIMIT_FSIZE, &previous);
	signal(SIGXFSZ, oldHandler);

	EXPECT_NE(status, B_OK);
	EXPECT_EQ(fMessage,
		"An error ocurred while writing to file 'order.txt'. Please try again in a "
		"different directory or with a different name.");
	EXPECT_EQ(Contents("order.txt"), "the older order\n");
	EXPECT_EQ(Names(), std::vector<std::string>{"order.txt"});
}

TEST_F(OrderFileTest, LeftoversOfAnEarlierSaveAreNotTakenOver)
{
	std::ofstream(fFolder / ".order.txt.saving-0") << "someone else's";
	ASSERT_EQ(Write("order.txt", {"mine"}), B_OK);
	EXPECT_EQ(Contents("order.txt"), "mine\n");
	EXPECT_EQ(Contents(".order.txt.saving-0"), "someone else's");
}

TEST(OrderFileMessages, SavedOffer)
{
	EXPECT_EQ(OrderFileSavedMessage("Registration Info"),
		"The file 'Registration Info' has been saved. Please E-Mail the contents of the file "
		"to Zelk Shareware, as instructed in the body of the file.\n\nShall I open it?");
}

TEST(OrderMail, FieldsAndBody)
{
	// The customer's address text has two lines; only the first becomes the From value.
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

}	// namespace
