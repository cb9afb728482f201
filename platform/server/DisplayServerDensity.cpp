#include <server/DisplayServerDensity.h>

#include <server/DisplayServerPlacement.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

constexpr double kMaxZoom = 16;
constexpr double kUnitDpi = 96;
constexpr double kZoomSteps = 4;  // the resolution's zoom in quarters
const int32 kReferenceWidth = 800;
const int32 kReferenceHeight = 600;

// A whole scale from 1 to kMaxZoom, as the toolkits read theirs ("1.5" is
// 1), or 0 when text is none.
double ParseWholeScale(const std::string& text)
{
	char* end = nullptr;
	const long scale = std::strtol(text.c_str(), &end, 10);
	if (text.empty() || end == text.c_str() || scale < 1 || scale > kMaxZoom)
		return 0;
	return double(scale);
}

// A zoom from 1 to kMaxZoom, whole or not, or 0 when text is none.
double ParseZoom(const std::string& text)
{
	char* end = nullptr;
	const double zoom = std::strtod(text.c_str(), &end);
	if (text.empty() || *end != '\0' || !(zoom >= 1 && zoom <= kMaxZoom))
		return 0;
	return zoom;
}

std::string Trimmed(const std::string& text)
{
	const size_t first = text.find_first_not_of(" \t");
	if (first == std::string::npos)
		return "";
	return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

DisplayServerDensity DisplayServerDensity::FromEnvironment(const std::string& resources)
{
	DisplayServerDensity density;
	density.resources = resources;
	if (const char* gdk = std::getenv("GDK_SCALE"))
		density.gdkScale = gdk;
	if (const char* own = std::getenv("PLATFORM_SCALE"))
		density.platformScale = own;
	return density;
}

double DisplayServerDensity::XftDpi() const
{
	std::istringstream lines(resources);
	std::string line;
	double dpi = 0;
	while (std::getline(lines, line)) {
		const size_t colon = line.find(':');
		if (colon == std::string::npos || Trimmed(line.substr(0, colon)) != "Xft.dpi")
			continue;
		const std::string value = Trimmed(line.substr(colon + 1));
		char* end = nullptr;
		const double parsed = std::strtod(value.c_str(), &end);
		if (end != value.c_str() && std::isfinite(parsed) && parsed > 0)
			dpi = parsed;
	}
	return dpi;
}

double DisplayServerDensity::DesktopZoom() const
{
	if (double own = ParseZoom(Trimmed(platformScale)))
		return own;
	if (double toolkit = ParseWholeScale(Trimmed(gdkScale)))
		return toolkit;
	// To the nearest quarter, as desktops offer their scales: a resolution
	// worked out from the monitor's size (98 dpi) is no reason to filter
	// every window.
	const double zoom = std::round(XftDpi() / kUnitDpi * kZoomSteps) / kZoomSteps;
	return std::clamp(zoom, 1.0, kMaxZoom);
}

double DisplayServerDensity::ZoomFor(int32 width, int32 height, BRect screen) const
{
	// A zoom chosen for these programs is kept as far as the window itself
	// still fits.
	if (ParseZoom(Trimmed(platformScale)) == 0) {
		width = std::max<int32>(width, kReferenceWidth);
		height = std::max<int32>(height, kReferenceHeight);
	}
	return std::min(DesktopZoom(), LargestZoomThatFits(width, height, screen));
}
