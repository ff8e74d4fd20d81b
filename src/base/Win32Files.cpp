/*
 * Maps Win32 error codes to errno values and recognizes paths that name a device rather than a
 * file. The device test works on the text of the path alone and asks the system nothing.
 */
#include "base/Win32Files.h"

#include "base/Paths.h"

#include <cerrno>
#include <string_view>

#include <windows.h>

int ErrnoFromWin32(unsigned long error)
{
    // Several Win32 codes share one errno value, so the exact cause cannot be recovered from the
    // result. Sharing and lock violations, for instance, read as EACCES, just like a refused
    // permission.
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_CANNOT_MAKE:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    case ERROR_PIPE_BUSY:
        return EBUSY;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    default:
        return EIO;
    }
}

namespace {

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

bool IsReservedName(std::string_view name)
{
    // The part before the first dot, without trailing blanks, is what the system looks at.
    name = name.substr(0, name.find('.'));
    // "nul .txt" is cut to "nul " at the dot and to "nul" here, and so is found to be reserved.
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    std::string upper(name);
    for (char& c : upper)
        c = Upper(c);
    for (const char* plain : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (upper == plain)
            return true;
    }
    // The length test keeps longer names ordinary: COM1 is reserved, COM10 is not, and neither is
    // COM0.
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
           upper[3] >= '1' && upper[3] <= '9';
}

} // namespace

bool NamesDevice(const std::string& path)
{
    // The length is checked first so that the four characters can be read. This finds the device
    // namespace prefix; any other path is judged by its last part alone, so a reserved name counts
    // in every directory.
    if (path.size() >= 4 && IsDirectorySeparator(path[0]) && IsDirectorySeparator(path[1]) &&
        path[2] == '.' && IsDirectorySeparator(path[3]))
        return true;
    return IsReservedName(std::string_view(path).substr(FileNameStart(path)));
}
