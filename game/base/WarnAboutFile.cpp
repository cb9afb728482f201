/*
 * Prints one line to standard error, with the refusal code put into words by file_problem.
 */
#include "base/WarnAboutFile.h"

#include <storage/ReadFile.h>

#include <cstdio>

void WarnAboutFile(const char* path, status_t refusal)
{
	fprintf(stderr, "The settings file '%s' %s: it is not used.\n", path,
		file_problem(refusal).c_str());
}
