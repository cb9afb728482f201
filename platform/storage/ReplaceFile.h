#ifndef PLATFORM_STORAGE_REPLACEFILE_H
#define PLATFORM_STORAGE_REPLACEFILE_H

// Writing a file whole, for files a program rewrites from start to end
// (settings, registries, saved documents). Callable from any thread.

#include <support/SupportDefs.h>

#include <sys/types.h>

// Puts `size` bytes in place of the file at `path`: they go to a new file
// beside it (a TemporaryFile), are synced to the disk and then renamed over
// the old one, so a crash, a kill or a full disk leaves either the old
// contents or the new, never a part. On any failure the old file stays as it
// was and nothing is left behind; once the new file is in place, what killed
// writers of the same file left behind is removed. A new file gets `mode`
// (less the umask); a file that is already there keeps its permissions, and
// one that may not be written is refused (B_PERMISSION_DENIED), as writing it
// in place would be. A symbolic link stays and its target is replaced, or
// made when the link leads nowhere. What is neither a file nor a link to one
// is refused: a folder with B_IS_A_DIRECTORY, a fifo, socket or device with
// B_BAD_TYPE. Returns B_OK or the failing step's status; a folder that
// refuses the temporary file gives that refusal (B_PERMISSION_DENIED,
// B_READ_ONLY_DEVICE), so a caller may then choose to write in place.
status_t replace_file(const char* path, const void* data, size_t size, mode_t mode = 0644);

// As replace_file, for a file its owner alone may read: a new one is made
// 0600, and one that is already there loses whatever its group and others
// were allowed.
status_t replace_private_file(const char* path, const void* data, size_t size);

#endif
