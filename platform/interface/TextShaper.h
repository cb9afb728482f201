#ifndef PLATFORM_INTERFACE_TEXTSHAPER_H
#define PLATFORM_INTERFACE_TEXTSHAPER_H

#include <interface/Font.h>

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include <cairo.h>

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoLayout PangoLayout;

// Lays strings out and draws them: shaped (HarfBuzz), in both directions,
// each character from the font asked for or, when it has none, from the
// installed font fontconfig finds for it. One line a string, its baseline
// at the start point. Widths keep the API's metrics: advances rounded to
// whole pixels, no kerning, so Latin text measures as it always has. Texts
// are valid UTF-8 (FontLibrary::Printable). Any thread; one at a time.
class TextShaper {
public:
	static TextShaper& Get();

	float Width(const BFont& font, const std::string& text);
	// Draws text in cr's source with the left end of its baseline at cr's
	// current point.
	void Draw(cairo_t* cr, const BFont& font, const std::string& text);
	// The characters of text that no installed font has (drawn as boxes).
	int32 CountMissingGlyphs(const BFont& font, const std::string& text);

private:
	TextShaper();
	// The shared layout holding text in font; the lock is held.
	PangoLayout* LayOut(const BFont& font, const std::string& text);
	PangoFontDescription* Description(const BFont& font);

	using FontKey = std::tuple<std::string, std::string, float>;

	std::mutex fLock;
	PangoFontMap* fFontMap = nullptr;
	PangoContext* fContext = nullptr;
	PangoLayout* fLayout = nullptr;
	std::map<std::pair<std::string, std::string>, PangoFontDescription*> fDescriptions;
	// Widths asked for again and again (line breaking, hit testing),
	// dropped whole when it grows large.
	std::map<std::pair<FontKey, std::string>, float> fWidths;
};

#endif
