// The window zoom from what the desktop says of its density: never from the
// screen's pixel count, only lowered so that a main window fits; and the
// whole scale a window at that zoom draws at.
#include <server/DisplayServerDensity.h>
#include <server/DisplayServerPlacement.h>

#include <gtest/gtest.h>

namespace {

TEST(Density, ZoomFromTheDesktopsSettings)
{
	struct Case {
		const char* resources;
		const char* gdkScale;
		const char* platformScale;
		int32 screenWidth, screenHeight;
		int32 width, height;
		double zoom;
		int32 drawsAt;
	} cases[] = {
		{"Xft.dpi:\t96\n", "", "", 2560, 1440, 722, 602, 1, 1},	 // many pixels, normal density
		{"Xft.dpi:\t192\n", "", "", 2560, 1440, 722, 602, 2, 2},
		{"Xft.dpi:\t192\n", "", "", 3840, 2160, 800, 621, 2, 2},
		{"", "", "", 3840, 2160, 800, 621, 1, 1},					// nothing said: 1
		{"Xft.dpi:\t144\n", "", "", 3840, 2160, 800, 621, 1.5, 2},	// as the desktop has it
		{"Xft.dpi:\t120\n", "", "", 3840, 2160, 800, 621, 1.25, 2},
		{"Xft.dpi:\t168\n", "", "", 3840, 2160, 800, 621, 1.75, 2},
		{"Xft.dpi:\t100\n", "", "", 3840, 2160, 800, 621, 1, 1},  // to the nearest quarter
		{"Xft.dpi:\t288\n", "", "", 3840, 2160, 800, 621, 3, 3},
		// Too large for the screen: as large as fits, aspect kept.
		{"Xft.dpi:\t192\n", "", "", 1366, 768, 800, 621, 768.0 / 621, 2},
		{"Xft.dpi:\t144\n", "", "", 1024, 768, 800, 621, 768.0 / 621, 2},
		{"Xft.dpi:\t192\n", "", "", 1280, 1024, 800, 621, 1280.0 / 800, 2},
		{"Xft.dpi:\t144\n", "", "", 800, 600, 800, 621, 1, 1},	// never below 1
		{"Xft.antialias:\t1\nXft.dpi: 192\nXft.hinting:\t1\n", "", "", 2560, 1440, 800, 621, 2,
			2},
		{"Xft.dpi:\tlots\n", "", "", 2560, 1440, 800, 621, 1, 1},
		{"Xft.dpi:\t96\n", "2", "", 2560, 1440, 800, 621, 2, 2},  // the toolkits' scale first
		{"Xft.dpi:\t192\n", "1", "", 2560, 1440, 800, 621, 1, 1},
		{"Xft.dpi:\t96\n", "1.5", "", 2560, 1440, 800, 621, 1, 1},	// whole, as they read it
		{"Xft.dpi:\t192\n", "0", "", 2560, 1440, 800, 621, 2, 2},	// no scale: not said
		{"Xft.dpi:\t192\n", "2", "1", 2560, 1440, 800, 621, 1, 1},	// the programs' own first
		{"", "", "3", 3840, 2160, 800, 621, 3, 3},
		{"", "", "1.5", 2560, 1440, 800, 621, 1.5, 2},
		{"Xft.dpi:\t192\n", "", " 1.25 ", 2560, 1440, 800, 621, 1.25, 2},
		{"", "", "3", 1920, 1080, 800, 621, 1080.0 / 621, 2},  // lowered to fit
		{"", "", "99", 3840, 2160, 800, 621, 1, 1},			   // out of range: not said
		{"", "", "1.5x", 3840, 2160, 800, 621, 1, 1},
		{"Xft.dpi:\t192\n", "", "", 2560, 1440, 260, 120, 2, 2},  // an alert: as its main window
		{"Xft.dpi:\t192\n", "", "", 1024, 768, 300, 200, 1.28, 2},
		{"", "", "2", 1024, 768, 300, 200, 2, 2},  // the window itself fits
		{"", "", "4", 1024, 768, 300, 200, 1024.0 / 300, 4},
	};
	for (const Case& c : cases) {
		DisplayServerDensity density;
		density.resources = c.resources;
		density.gdkScale = c.gdkScale;
		density.platformScale = c.platformScale;
		const double zoom
			= density.ZoomFor(c.width, c.height, BRect(0, 0, c.screenWidth - 1, c.screenHeight - 1));
		SCOPED_TRACE(testing::Message()
			<< "resources \"" << c.resources << "\" GDK_SCALE \"" << c.gdkScale
			<< "\" PLATFORM_SCALE \"" << c.platformScale << "\" " << c.width << " x " << c.height
			<< " on " << c.screenWidth << " x " << c.screenHeight);
		EXPECT_NEAR(zoom, c.zoom, 1e-9);
		EXPECT_EQ(ScaleToDrawAt(zoom), c.drawsAt);
	}
}

}  // namespace
