#ifndef TOOLS_LAYERCHECK_LAYERLIST_H
#define TOOLS_LAYERCHECK_LAYERLIST_H

#include <filesystem>
#include <string>
#include <vector>

class IncludeGraph;

// A folder against the list: it includes `to`, which is not below it, in
// `files`; or, with `to` empty, it is not in the list at all.
struct LayerFault {
	std::string from;
	std::string to;
	std::vector<std::string> files;

	bool operator==(const LayerFault&) const = default;
};

// A tree's folders from the bottom up, as its layers.txt lists them (one a
// line; blank lines and lines starting with # are not folders). The build
// links each folder's library to those before it; a folder may include
// only those.
class LayerList {
public:
	// False when the file cannot be read.
	bool Read(const std::filesystem::path& file);

	bool Has(const std::string& folder) const;
	// Whether `from` may include `to`: `to` comes before it in the list.
	bool Below(const std::string& to, const std::string& from) const;
	const std::vector<std::string>& Folders() const { return fFolders; }
	// What the tree's includes break of the list, folder by folder in name order.
	std::vector<LayerFault> Check(const IncludeGraph& graph) const;

private:
	std::vector<std::string> fFolders;
};

#endif
