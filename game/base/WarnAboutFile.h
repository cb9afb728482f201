#ifndef GAME_BASE_WARNABOUTFILE_H
#define GAME_BASE_WARNABOUTFILE_H

#include <support/SupportDefs.h>

// Tells on standard error that a settings file was refused (what is in its
// place is no file, or is far too large) and that the game goes on without
// it. Writing it at quit fails then too, and that is said in an alert.
void WarnAboutFile(const char* path, status_t refusal);

#endif
