#pragma once
// What the Windows implementations of the file helpers share. Windows only.

#include <string>

// The errno value of a Win32 error code, so that a failure reads as it does on Linux
// ("No such file or directory", "No space left on device"); EIO for what has none.
int ErrnoFromWin32(unsigned long error);

// True when path names a device (a reserved name such as CON, NUL, COM1 or LPT1, in any
// directory and with any extension) or something in the device namespace (\\.\..., a
// named pipe): things that are written in place and never replaced, and never read as
// files.
bool NamesDevice(const std::string& path);
