#ifndef PLATFORM_INTERFACE_FONT_H
#define PLATFORM_INTERFACE_FONT_H

#include <support/SupportDefs.h>

// The lengths leave out the terminating NUL, so each buffer is 64 bytes. FontLibrary skips longer
// names using its own literal 63, which must change along with these.
#define B_FONT_FAMILY_LENGTH 63
#define B_FONT_STYLE_LENGTH 63
typedef char font_family[B_FONT_FAMILY_LENGTH + 1];
typedef char font_style[B_FONT_STYLE_LENGTH + 1];

struct font_height {
	float ascent;
	float descent;
	float leading;
};

// Which parts of a font SetFont copies.
enum {
	// Each part is one bit, so parts can be combined with |; B_FONT_ALL is the eight bits
	// together.
	B_FONT_FAMILY_AND_STYLE = 0x00000001,
	B_FONT_SIZE = 0x00000002,
	B_FONT_SHEAR = 0x00000004,
	B_FONT_ROTATION = 0x00000008,
	B_FONT_SPACING = 0x00000010,
	B_FONT_ENCODING = 0x00000020,
	B_FONT_FACE = 0x00000040,
	B_FONT_FLAGS = 0x00000080,
	B_FONT_ALL = 0x000000ff
};

// Font flags of get_font_family and get_font_style.
enum {
	B_IS_FIXED = 0x00000001,
	B_HAS_TUNED_FONT = 0x00000002
};

// A face of a family at a size. Sizes are in pixels.
class BFont {
public:
	BFont();
	BFont(const BFont& font);
	explicit BFont(const BFont* font);
	BFont& operator=(const BFont& font);

	// B_NAME_NOT_FOUND when the family or its style is not installed.
	status_t SetFamilyAndStyle(const font_family family, const font_style style);
	void GetFamilyAndStyle(font_family* family, font_style* style) const;
	void SetSize(float size);
	float Size() const;

	float StringWidth(const char* string) const;
	float StringWidth(const char* string, int32 length) const;
	void GetHeight(font_height* height) const;
	bool IsFixed() const;

	bool operator==(const BFont& other) const;
	bool operator!=(const BFont& other) const { return !(*this == other); }
	void PrintToStream() const;

private:
	// A font named as it stands, unchecked: the system fonts are made
	// before the font library is asked anything.
	BFont(const char* family, const char* style, float size);

	friend struct SystemFonts;

	// Both names are kept NUL-terminated, as comparing and printing rely on it.
	font_family fFamily;
	font_style fStyle;
	float fSize;
};

// The fonts are const but the pointers are not, so a pointer can be made to point to another font.
extern const BFont* be_plain_font;
extern const BFont* be_bold_font;
extern const BFont* be_fixed_font;

int32 count_font_families();
status_t get_font_family(int32 index, font_family* name, uint32* flags = nullptr);
int32 count_font_styles(font_family name);
status_t get_font_style(font_family family, int32 index, font_style* name,
	uint32* flags = nullptr);

#endif
