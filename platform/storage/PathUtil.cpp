/*
 * Works on paths as text; the file system is asked only for the current folder, when a path is
 * relative. join_path ends in normalize_path, while parent_of and leaf_of just cut at the last
 * slash and so rely on a path already normalised.
 */
#include <storage/PathUtil.h>

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace storage_private {

std::string normalize_path(const std::string& path)
{
	std::string full = path;
	if (full.empty() || full[0] != '/') {
		char cwd[4096];
		if (getcwd(cwd, sizeof(cwd)) == nullptr)
			return std::string();
		full = std::string(cwd) + "/" + full;
	}
	// "/a/./b/../c" becomes "/a/c", and ".." at the root is dropped. Links are not looked up:
	// "/link/.." is "/" wherever the link leads.
	std::vector<std::string> parts;
	size_t at = 0;
	while (at <= full.size()) {
		size_t slash = full.find('/', at);
		if (slash == std::string::npos)
			slash = full.size();
		std::string part = full.substr(at, slash - at);
		if (part == "..") {
			if (!parts.empty())
				parts.pop_back();
		} else if (!part.empty() && part != ".") {
			parts.push_back(part);
		}
		at = slash + 1;
	}
	std::string result;
	for (const std::string& part : parts)
		result += "/" + part;
	return result.empty() ? "/" : result;
}

std::string parent_of(const std::string& path)
{
	size_t slash = path.rfind('/');
	if (slash == std::string::npos || slash == 0)
		return "/";
	return path.substr(0, slash);
}

std::string leaf_of(const std::string& path)
{
	size_t slash = path.rfind('/');
	return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string join_path(const std::string& folder, const std::string& relative)
{
	if (!relative.empty() && relative[0] == '/')
		return normalize_path(relative);
	return normalize_path(folder + "/" + relative);
}

// Call it straight after the failing call, before another one changes errno.
status_t errno_status()
{
	return status_for_errno(errno);
}

}  // namespace storage_private
