/*
 * Reads an ordered folder list and tests each include edge of a graph against it, with a folder's
 * position in fFolders as its rank.
 */
#include "LayerList.h"

#include "IncludeGraph.h"

#include <algorithm>
#include <fstream>

bool LayerList::Read(const std::filesystem::path& file)
{
	std::ifstream in(file);
	if (!in)
		return false;
	fFolders.clear();
	std::string line;
	while (std::getline(in, line)) {
		// For a line of only blanks the search gives npos, and npos + 1 wraps to 0, so the whole
		// line is erased.
		line.erase(line.find_last_not_of(" \t\r") + 1);
		if (!line.empty() && line[0] != '#')
			fFolders.push_back(line);
	}
	return true;
}

bool LayerList::Has(const std::string& folder) const
{
	return std::find(fFolders.begin(), fFolders.end(), folder) != fFolders.end();
}

bool LayerList::Below(const std::string& to, const std::string& from) const
{
	auto at = [this](const std::string& folder) {
		return std::find(fFolders.begin(), fFolders.end(), folder) - fFolders.begin();
	};
	// Both Has() calls are needed: an unlisted folder gets the end position, which would rank it
	// above the whole list.
	return Has(to) && Has(from) && at(to) < at(from);
}

std::vector<LayerFault> LayerList::Check(const IncludeGraph& graph) const
{
	std::vector<LayerFault> faults;
	for (const std::string& folder : graph.Folders()) {
		if (!Has(folder)) {
			faults.push_back({folder, "", {}});
			continue;
		}
		for (const std::string& to : graph.Includes(folder)) {
			if (!Below(to, folder))
				faults.push_back({folder, to, graph.Witnesses(folder, to)});
		}
	}
	return faults;
}
