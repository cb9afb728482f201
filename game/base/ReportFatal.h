#ifndef GAME_BASE_REPORTFATAL_H
#define GAME_BASE_REPORTFATAL_H

// The game's one fatal-error path, callable from any thread. The running
// application installs the reporter that writes the message to standard
// error, shows it in a stop alert with the one button "Quit" and asks the
// application to quit; without one (tools, unit tests) only the
// standard-error line is written.
void ReportFatal(const char* message);

// Formats the message (bounded to the reporter's 2048 bytes), then reports it.
// Component messages start with their class name: "%s $ ...".
void ReportFatalFormat(const char* format, ...)
	__attribute__((format(printf, 1, 2)));

typedef void (*fatal_reporter)(const char* message);
// Installed and removed by the application's thread; any thread reports.
void SetFatalReporter(fatal_reporter reporter);

#endif
