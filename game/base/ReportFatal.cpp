/*
 * Sends fatal messages to an installed reporter, or to standard error when there is none.
 */
#include "base/ReportFatal.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

static std::atomic<fatal_reporter> sReporter{nullptr};


void SetFatalReporter(fatal_reporter reporter)
{
	sReporter = reporter;
}


void ReportFatal(const char* message)
{
	// Read once, so that the pointer tested is the pointer called even if another thread changes
	// it in between.
	fatal_reporter reporter = sReporter;
	if (reporter != nullptr)
		reporter(message);
	else
		fprintf(stderr, "%s\n", message);
}


void ReportFatalFormat(const char* format, ...)
{
	char message[2048];
	va_list args;
	va_start(args, format);
	vsnprintf(message, sizeof(message), format, args);
	va_end(args);
	ReportFatal(message);
}
