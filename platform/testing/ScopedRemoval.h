#ifndef PLATFORM_TESTING_SCOPEDREMOVAL_H
#define PLATFORM_TESTING_SCOPEDREMOVAL_H

// For tests: a file or folder a test made, removed with all it holds when
// the scope ends, however it ends. The test's thread only.

#include <filesystem>
#include <string>
#include <system_error>

namespace automation {

class ScopedRemoval {
public:
	explicit ScopedRemoval(std::string path)
		: fPath(std::move(path))
	{}
	~ScopedRemoval()
	{
		std::error_code ignored;
		std::filesystem::remove_all(fPath, ignored);
	}
	ScopedRemoval(const ScopedRemoval&) = delete;
	ScopedRemoval& operator=(const ScopedRemoval&) = delete;

	const std::string& Path() const { return fPath; }

private:
	std::string fPath;
};

}  // namespace automation

#endif
