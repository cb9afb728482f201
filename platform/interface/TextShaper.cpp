/*
 * Measures and draws single lines of text with Pango. One layout, one context and the caches of
 * descriptions and widths are shared by all callers, so Width, Draw and CountMissingGlyphs take
 * fLock before they call LayOut, which loads font and text into the layout. Since measuring and
 * drawing both go through LayOut, they use the same settings.
 */
#include <interface/TextShaper.h>

#include <interface/FontLibrary.h>

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace {

constexpr size_t kMaxCachedWidths = 4096;
// Kerning and optional ligatures off: advances add up as the programs
// expect them to, character by character.
constexpr const char* kFeatures = "kern 0, liga 0, clig 0";

}  // namespace

TextShaper& TextShaper::Get()
{
	// Never deleted, so it stays usable while other static objects are destroyed at exit.
	static TextShaper* shaper = new TextShaper();
	return *shaper;
}

TextShaper::TextShaper()
{
	fFontMap = pango_cairo_font_map_new();
	fContext = pango_font_map_create_context(fFontMap);
	// As the faces of the font library are set up: grey antialiasing,
	// slight hinting, whole-pixel advances.
	cairo_font_options_t* options = cairo_font_options_create();
	cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
	cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
	cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
	pango_cairo_context_set_font_options(fContext, options);
	cairo_font_options_destroy(options);
	pango_context_set_round_glyph_positions(fContext, TRUE);
	fLayout = pango_layout_new(fContext);
	pango_layout_set_single_paragraph_mode(fLayout, TRUE);
}

// The cache keeps ownership of what is returned. One description serves all sizes of a style, so
// LayOut must set the size each time.
PangoFontDescription* TextShaper::Description(const BFont& font)
{
	font_family family;
	font_style style;
	font.GetFamilyAndStyle(&family, &style);
	auto key = std::make_pair(std::string(family), std::string(style));
	auto cached = fDescriptions.find(key);
	if (cached != fDescriptions.end())
		return cached->second;
	// The face the font library matched (aliases resolved), as Pango names it.
	PangoFontDescription* description = nullptr;
	if (FcPattern* match = FontLibrary::Get().Match(family, style))
		description = pango_fc_font_description_from_pattern(match, FALSE);
	else
		description = pango_font_description_from_string("Sans");
	fDescriptions[key] = description;
	return description;
}

// The caller must hold fLock, and the result is valid only until the next call, which refills the
// same layout.
PangoLayout* TextShaper::LayOut(const BFont& font, const std::string& text)
{
	PangoFontDescription* description = Description(font);
	pango_font_description_set_absolute_size(description, double(font.Size()) * PANGO_SCALE);
	pango_layout_set_font_description(fLayout, description);
	PangoAttrList* attributes = pango_attr_list_new();
	pango_attr_list_insert(attributes, pango_attr_font_features_new(kFeatures));
	pango_layout_set_attributes(fLayout, attributes);
	// The layout holds its own reference; this drops ours.
	pango_attr_list_unref(attributes);
	pango_layout_set_text(fLayout, text.data(), int(text.size()));
	return fLayout;
}

float TextShaper::Width(const BFont& font, const std::string& text)
{
	if (text.empty())
		return 0;
	font_family family;
	font_style style;
	font.GetFamilyAndStyle(&family, &style);
	auto key = std::make_pair(FontKey(family, style, font.Size()), text);
	std::lock_guard<std::mutex> lock(fLock);
	auto cached = fWidths.find(key);
	if (cached != fWidths.end())
		return cached->second;
	PangoRectangle logical;
	pango_layout_get_extents(LayOut(font, text), nullptr, &logical);
	// Pango counts in 1024ths: 43008 units are 42 pixels.
	const float width = float(logical.width) / PANGO_SCALE;
	// A full cache is emptied as a whole, which bounds its size without tracking use.
	if (fWidths.size() >= kMaxCachedWidths)
		fWidths.clear();
	fWidths.emplace(std::move(key), width);
	return width;
}

void TextShaper::Draw(cairo_t* cr, const BFont& font, const std::string& text)
{
	if (text.empty())
		return;
	std::lock_guard<std::mutex> lock(fLock);
	PangoLayout* layout = LayOut(font, text);
	// The current point of cr is where the baseline starts.
	pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout, 0));
}

int32 TextShaper::CountMissingGlyphs(const BFont& font, const std::string& text)
{
	std::lock_guard<std::mutex> lock(fLock);
	PangoLayoutLine* line = pango_layout_get_line_readonly(LayOut(font, text), 0);
	int32 missing = 0;
	for (GSList* run = line != nullptr ? line->runs : nullptr; run != nullptr; run = run->next) {
		const PangoGlyphString* glyphs = static_cast<PangoGlyphItem*>(run->data)->glyphs;
		for (int i = 0; i < glyphs->num_glyphs; i++) {
			// Pango sets this flag on characters it found no glyph for.
			if (glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG)
				missing++;
		}
	}
	return missing;
}
