#ifndef TOOLS_MKCONTENT_ICONS_ICONS_H
#define TOOLS_MKCONTENT_ICONS_ICONS_H

#include <string>

// The desktop icons of both programs at every size desktops ask for, as PNG
// files in the icon theme's layout: <folder>/<size>x<size>/apps/<name>.png.
// The game's is the Nom as the master sheets paint it; the order tool's an
// order form with a barcode, in the same hand. Sizes 16 to 256; the names
// are the programs' desktop identifiers.
bool WriteIcons(const std::string& folder);

#endif
