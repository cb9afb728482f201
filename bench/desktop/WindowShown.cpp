// Waits until a window of the given title is viewable on the X display and
// prints the wall clock then (CLOCK_REALTIME, nanoseconds), so a script can
// time a program's start to its first window:
//   bench_window_shown <title> [timeout seconds]
// It polls every millisecond: a start-up is timed to about that.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

long long Now()
{
	timespec now;
	clock_gettime(CLOCK_REALTIME, &now);
	return now.tv_sec * 1000000000LL + now.tv_nsec;
}

bool Viewable(Display* display, Window window)
{
	XWindowAttributes attributes;
	return XGetWindowAttributes(display, window, &attributes) != 0
		&& attributes.map_state == IsViewable;
}

bool HasTitle(Display* display, Window window, const char* title)
{
	char* name = nullptr;
	if (XFetchName(display, window, &name) == 0 || name == nullptr)
		return false;
	const bool same = std::strcmp(name, title) == 0;
	XFree(name);
	return same;
}

// A viewable window of this title below parent (window managers put the
// program's window inside a frame of their own).
bool FindShown(Display* display, Window parent, const char* title)
{
	Window root, up, *children = nullptr;
	unsigned int count = 0;
	if (XQueryTree(display, parent, &root, &up, &children, &count) == 0)
		return false;
	bool found = false;
	for (unsigned int i = 0; i < count && !found; i++) {
		found = (HasTitle(display, children[i], title) && Viewable(display, children[i]))
			|| FindShown(display, children[i], title);
	}
	if (children != nullptr)
		XFree(children);
	return found;
}

int IgnoreErrors(Display*, XErrorEvent*)
{
	// Windows come and go while the tree is walked.
	return 0;
}

}  // namespace

int main(int argc, char** argv)
{
	if (argc < 2) {
		std::fprintf(stderr, "usage: %s <title> [timeout seconds]\n", argv[0]);
		return 2;
	}
	const double timeout = argc > 2 ? std::atof(argv[2]) : 10;
	Display* display = XOpenDisplay(nullptr);
	if (display == nullptr) {
		std::fprintf(stderr, "cannot open the display\n");
		return 1;
	}
	XSetErrorHandler(IgnoreErrors);
	const long long start = Now();
	while (Now() - start < timeout * 1e9) {
		if (FindShown(display, DefaultRootWindow(display), argv[1])) {
			std::printf("%lld\n", Now());
			XCloseDisplay(display);
			return 0;
		}
		usleep(1000);
	}
	XCloseDisplay(display);
	return 1;
}
