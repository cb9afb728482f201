#ifndef GAME_VIEW_MUSICBAR_H
#define GAME_VIEW_MUSICBAR_H

#include "audio/MusicTitleTarget.h"

#include <interface/StatusBar.h>

// The bar that shows the playing music, how far it has played and its elapsed
// and total time ("01:05/03:20"); a click or drag in the bar moves the music
// to that point. Runs on its window's thread, except SetMusicTitle.
class BMusicBar : public BStatusBar, public MusicTitleTarget {
public:
	BMusicBar(BRect frame, const char* name, const char* label, const char* trailingLabel);
	~BMusicBar() override;

	void AttachedToWindow() override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MouseUp(BPoint where) override;

	// A new music: its description, its length, the time back at 0. Locks
	// the window itself, so any thread may call it.
	void SetMusicTitle(const char* description) override;
	// Brings the elapsed time up to the music's position; from the view's pulse.
	void UpdateMusicTime();

	// The percentage of the music a point of the bar stands for; false when
	// the point is outside the bar's strip.
	bool PercentAt(BPoint where, float* percent) const;
	// "%02d:%02d" of whole minutes (modulo 60) and seconds.
	static void FormatTime(int32 seconds, const char* format, char* text, size_t capacity);

private:
	static bool AudioAvailable();
	// Moves the music to the point of the strip under `where`, if any.
	void Seek(BPoint where);

	int32 fLengthSeconds;
	int32 fShownSeconds;
	bool fSeeking;
};

#endif
