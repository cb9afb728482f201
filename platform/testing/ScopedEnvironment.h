#ifndef PLATFORM_TESTING_SCOPEDENVIRONMENT_H
#define PLATFORM_TESTING_SCOPEDENVIRONMENT_H

// For tests: an environment variable set for a scope, or unset for it when
// given no value. What was there before (or nothing) comes back when the
// scope ends, however it ends: a failed assertion returns early, and the
// next test must not inherit the value. The test's thread only.

#include <cstdlib>
#include <optional>
#include <string>

namespace automation {

class ScopedEnvironment {
public:
	ScopedEnvironment(const char* name, const std::optional<std::string>& value)
		: fName(name)
	{
		if (const char* before = getenv(name))
			fBefore = before;
		Set(value);
	}
	~ScopedEnvironment() { Set(fBefore); }
	ScopedEnvironment(const ScopedEnvironment&) = delete;
	ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
	void Set(const std::optional<std::string>& value)
	{
		if (value)
			setenv(fName.c_str(), value->c_str(), 1);
		else
			unsetenv(fName.c_str());
	}

	std::string fName;
	std::optional<std::string> fBefore;
};

}  // namespace automation

#endif
