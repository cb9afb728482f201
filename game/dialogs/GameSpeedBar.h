#ifndef GAME_DIALOGS_GAMESPEEDBAR_H
#define GAME_DIALOGS_GAMESPEEDBAR_H

#include <interface/StatusBar.h>

struct NomPrefs;

// The game speed as a bar of frames per second, 1 to 100, picked with the
// mouse; it edits the frame period of a settings copy.
class GameSpeedBar : public BStatusBar {
public:
	GameSpeedBar(BRect frame, NomPrefs* working);

	void AttachedToWindow() override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MouseUp(BPoint where) override;

	// The rate a pointer at x (view coordinates) picks on a bar spanning
	// left to right: limited to the bar, and to at least 1 frame per second.
	static float RateAt(float x, float left, float right);
	// Microseconds per frame for a rate, as the game thread sleeps them.
	static bigtime_t PeriodForRate(float rate);

private:
	void SetRate(float rate);
	void Track(BPoint where);

	NomPrefs* fWorking;
	bool fTracking;
};

#endif
