#ifndef PLATFORM_STORAGE_READFILE_H
#define PLATFORM_STORAGE_READFILE_H

// Reading a small file whole (settings, registries), safe against whatever
// may stand in its place. Callable from any thread.

#include <support/SupportDefs.h>

#include <string>

// Reads the file at path into *content. It is opened without waiting (a
// fifo in its place does not block) and taken only when it is a regular file
// or a link to one: a folder gives B_IS_A_DIRECTORY, a fifo, socket or device
// B_BAD_TYPE. A file of more than limit bytes is refused whole
// (B_FILE_TOO_LARGE) before anything is read, however sparse. A missing file
// gives B_ENTRY_NOT_FOUND. On any failure *content is empty.
status_t read_file(const char* path, size_t limit, std::string* content);

// What is wrong with a file that read_file or replace_file refused, for a
// message after the file's name: "is not a regular file", "is too large"...
std::string file_problem(status_t status);

#endif
