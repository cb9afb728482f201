/*
 * Turns the directions held on the keyboard or a controller into B_KEY_DOWN messages, once per
 * frame from RunFrame. Posting them to the window sends them the way of real key presses, so a
 * held direction keeps acting without waiting for key repeat.
 */
#include "view/NomView.h"

#include <app/Message.h>
#include <interface/InterfaceDefs.h>
#include <interface/Window.h>
#include <kernel/OS.h>
#include <support/Autolock.h>

#include "base/NomPrefs.h"

bool IsKeyDown(const uint8* states, int32 key)
{
	// The array holds 128 keys; a binding beyond them is never down.
	if (key < 0 || key >= 128)
		return false;
	// The highest bit of each byte is its first key: key 10 is in byte 1 under the mask 1 << 5.
	return (states[key / 8] & (1 << (7 - key % 8))) != 0;
}

void NomView::PollKeys()
{
	BWindow* window = Window();
	if (window == nullptr || gPrefs == nullptr)
		return;
	key_info info;
	if (get_key_info(&info) != B_OK)
		return;
	controller_info controllers;
	// Without controller data the keys still work alone.
	if (get_controller_info(&controllers) != B_OK)
		controllers.buttons = 0;
	bigtime_t when = system_time();

	int16 chars[4];
	int32 codes[4];
	{
		// The bindings are copied under the lock, so a change in the preferences cannot mix with
		// them, and the lock is free again before messages are posted.
		BAutolock lock(PrefsLock());
		for (int32 i = 0; i < 4; i++) {
			chars[i] = gPrefs->keyChars[NOM_KEY_LEFT + i];
			codes[i] = gPrefs->keyCodes[NOM_KEY_LEFT + i];
		}
	}
	for (int32 i = 0; i < 4; i++) {
		// Each held direction gets its own message, so two held at once post two, in binding
		// order.
		if (!IsKeyDown(info.key_states, codes[i])
			&& (controllers.buttons & kControllerDirections[i]) == 0)
			continue;
		BMessage message(B_KEY_DOWN);
		message.AddInt64("when", when);
		message.AddInt32("key", codes[i]);
		message.AddInt32("modifiers", 0);
		message.AddInt8("byte", int8(chars[i]));
		message.AddInt32("raw_char", chars[i]);
		message.AddData("states", B_UINT8_TYPE, info.key_states, sizeof(info.key_states), true,
			1);
		window->PostMessage(&message);
	}
}
