#ifndef TOOLS_LAYERCHECK_INCLUDEGRAPH_H
#define TOOLS_LAYERCHECK_INCLUDEGRAPH_H

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// Which folders of one source tree include which: a folder is a first-level
// folder under the tree's root (a kit of the platform, a subsystem of a
// program); an include names a folder when it resolves to a file in it.
class IncludeGraph {
public:
	// Reads every .h and .cpp below root, leaving out the folders named in
	// skip (tests see everything, so they are no layer).
	static IncludeGraph Read(const std::filesystem::path& root,
		const std::set<std::string>& skip);

	// Every folder with a source file, in name order.
	std::vector<std::string> Folders() const;
	// Files (relative to the root) of one folder that include the other.
	std::vector<std::string> Witnesses(const std::string& from, const std::string& to) const;

	// The folders one folder includes.
	std::set<std::string> Includes(const std::string& folder) const;
	const std::set<std::string>& HeadersOf() const { return fHeaders; }
	// This tree's headers at the same path as one of below's: the tree's
	// include path comes first, so each hides the header below.
	std::vector<std::string> HeadersHiding(const IncludeGraph& below) const;

private:
	std::set<std::string> fFolders;
	std::map<std::string, std::set<std::string>> fEdges;
	std::map<std::pair<std::string, std::string>, std::vector<std::string>> fWitnesses;
	std::set<std::string> fHeaders;	 // every header, relative to the root
};

#endif
