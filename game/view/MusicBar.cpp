/*
 * Shows how far the playing music has got and lets the pointer move it. The sound set's position
 * and length are divided by 60 to give whole seconds. SetMusicTitle starts the bar anew for a
 * music, and UpdateMusicTime then adds just the difference from fShownSeconds, so that field must
 * stay equal to the bar's value. A press sets fSeeking, and while it is set Seek passes the
 * pointer's percentage to the sound set and refreshes the clock.
 */
#include "view/MusicBar.h"

#include "audio/NomSounds.h"

#include <app/Message.h>
#include <interface/InterfaceDefs.h>
#include <interface/Window.h>

#include <cstdio>

BMusicBar::BMusicBar(BRect frame, const char* name, const char* label,
	const char* trailingLabel)
	: BStatusBar(frame, name, label, trailingLabel),
	  fLengthSeconds(0),
	  fShownSeconds(0),
	  fSeeking(false)
{
}

BMusicBar::~BMusicBar() = default;

void BMusicBar::AttachedToWindow()
{
	BStatusBar::AttachedToWindow();
}

bool BMusicBar::AudioAvailable()
{
	return gSounds != nullptr && gSounds->IsReady();
}

void BMusicBar::FormatTime(int32 seconds, const char* format, char* text, size_t capacity)
{
	snprintf(text, capacity, format, int((seconds / 60) % 60), int(seconds % 60));
}

void BMusicBar::SetMusicTitle(const char* description)
{
	// LockLooper is tried last, so this early return never leaves the window locked.
	if (!AudioAvailable() || !LockLooper())
		return;
	int32 full = 0, current = 0;
	gSounds->GetMusicStatus(&full, &current);
	fLengthSeconds = full / 60;
	fShownSeconds = 0;
	char length[16];
	FormatTime(fLengthSeconds, "%02d:%02d", length, sizeof(length));
	// Reset puts the value back to 0 and the maximum to 100 and clears the text, so the text and
	// the maximum must be set after it.
	Reset("Music:", length);
	SetText(description);
	SetMaxValue(float(fLengthSeconds));
	UnlockLooper();
}

void BMusicBar::UpdateMusicTime()
{
	if (IsHidden() || !AudioAvailable())
		return;
	int32 full = 0, position = 0;
	gSounds->GetMusicStatus(&full, &position);
	int32 current = position / 60;
	if (current == fShownSeconds)
		return;
	char elapsed[16];
	FormatTime(current, "%02d:%02d/", elapsed, sizeof(elapsed));
	// Update adds to the bar's value: after a seek from 65 back to 60 seconds the step is -5.
	Update(float(current - fShownSeconds), nullptr, elapsed);
	fShownSeconds = current;
}

bool BMusicBar::PercentAt(BPoint where, float* percent) const
{
	BRect bounds = Bounds();
	BRect strip(bounds.left, bounds.bottom - BarHeight(), bounds.right, bounds.bottom);
	if (!strip.Contains(where) || strip.right <= strip.left)
		return false;
	float x = where.x - strip.left;
	x = x < 0 ? 0 : x > strip.right ? strip.right
									: x;
	*percent = x * 100.0f / (strip.right - strip.left);
	return true;
}

// The music follows the pointer from the press to the release. The window
// sends the pointer's moves to the view that took the press, so nothing
// waits here and the game goes on meanwhile.
void BMusicBar::MouseDown(BPoint where)
{
	fSeeking = true;
	Seek(where);
}

void BMusicBar::MouseMoved(BPoint where, uint32, const BMessage*)
{
	if (!fSeeking)
		return;
	// A release this window never saw ends the drag too.
	BMessage* moved = Window() != nullptr ? Window()->CurrentMessage() : nullptr;
	// If the message has no "buttons" field, the button counts as still held and the drag goes on.
	int32 buttons = B_PRIMARY_MOUSE_BUTTON;
	if (moved != nullptr && moved->FindInt32("buttons", &buttons) == B_OK
		&& (buttons & B_PRIMARY_MOUSE_BUTTON) == 0) {
		fSeeking = false;
		return;
	}
	Seek(where);
}

void BMusicBar::MouseUp(BPoint)
{
	fSeeking = false;
}

void BMusicBar::Seek(BPoint where)
{
	float percent;
	if (PercentAt(where, &percent) && gSounds != nullptr) {
		gSounds->SetMusicPosition(percent);
		UpdateMusicTime();
	}
}
