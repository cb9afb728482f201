/*
 * Lets a RunningProgram live for one call; Wait copies the outputs before the destructor deletes
 * their files.
 */
#include <testing/ProgramRun.h>

#include <testing/RunningProgram.h>

namespace automation {

ProgramRun RunProgram(const std::string& executable, const std::string& home,
	bigtime_t limit, const std::vector<std::string>& arguments)
{
	RunningProgram program(executable, home, arguments);
	return program.Wait(limit);
}

}  // namespace automation
