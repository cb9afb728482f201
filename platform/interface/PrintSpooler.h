#ifndef PLATFORM_INTERFACE_PRINTSPOOLER_H
#define PLATFORM_INTERFACE_PRINTSPOOLER_H

// The desktop's printers, through the CUPS commands lpstat and lp (run
// with argument vectors, never a shell). Each command has a time limit for
// its whole run, 10 s for lpstat and 30 s for lp, or the milliseconds that
// PLATFORM_PRINT_TIMEOUT_MS names; a command still running then is killed
// with whatever it started.

#include <support/SupportDefs.h>

#include <string>
#include <vector>

namespace print_spooler {

// The printers `lpstat -e` lists; none when it is missing or fails.
std::vector<std::string> Printers();

// Hands the PDF at path to printer as a job titled title; B_OK once lp
// took it, else B_ERROR with lp's own words, or that it could not be run or
// did not finish in time, in *why.
status_t Print(const std::string& printer, const std::string& title, const std::string& path,
	std::string* why);

}  // namespace print_spooler

#endif
