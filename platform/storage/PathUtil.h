#ifndef PLATFORM_STORAGE_PATHUTIL_H
#define PLATFORM_STORAGE_PATHUTIL_H

// Platform-internal path helpers of the storage kit.

#include <support/SupportDefs.h>

#include <string>

namespace storage_private {

// The absolute, normalised form of a path (relative to the current folder
// when it does not start with '/'); "" when the current folder is unknown.
std::string normalize_path(const std::string& path);
// The folder part of a normalised absolute path ("/" for "/name").
std::string parent_of(const std::string& path);
// The last component of a normalised absolute path.
std::string leaf_of(const std::string& path);
// Joins a folder path and a relative path and normalises.
std::string join_path(const std::string& folder, const std::string& relative);
// A status for the current errno.
status_t errno_status();

}  // namespace storage_private

#endif
