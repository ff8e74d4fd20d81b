#pragma once
// What the Windows implementations of the file helpers share. Windows only.

#include <cstddef>
#include <string>
#include <string_view>

// The longest name a component may have on the file systems Windows writes, in UTF-16
// units.
constexpr std::size_t kMaxNameLength = 255;

// The errno value of a Win32 error code, so that a failure reads as it does on Linux
// ("No such file or directory", "No space left on device"); EIO for what has none.
int ErrnoFromWin32(unsigned long error);

// True when the last name of path is a reserved device name: CON, PRN, AUX, NUL, COM0-9,
// LPT0-9, COM and LPT with a superscript 1, 2 or 3, CONIN$ and CONOUT$, in any letter case,
// with any extension.
bool HasReservedName(std::string_view path);

// True when path names a device: a reserved name in any directory, or a path in the
// device namespace (\\.\ or \\?\) that is not a file on a volume (a named pipe,
// \\.\COM1, the volume \\.\C: itself). Devices are written in place and never replaced,
// and never read as files; a file reached through \\.\C:\ or \\?\C:\ is a file.
bool NamesDevice(const std::string& path);

// The UTF-16 text of path for a Win32 file call. A path too long for the calls' classic
// limit (MAX_PATH) is made absolute in the \\?\ form, which has none.
std::wstring Win32Path(std::string_view path);
