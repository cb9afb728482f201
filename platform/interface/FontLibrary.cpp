/*
 * Lists the installed fontconfig families once and hands out cached cairo fonts for them. The
 * constructor builds the sorted family list, adding the desktop's names as aliases for installed
 * free families; the listing methods read that list without a lock. ScaledFont works down a chain
 * under fLock, through Face to MatchLocked, and each stage keeps its result, null included, so a
 * failed lookup is not repeated. The caches own what they return, and callers must not destroy it.
 */
#include <interface/FontLibrary.h>

#include <interface/Font.h>
#include <interface/TextShaper.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

namespace {

struct Alias {
	const char* family;
	const char* style;
	const char* target;
	const char* targetStyle;
};

// The desktop's families, drawn by free families of the same metrics.
constexpr Alias kAliases[] = {
	{"Swis721 BT", "Roman", "Liberation Sans", "Regular"},
	{"Swis721 BT", "Bold", "Liberation Sans", "Bold"},
	{"Courier10 BT", "Roman", "Liberation Mono", "Regular"},
	{"Courier10 BT", "Bold", "Liberation Mono", "Bold"},
};

// Takes only the first value of the property. The string belongs to the pattern, so it is copied
// before the constructor destroys the font set.
std::string PatternString(FcPattern* pattern, const char* object)
{
	FcChar8* value = nullptr;
	if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr)
		return "";
	return reinterpret_cast<const char*>(value);
}

}  // namespace

// Turns text into valid UTF-8, stopping at a NUL byte or at length. Valid sequences are copied; a
// byte that starts none is read as Latin-1 and written as two bytes: 0xE9 gives 0xC0 | 3 = 0xC3
// and 0x80 | 0x29 = 0xA9.
std::string FontLibrary::Printable(const char* text, size_t length)
{
	std::string result;
	if (text == nullptr)
		return result;
	length = strnlen(text, length);
	result.reserve(length);
	const auto* bytes = reinterpret_cast<const unsigned char*>(text);
	for (size_t i = 0; i < length;) {
		const unsigned char c = bytes[i];
		size_t size = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2
			: (c >> 4) == 0xe						 ? 3
			: (c >> 3) == 0x1e						 ? 4
													 : 0;
		bool valid = size > 0 && i + size <= length;
		for (size_t k = 1; valid && k < size; k++)
			valid = (bytes[i + k] & 0xc0) == 0x80;
		// Overlong and surrogate forms are invalid too.
		if (valid && size == 2)
			valid = c >= 0xc2;
		// 0xE0 0x80 would spell a code below 0x800, and 0xED 0xA0 begins the surrogates at U+D800.
		if (valid && size == 3)
			valid = !(c == 0xe0 && bytes[i + 1] < 0xa0) && !(c == 0xed && bytes[i + 1] >= 0xa0);
		// 0xF4 0x90 would begin at 0x110000, past the last code point U+10FFFF.
		if (valid && size == 4)
			valid = c <= 0xf4 && !(c == 0xf0 && bytes[i + 1] < 0x90)
				&& !(c == 0xf4 && bytes[i + 1] >= 0x90);
		if (valid) {
			result.append(text + i, size);
			i += size;
		} else {
			result += char(0xc0 | (c >> 6));
			result += char(0x80 | (c & 0x3f));
			i++;
		}
	}
	return result;
}

// The library is never deleted, so it stays usable while static objects are destroyed at exit. A
// caller arriving while another thread constructs it waits for that to finish.
FontLibrary& FontLibrary::Get()
{
	static FontLibrary* library = new FontLibrary();
	return *library;
}

void FontLibrary::Prepare()
{
	// Joined at exit, so that the thread never outlives the libraries.
	struct SetUp {
		std::thread thread;
		~SetUp()
		{
			if (thread.joinable())
				thread.join();
		}
	};
	// Static because the thread must last beyond this call, and so that the lambda can reach it
	// without a capture.
	static SetUp setUp;
	static std::once_flag once;
	std::call_once(once, [] {
		setUp.thread = std::thread([] {
			FontLibrary::Get();
			// A first measure of each system font loads Pango's font map
			// and the faces the first windows draw with.
			for (const BFont* font : {be_plain_font, be_bold_font, be_fixed_font})
				TextShaper::Get().Width(*font, "Ag");
		});
	});
}

