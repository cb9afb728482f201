#include <server/DisplayServerDensity.h>

#include <server/DisplayServerPlacement.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

constexpr int32 kMaxScale = 16;
constexpr double kUnitDpi = 96;
const int32 kReferenceWidth = 800;
const int32 kReferenceHeight = 600;

// A whole scale from 1 to kMaxScale, or 0 when text is none.
int32 ParseScale(const std::string& text)
{
	char* end = nullptr;
	const long scale = std::strtol(text.c_str(), &end, 10);
	if (text.empty() || end == text.c_str() || scale < 1 || scale > kMaxScale)
		return 0;
	return int32(scale);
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

int32 DisplayServerDensity::DesktopScale() const
{
	if (int32 own = ParseScale(Trimmed(platformScale)))
		return own;
	if (int32 toolkit = ParseScale(Trimmed(gdkScale)))
		return toolkit;
	// Halfway densities (144 dpi) stay at the lower scale: text set larger
	// by the desktop is no reason to double every window.
	const double dpi = XftDpi();
	const int32 scale = int32(std::floor(dpi / kUnitDpi + 0.25));
	return std::clamp<int32>(scale, 1, kMaxScale);
}

int32 DisplayServerDensity::ScaleFor(int32 width, int32 height, BRect screen) const
{
	// A scale chosen for these programs is kept as far as the window itself
	// still fits.
	if (ParseScale(Trimmed(platformScale)) == 0) {
		width = std::max<int32>(width, kReferenceWidth);
		height = std::max<int32>(height, kReferenceHeight);
	}
	return std::min(DesktopScale(), LargestScaleThatFits(width, height, screen));
}
