#pragma once

#include <string>

class ZelkWindow;

// Writes the window's owner, e-mail and postal fields; false, with the
// sentence for the buyer in *problem, when they could not be kept.
bool WriteSettings(ZelkWindow* window, std::string* problem);

// Fills the window's fields from the file; false when there is none to read,
// with *problem set when a file is there but refused.
bool ReadSettings(ZelkWindow* window, std::string* problem);
