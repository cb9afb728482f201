/*
 * Collects a folder's regular files by extension and sorts them, since directory iteration
 * promises no order.
 */
#include "sound/SourceFiles.h"

#include <algorithm>
#include <system_error>

std::vector<std::filesystem::path>
SourceFiles(const std::filesystem::path& folder, const std::string& extension)
{
	std::vector<std::filesystem::path> sources;
	// A folder that cannot be opened yields an empty list.
	std::error_code error;
	for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
		if (entry.is_regular_file() && entry.path().extension() == extension)
			sources.push_back(entry.path());
	}
	std::sort(sources.begin(), sources.end());
	return sources;
}
