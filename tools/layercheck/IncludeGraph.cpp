/*
 * Finds which first-level folders of a source tree include one another. Read first collects the
 * files and headers, then scans each file's includes and records an edge and the including file
 * for each one that leads to another folder. The queries afterwards only look up what Read stored.
 */
#include "IncludeGraph.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace {

bool IsSource(const fs::path& path)
{
	return path.extension() == ".h" || path.extension() == ".cpp";
}

// "windows/PayView.h" gives "windows"; a name without a slash gives an empty string, which Read
// passes over.
std::string FolderOf(const std::string& relative)
{
	size_t slash = relative.find('/');
	return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

std::vector<std::string> IncludesOf(const fs::path& file)
{
	static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
	std::vector<std::string> names;
	std::ifstream in(file);
	std::string line;
	std::smatch match;
	while (std::getline(in, line)) {
		if (std::regex_search(line, match, kInclude))
			names.push_back(match[1]);
	}
	return names;
}

}  // namespace

IncludeGraph IncludeGraph::Read(const fs::path& root, const std::set<std::string>& skip)
{
	IncludeGraph graph;
	std::vector<std::string> files;
	for (const auto& entry : fs::recursive_directory_iterator(root)) {
		if (!entry.is_regular_file() || !IsSource(entry.path()))
			continue;
		std::string relative = fs::relative(entry.path(), root).generic_string();
		std::string folder = FolderOf(relative);
		if (folder.empty() || skip.count(folder) != 0)
			continue;
		files.push_back(relative);
		graph.fFolders.insert(folder);
		if (entry.path().extension() == ".h")
			graph.fHeaders.insert(relative);
	}
	// Directory iteration has no fixed order; sorting keeps the witness lists the same from run to
	// run.
	std::sort(files.begin(), files.end());
	for (const std::string& file : files) {
		const std::string from = FolderOf(file);
		for (const std::string& name : IncludesOf(root / file)) {
			const std::string to = FolderOf(name);
			if (to.empty() || to == from || skip.count(to) != 0)
				continue;
			// Only names of headers found in this tree count, which is why the first loop must
			// finish before includes are resolved.
			if (graph.fHeaders.count(name) == 0)
				continue;
			graph.fEdges[from].insert(to);
			graph.fWitnesses[{from, to}].push_back(file);
		}
	}
	return graph;
}

std::vector<std::string> IncludeGraph::Folders() const
{
	return std::vector<std::string>(fFolders.begin(), fFolders.end());
}

std::vector<std::string> IncludeGraph::Witnesses(const std::string& from,
	const std::string& to) const
{
	// Looked up with find, as operator[] would insert an empty entry and cannot be used on a const
	// map.
	auto found = fWitnesses.find({from, to});
	return found != fWitnesses.end() ? found->second : std::vector<std::string>();
}

std::set<std::string> IncludeGraph::Includes(const std::string& folder) const
{
	auto found = fEdges.find(folder);
	return found != fEdges.end() ? found->second : std::set<std::string>();
}

std::vector<std::string> IncludeGraph::HeadersHiding(const IncludeGraph& below) const
{
	std::vector<std::string> hiding;
	for (const std::string& header : fHeaders) {
		// Paths are compared whole, so "app/Message.h" hides only a header at that same path.
		if (below.fHeaders.count(header) != 0)
			hiding.push_back(header);
	}
	return hiding;
}
