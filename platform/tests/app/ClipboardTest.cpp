/*
 * Exercises the clipboard through two helpers: one replaces the text of a clip and commits it, the
 * other reads it back. Separate BClipboard objects made with the same name share a clip, a commit
 * count and a lock. Each edit follows the order lock, clear, add, commit, unlock, and the last
 * test checks that the calls refuse to work without the lock.
 */
#include <app/Clipboard.h>
#include <support/TypeConstants.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

void Copy(BClipboard* clipboard, const std::string& text)
{
	ASSERT_TRUE(clipboard->Lock());
	ASSERT_EQ(clipboard->Clear(), B_OK);
	// The length excludes the string's terminator, so "second" is stored as 6 bytes.
	clipboard->Data()->AddData("text/plain", B_MIME_TYPE, text.data(), ssize_t(text.size()));
	ASSERT_EQ(clipboard->Commit(), B_OK);
	clipboard->Unlock();
}

// The "text/plain" bytes of the clip, or "<none>".
std::string Paste(BClipboard* clipboard)
{
	if (!clipboard->Lock())
		return "<not locked>";
	const void* data = nullptr;
	ssize_t length = 0;
	std::string text = "<none>";
	if (clipboard->Data()->FindData("text/plain", B_MIME_TYPE, &data, &length) == B_OK)
		text.assign(static_cast<const char*>(data), size_t(length));
	// The found pointer refers to data held by the clip, so the bytes are copied into text before
	// the lock is released.
	clipboard->Unlock();
	return text;
}

}  // namespace

TEST(ClipboardTest, WhatOneCommitsEveryClipboardOfTheNameReads)
{
	BClipboard reader("system");
	// The clip outlives a single test, so counts are compared with this starting value instead of
	// a fixed number.
	uint32 before = reader.SystemCount();
	std::string order = "Name: Ann\nTotal: 12.50\n";
	Copy(be_clipboard, order);
	EXPECT_EQ(Paste(&reader), order);  // exactly the bytes, no terminator added
	EXPECT_EQ(reader.SystemCount(), before + 1);
	EXPECT_EQ(reader.LocalCount(), before + 1);

	// A second copy replaces the first; a clip of another name is apart.
	Copy(be_clipboard, "second");
	EXPECT_EQ(Paste(&reader), "second");
	BClipboard other("other");
	EXPECT_EQ(Paste(&other), "<none>");
	Copy(&other, "elsewhere");
	EXPECT_EQ(Paste(be_clipboard), "second");
}

TEST(ClipboardTest, EditsShowOnlyAfterCommitAndRevertTakesThemBack)
{
	Copy(be_clipboard, "kept");
	ASSERT_TRUE(be_clipboard->Lock());
	be_clipboard->Clear();
	be_clipboard->Data()->AddData("text/plain", B_MIME_TYPE, "draft", 5);
	{
		BClipboard reader("system");  // same thread: the lock is re-entrant
		// Paste locks and unlocks once more inside the outer lock. Its Unlock undoes only its own
		// level, so Revert below still runs with the lock held.
		EXPECT_EQ(Paste(&reader), "kept");
	}
	EXPECT_EQ(be_clipboard->Revert(), B_OK);
	const void* data;
	ssize_t length;
	ASSERT_EQ(be_clipboard->Data()->FindData("text/plain", B_MIME_TYPE, &data, &length), B_OK);
	EXPECT_EQ(std::string(static_cast<const char*>(data), size_t(length)), "kept");
	be_clipboard->Unlock();
}

TEST(ClipboardTest, RefusesWorkWithoutTheLock)
{
	BClipboard clipboard("system");
	EXPECT_FALSE(clipboard.IsLocked());
	EXPECT_EQ(clipboard.Data(), nullptr);
	EXPECT_EQ(clipboard.Clear(), B_NOT_ALLOWED);
	EXPECT_EQ(clipboard.Commit(), B_NOT_ALLOWED);
	EXPECT_EQ(clipboard.Revert(), B_NOT_ALLOWED);
	clipboard.Unlock();	 // harmless

	BClipboard unnamed("");
	EXPECT_FALSE(unnamed.Lock());

	// Destroyed while locked, a clipboard lets its clip go.
	{
		BClipboard forgetful("system");
		ASSERT_TRUE(forgetful.Lock());
	}
	EXPECT_FALSE(clipboard.IsLocked());
}
