#ifndef PLATFORM_INTERFACE_FONTLIBRARY_H
#define PLATFORM_INTERFACE_FONTLIBRARY_H

#include <support/SupportDefs.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <cairo.h>

typedef struct _FcPattern FcPattern;

// The installed fonts, from fontconfig, and the faces that draw them. The
// desktop's own family names ("Swis721 BT", "Courier10 BT") are aliases of
// metric-compatible free families.
class FontLibrary {
public:
	struct Family {
		std::string name;
		std::vector<std::string> styles;
		bool fixed = false;
	};

	static FontLibrary& Get();
	// Starts setting the library and the text shaper up on a thread of
	// their own, once: fontconfig reads its configuration and caches while
	// the display connects. Whoever needs them meanwhile waits for them.
	static void Prepare();

	int32 CountFamilies();
	bool GetFamily(int32 index, Family* family);
	bool HasStyle(const char* family, const char* style);
	bool IsFixed(const char* family);
	// Text the drawing library accepts: valid UTF-8 as it is, any other byte
	// read as Latin-1 (older files), up to the first NUL or length bytes.
	// Invalid UTF-8 would put the library's context in a lasting error state.
	static std::string Printable(const char* text, size_t length);
	// A face at a pixel size, owned by the library; nullptr when none matches.
	cairo_scaled_font_t* ScaledFont(const char* family, const char* style, float size);
	// The installed face that draws family in style (aliases resolved),
	// owned by the library; nullptr when there is none.
	FcPattern* Match(const char* family, const char* style);

private:
	FontLibrary();
	const Family* FindFamily(const std::string& name) const;
	cairo_font_face_t* Face(const std::string& family, const std::string& style);
	FcPattern* MatchLocked(const std::string& family, const std::string& style);

	std::mutex fLock;
	std::vector<Family> fFamilies;
	std::map<std::pair<std::string, std::string>, FcPattern*> fMatches;
	std::map<std::pair<std::string, std::string>, cairo_font_face_t*> fFaces;
	std::map<std::pair<cairo_font_face_t*, float>, cairo_scaled_font_t*> fScaled;
};

#endif
