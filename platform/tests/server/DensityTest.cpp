// The window scale from what the desktop says of its density: never from the
// screen's pixel count, only lowered so that a main window fits.
#include <server/DisplayServerDensity.h>

#include <gtest/gtest.h>

namespace {

TEST(Density, ScaleFromTheDesktopsSettings)
{
	struct Case {
		const char* resources;
		const char* gdkScale;
		const char* platformScale;
		int32 screenWidth, screenHeight;
		int32 width, height;
		int32 scale;
	} cases[] = {
		{"Xft.dpi:\t96\n", "", "", 2560, 1440, 722, 602, 1},  // many pixels, normal density
		{"Xft.dpi:\t192\n", "", "", 2560, 1440, 722, 602, 2},
		{"Xft.dpi:\t192\n", "", "", 3840, 2160, 800, 621, 2},
		{"", "", "", 3840, 2160, 800, 621, 1},				   // nothing said: 1
		{"Xft.dpi:\t144\n", "", "", 3840, 2160, 800, 621, 1},  // halfway stays low
		{"Xft.dpi:\t168\n", "", "", 3840, 2160, 800, 621, 2},
		{"Xft.dpi:\t288\n", "", "", 3840, 2160, 800, 621, 3},
		{"Xft.dpi:\t192\n", "", "", 1366, 768, 800, 621, 1},  // would not fit
		{"Xft.antialias:\t1\nXft.dpi: 192\nXft.hinting:\t1\n", "", "", 2560, 1440, 800, 621, 2},
		{"Xft.dpi:\tlots\n", "", "", 2560, 1440, 800, 621, 1},
		{"Xft.dpi:\t96\n", "2", "", 2560, 1440, 800, 621, 2},  // the toolkits' scale first
		{"Xft.dpi:\t192\n", "1", "", 2560, 1440, 800, 621, 1},
		{"Xft.dpi:\t192\n", "0", "", 2560, 1440, 800, 621, 2},	 // no scale: not said
		{"Xft.dpi:\t192\n", "2", "1", 2560, 1440, 800, 621, 1},	 // the programs' own first
		{"", "", "3", 3840, 2160, 800, 621, 3},
		{"", "", "3", 1920, 1080, 800, 621, 1},				   // lowered to fit
		{"", "", "99", 3840, 2160, 800, 621, 1},			   // out of range: not said
		{"Xft.dpi:\t192\n", "", "", 2560, 1440, 260, 120, 2},  // an alert: as its main window
		{"Xft.dpi:\t192\n", "", "", 1024, 768, 300, 200, 1},
		{"", "", "2", 1024, 768, 300, 200, 2},	// the window itself fits
	};
	for (const Case& c : cases) {
		DisplayServerDensity density;
		density.resources = c.resources;
		density.gdkScale = c.gdkScale;
		density.platformScale = c.platformScale;
		EXPECT_EQ(density.ScaleFor(c.width, c.height,
					  BRect(0, 0, c.screenWidth - 1, c.screenHeight - 1)),
			c.scale)
			<< "resources \"" << c.resources << "\" GDK_SCALE \"" << c.gdkScale
			<< "\" PLATFORM_SCALE \"" << c.platformScale << "\" " << c.width << " x " << c.height
			<< " on " << c.screenWidth << " x " << c.screenHeight;
	}
}

}  // namespace
