/*
 * Closes a test window and waits until its messenger, made beforehand, no longer finds it.
 */
#include "TestWindows.h"

#include <gtest/gtest.h>

#include <app/Messenger.h>
#include <interface/Window.h>
#include <testing/Automation.h>

void QuitAndWait(BWindow* window)
{
	BMessenger messenger(window);
	automation::CloseWindow(window);
	EXPECT_TRUE(automation::WaitUntil([&messenger] { return !messenger.IsValid(); }));
}
