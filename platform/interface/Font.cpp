/*
 * Keeps a font as a family name, a style name and a size, and answers questions about it through
 * the shared FontLibrary and TextShaper. A BFont owns no font resources, so copying one copies
 * just these values. SetFamilyAndStyle checks names against the library before it takes them. The
 * free functions at the end list the library's families and styles by index.
 */
#include <interface/Font.h>

#include <interface/FontLibrary.h>
#include <interface/TextShaper.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The target must hold B_FONT_FAMILY_LENGTH + 1 bytes; styles can share this limit because theirs
// is also 63. A longer name is cut, and null gives an empty one.
void CopyName(char* to, const char* from)
{
	const size_t length = from != nullptr ? strnlen(from, B_FONT_FAMILY_LENGTH) : 0;
	if (length > 0)
		std::memcpy(to, from, length);
	to[length] = '\0';
}

}  // namespace

// Lies outside the unnamed namespace because BFont names the global SystemFonts as its friend,
// which opens the private constructor to it.
struct SystemFonts {
	BFont plain{"Swis721 BT", "Roman", 10};
	BFont bold{"Swis721 BT", "Bold", 12};
	BFont fixed{"Courier10 BT", "Roman", 12};
};

namespace {

const SystemFonts sSystemFonts;

}  // namespace

const BFont* be_plain_font = &sSystemFonts.plain;
const BFont* be_bold_font = &sSystemFonts.bold;
const BFont* be_fixed_font = &sSystemFonts.fixed;

BFont::BFont()
	: fSize(10)
{
	CopyName(fFamily, "Swis721 BT");
	CopyName(fStyle, "Roman");
}

BFont::BFont(const char* family, const char* style, float size)
	: fSize(size)
{
	CopyName(fFamily, family);
	CopyName(fStyle, style);
}

BFont::BFont(const BFont& font)
{
	*this = font;
}

// Delegating first means that a null pointer still gives a complete font, the default one.
BFont::BFont(const BFont* font)
	: BFont()
{
	if (font != nullptr)
		*this = *font;
}

BFont& BFont::operator=(const BFont& font)
{
	std::memcpy(fFamily, font.fFamily, sizeof(fFamily));
	std::memcpy(fStyle, font.fStyle, sizeof(fStyle));
	fSize = font.fSize;
	return *this;
}

status_t BFont::SetFamilyAndStyle(const font_family family, const font_style style)
{
	if (family == nullptr)
		return B_BAD_VALUE;
	font_family familyName;
	CopyName(familyName, family);
	std::string styleName = style != nullptr ? style : "";
	// Without a style, the family's first one is taken unless it has Roman or Regular. The library
	// sorts styles and the loop runs on after a hit, so Bold, Regular, Roman ends at Roman.
	if (styleName.empty()) {
		FontLibrary::Family f;
		for (int32 i = 0; FontLibrary::Get().GetFamily(i, &f); i++) {
			if (f.name == familyName && !f.styles.empty()) {
				styleName = f.styles.front();
				for (const std::string& s : f.styles) {
					if (s == "Roman" || s == "Regular")
						styleName = s;
				}
			}
		}
	}
	// The fields change only after this check, so a failed call leaves the font as it was.
	if (!FontLibrary::Get().HasStyle(familyName, styleName.c_str()))
		return B_NAME_NOT_FOUND;
	CopyName(fFamily, familyName);
	CopyName(fStyle, styleName.c_str());
	return B_OK;
}

void BFont::GetFamilyAndStyle(font_family* family, font_style* style) const
{
	if (family != nullptr)
		CopyName(*family, fFamily);
	if (style != nullptr)
		CopyName(*style, fStyle);
}

void BFont::SetSize(float size)
{
	// Zero, negative, infinite and NaN sizes are ignored and the old size stays; NaN fails the
	// first comparison.
	if (size > 0 && std::isfinite(size))
		fSize = size;
}

float BFont::Size() const
{
	return fSize;
}

float BFont::StringWidth(const char* string) const
{
	return string != nullptr ? StringWidth(string, int32(std::strlen(string))) : 0;
}

float BFont::StringWidth(const char* string, int32 length) const
{
	if (string == nullptr || length <= 0)
		return 0;
	// The length counts bytes, and Printable turns a character cut short by it into valid UTF-8
	// before measuring.
	return TextShaper::Get().Width(*this, FontLibrary::Printable(string, size_t(length)));
}

void BFont::GetHeight(font_height* height) const
{
	if (height == nullptr)
		return;
	*height = {0, 0, 0};
	// The scaled font belongs to the library's cache, so it is not destroyed here.
	cairo_scaled_font_t* font = FontLibrary::Get().ScaledFont(fFamily, fStyle, fSize);
	if (font == nullptr)
		return;
	cairo_font_extents_t extents;
	cairo_scaled_font_extents(font, &extents);
	height->ascent = float(extents.ascent);
	height->descent = float(extents.descent);
	// When ascent and descent exceed the line height, as in 12 - 10 - 3 = -1, the leading is 0.
	height->leading = std::max(0.0f, float(extents.height - extents.ascent - extents.descent));
}

bool BFont::IsFixed() const
{
	return FontLibrary::Get().IsFixed(fFamily);
}

bool BFont::operator==(const BFont& other) const
{
	return std::strcmp(fFamily, other.fFamily) == 0 && std::strcmp(fStyle, other.fStyle) == 0
		&& fSize == other.fSize;
}

void BFont::PrintToStream() const
{
	std::printf("BFont(%s %s %.1f)\n", fFamily, fStyle, fSize);
}

int32 count_font_families()
{
	return FontLibrary::Get().CountFamilies();
}

status_t get_font_family(int32 index, font_family* name, uint32* flags)
{
	FontLibrary::Family family;
	if (name == nullptr || !FontLibrary::Get().GetFamily(index, &family))
		return B_BAD_VALUE;
	CopyName(*name, family.name.c_str());
	if (flags != nullptr)
		*flags = family.fixed ? B_IS_FIXED : 0;
	return B_OK;
}

int32 count_font_styles(font_family name)
{
	FontLibrary::Family family;
	for (int32 i = 0; FontLibrary::Get().GetFamily(i, &family); i++) {
		if (family.name == name)
			return int32(family.styles.size());
	}
	return 0;
}

// A known family with a bad index gives B_BAD_VALUE, an unknown family B_NAME_NOT_FOUND.
status_t get_font_style(font_family name, int32 index, font_style* style, uint32* flags)
{
	FontLibrary::Family family;
	for (int32 i = 0; FontLibrary::Get().GetFamily(i, &family); i++) {
		if (family.name != name)
			continue;
		if (style == nullptr || index < 0 || index >= int32(family.styles.size()))
			return B_BAD_VALUE;
		CopyName(*style, family.styles[index].c_str());
		if (flags != nullptr)
			*flags = family.fixed ? B_IS_FIXED : 0;
		return B_OK;
	}
	return B_NAME_NOT_FOUND;
}
