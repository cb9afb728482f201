#ifndef PLATFORM_SERVER_HEADLESS_HEADLESSDISPLAY_H
#define PLATFORM_SERVER_HEADLESS_HEADLESSDISPLAY_H

#include <server/DisplayServerBackend.h>

#include <mutex>
#include <set>

// The display without a screen: windows live in the server's memory only and
// input comes from tests. The virtual screen is PLATFORM_SCREEN
// ("<width>x<height>x<8|32>", 1024x768x32 when unset) or what a test sets.
// In a run that no test drives, each window is named on standard error when
// it is first shown, so that a script can tell how far a program got.
class HeadlessDisplay : public DisplayServerBackend {
public:
	HeadlessDisplay();

	const char* Name() const override { return "headless"; }
	BRect ScreenFrame() const override;
	color_space ScreenColorSpace() const override;
	double ZoomFor(int32, int32) const override;

	void WindowAdded(int32) override {}
	void WindowRemoved(int32) override {}
	void WindowChanged(int32 id) override;
	void WindowPresented(int32) override {}
	void Beep() override {}

	void SetScreen(int32 width, int32 height, color_space space);
	// The zoom of the windows made from now on (1 unless a test sets it).
	void SetWindowZoom(double zoom);

	// Parses "<width>x<height>x<depth>"; false when it is not one.
	static bool ParseScreen(const char* text, int32* width, int32* height,
		color_space* space);

private:
	mutable std::mutex fLock;
	int32 fWidth = 1024;
	int32 fHeight = 768;
	color_space fSpace = B_RGB32;
	double fZoom = 1;
	std::set<int32> fShown;	 // windows named already
};

#endif
