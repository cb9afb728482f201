#include <testing/ProgramRun.h>

#include <testing/RunningProgram.h>

namespace automation {

ProgramRun RunProgram(const std::string& executable, const std::string& home,
	bigtime_t limit)
{
	RunningProgram program(executable, home);
	return program.Wait(limit);
}

}	// namespace automation