FontLibrary::FontLibrary()
{
	FcPattern* all = FcPatternCreate();
	FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_SPACING, nullptr);
	FcFontSet* set = FcFontList(nullptr, all, objects);
	// The map merges the font files of one family into one entry and puts the families in name
	// order.
	std::map<std::string, Family> found;
	for (int i = 0; set != nullptr && i < set->nfont; i++) {
		std::string family = PatternString(set->fonts[i], FC_FAMILY);
		std::string style = PatternString(set->fonts[i], FC_STYLE);
		// Longer names do not fit font_family and font_style, which hold 63 bytes and a NUL.
		if (family.empty() || family.size() > 63 || style.size() > 63)
			continue;
		Family& f = found[family];
		f.name = family;
		if (!style.empty()
			&& std::find(f.styles.begin(), f.styles.end(), style) == f.styles.end())
			f.styles.push_back(style);
		int spacing = 0;
		if (FcPatternGetInteger(set->fonts[i], FC_SPACING, 0, &spacing) == FcResultMatch
			&& spacing == FC_MONO)
			f.fixed = true;
	}
	if (set != nullptr)
		FcFontSetDestroy(set);
	FcObjectSetDestroy(objects);
	FcPatternDestroy(all);

	for (const Alias& alias : kAliases) {
		auto target = found.find(alias.target);
		if (target == found.end())
			continue;
		const auto& targetStyles = target->second.styles;
		// An alias is offered only if its target has the style: with Liberation Sans Regular but
		// no Bold, Swis721 BT gets Roman alone.
		if (std::find(targetStyles.begin(), targetStyles.end(), alias.targetStyle)
			== targetStyles.end())
			continue;
		// This may insert into the map, which leaves the target iterator valid in a std::map.
		Family& f = found[alias.family];
		f.name = alias.family;
		f.fixed = target->second.fixed;
		f.styles.push_back(alias.style);
	}
	for (auto& [name, family] : found) {
		std::sort(family.styles.begin(), family.styles.end());
		fFamilies.push_back(family);
	}
}

const FontLibrary::Family* FontLibrary::FindFamily(const std::string& name) const
{
	for (const Family& f : fFamilies) {
		if (f.name == name)
			return &f;
	}
	return nullptr;
}

int32 FontLibrary::CountFamilies()
{
	return int32(fFamilies.size());
}

bool FontLibrary::GetFamily(int32 index, Family* family)
{
	if (index < 0 || index >= int32(fFamilies.size()))
		return false;
	*family = fFamilies[index];
	return true;
}

bool FontLibrary::HasStyle(const char* family, const char* style)
{
	const Family* f = FindFamily(family);
	return f != nullptr
		&& std::find(f->styles.begin(), f->styles.end(), style) != f->styles.end();
}

bool FontLibrary::IsFixed(const char* family)
{
	const Family* f = FindFamily(family);
	return f != nullptr && f->fixed;
}

// Needs fLock held. Fontconfig returns the closest font it has, so a match does not prove that the
// family is installed; HasStyle tells that.
FcPattern* FontLibrary::MatchLocked(const std::string& family, const std::string& style)
{
	auto key = std::make_pair(family, style);
	auto cached = fMatches.find(key);
	if (cached != fMatches.end())
		return cached->second;
	std::string realFamily = family, realStyle = style;
	for (const Alias& alias : kAliases) {
		if (family == alias.family && style == alias.style) {
			realFamily = alias.target;
			realStyle = alias.targetStyle;
		}
	}
	FcPattern* pattern = FcPatternCreate();
	FcPatternAddString(pattern, FC_FAMILY,
		reinterpret_cast<const FcChar8*>(realFamily.c_str()));
	if (!realStyle.empty())
		FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(realStyle.c_str()));
	// Both substitutions must come before FcFontMatch, which expects a pattern completed by them.
	FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
	FcDefaultSubstitute(pattern);
	FcResult result;
	FcPattern* match = FcFontMatch(nullptr, pattern, &result);
	FcPatternDestroy(pattern);
	fMatches[key] = match;
	return match;
}

FcPattern* FontLibrary::Match(const char* family, const char* style)
{
	std::lock_guard<std::mutex> lock(fLock);
	return MatchLocked(family, style);
}

// Needs fLock held, and calls MatchLocked because Match would lock the same std::mutex again.
cairo_font_face_t* FontLibrary::Face(const std::string& family, const std::string& style)
{
	auto key = std::make_pair(family, style);
	auto cached = fFaces.find(key);
	if (cached != fFaces.end())
		return cached->second;
	FcPattern* match = MatchLocked(family, style);
	cairo_font_face_t* face = match != nullptr ? cairo_ft_font_face_create_for_pattern(match)
											   : nullptr;
	fFaces[key] = face;
	return face;
}

cairo_scaled_font_t* FontLibrary::ScaledFont(const char* family, const char* style,
	float size)
{
	std::lock_guard<std::mutex> lock(fLock);
	cairo_font_face_t* face = Face(family, style);
	if (face == nullptr)
		return nullptr;
	auto key = std::make_pair(face, size);
	auto cached = fScaled.find(key);
	if (cached != fScaled.end())
		return cached->second;
	// The size goes into the font matrix and the other matrix stays identity, so sizes are in
	// pixels.
	cairo_matrix_t fontMatrix, identity;
	cairo_matrix_init_scale(&fontMatrix, size, size);
	cairo_matrix_init_identity(&identity);
	cairo_font_options_t* options = cairo_font_options_create();
	cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
	cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
	cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
	cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &fontMatrix, &identity, options);
	cairo_font_options_destroy(options);
	// Cairo reports failure through the status of an error object, not by null, so that object is
	// dropped and null is cached instead.
	if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) {
		cairo_scaled_font_destroy(scaled);
		scaled = nullptr;
	}
	fScaled[key] = scaled;
	return scaled;
}
