#ifndef TOOLS_MKCONTENT_PREVIEW_PREVIEW_H
#define TOOLS_MKCONTENT_PREVIEW_PREVIEW_H

#include <string>

// Reads a made data folder back and renders, as PNG pictures for people to
// look at, both master sheets, the three banners, the mazes of every level
// file and two composed moments of play.
bool WritePreviews(const std::string& dataFolder, const std::string& pictureFolder);

#endif
