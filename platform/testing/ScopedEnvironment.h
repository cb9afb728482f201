#ifndef PLATFORM_TESTING_SCOPEDENVIRONMENT_H
#define PLATFORM_TESTING_SCOPEDENVIRONMENT_H

// For tests: an environment variable set for a scope. What was there before
// (or nothing) comes back when the scope ends, however it ends: a failed
// assertion returns early, and the next test must not inherit the value.
// The test's thread only.

#include <cstdlib>
#include <optional>
#include <string>

namespace automation {

class ScopedEnvironment {
public:
	ScopedEnvironment(const char* name, const std::string& value)
		: fName(name)
	{
		if (const char* before = getenv(name))
			fBefore = before;
		setenv(name, value.c_str(), 1);
	}
	~ScopedEnvironment()
	{
		if (fBefore)
			setenv(fName.c_str(), fBefore->c_str(), 1);
		else
			unsetenv(fName.c_str());
	}
	ScopedEnvironment(const ScopedEnvironment&) = delete;
	ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
	std::string fName;
	std::optional<std::string> fBefore;
};

}  // namespace automation

#endif
