/*
 * Takes Windows path text apart by its form alone and prepares it for Win32 calls. RootLength and
 * NamesDevice both lean on HasDevicePrefix and VolumeRootLength, so they agree on which device
 * paths lead to files on a volume. Win32Path asks NamesDevice before it lengthens a path, because
 * a device must keep its spelling. ErrnoFromWin32 stands apart and folds many system error codes
 * into a few errno values.
 */
#include "base/Win32Files.h"

#include "base/Paths.h"
#include "base/Utf16.h"

#include <cerrno>
#include <string_view>

#include <windows.h>

int ErrnoFromWin32(unsigned long error)
{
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

bool IsDriveLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "\\.\" or "\\?\" (either separator): the device namespace.
bool HasDevicePrefix(std::string_view path)
{
    return path.size() >= 4 && IsDirectorySeparator(path[0]) && IsDirectorySeparator(path[1]) &&
           (path[2] == '.' || path[2] == '?') && IsDirectorySeparator(path[3]);
}

// Where the name that starts at from ends (at a separator or the end).
std::size_t NameEnd(std::string_view path, std::size_t from)
{
    while (from < path.size() && !IsDirectorySeparator(path[from]))
        ++from;
    return from;
}

// After a separator at end, if there is one.
std::size_t PastSeparator(std::string_view path, std::size_t end)
{
    // At the end of the path there is nothing to step over, so the result never passes
    // path.size().
    return end < path.size() ? end + 1 : end;
}

// A device path's part after the prefix that names a volume's file system: "C:\...",
// "UNC\server\share\..." or "Volume{...}\...". Its length (root included), or 0.
std::size_t VolumeRootLength(std::string_view rest)
{
    if (rest.size() >= 3 && IsDriveLetter(rest[0]) && rest[1] == ':' && IsDirectorySeparator(rest[2]))
        return 3;
    const std::size_t first = NameEnd(rest, 0);
    // With no separator after it, "C:" or "Volume{...}" is the volume itself and not a file on it;
    // the 0 makes NamesDevice call it a device.
    if (first == rest.size())
        return 0;
    std::string upper(rest.substr(0, first));
    for (char& c : upper)
        c = Upper(c);
    if (upper == "UNC") {
        // For "UNC\server\share\x" the server ends at 10 and the share at 16, so the root is 17
        // long, its last separator included.
        const std::size_t server = NameEnd(rest, first + 1);
        return PastSeparator(rest, NameEnd(rest, PastSeparator(rest, server)));
    }
    if (upper.starts_with("VOLUME{") && upper.ends_with("}"))
        return first + 1;
    return 0;
}

} // namespace

std::size_t RootLength(std::string_view path)
{
    if (HasDevicePrefix(path)) {
        const std::size_t volume = VolumeRootLength(path.substr(4));
        if (volume != 0)
            return 4 + volume;
        // Any other device path has its first name as root: "\\.\pipe\name" gives 9, the length of
        // "\\.\pipe\".
        return PastSeparator(path, NameEnd(path, 4));
    }
    if (path.size() >= 2 && IsDirectorySeparator(path[0]) && IsDirectorySeparator(path[1])) {
        // A network path's root takes in server and share: "\\server\share\x" gives 15.
        const std::size_t server = NameEnd(path, 2);
        return PastSeparator(path, NameEnd(path, PastSeparator(path, server)));
    }
    // "C:\x" gives 3, but "C:x" gives 2, since no separator follows the colon.
    if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':')
        return path.size() >= 3 && IsDirectorySeparator(path[2]) ? 3 : 2;
    return !path.empty() && IsDirectorySeparator(path[0]) ? 1 : 0;
}

bool HasReservedName(std::string_view path)
{
    std::string_view name = path.substr(FileNameStart(path));
    // The part before the first dot, without trailing blanks, is what the system looks at.
    name = name.substr(0, name.find('.'));
    // "com1 .log" is cut to "com1 " at the dot and to "com1" here, which then counts as reserved.
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    std::string upper(name);
    for (char& c : upper)
        c = Upper(c);
    for (const char* plain : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (upper == plain)
            return true;
    }
    if (!upper.starts_with("COM") && !upper.starts_with("LPT"))
        return false;
    // What follows the prefix must be exactly one digit or superscript, so "COM" alone and "COM10"
    // are ordinary names.
    const std::string_view number = std::string_view(upper).substr(3);
    if (number.size() == 1)
        return number[0] >= '0' && number[0] <= '9';
    // Superscript one, two and three in UTF-8.
    return number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";
}

bool NamesDevice(const std::string& path)
{
    // A file such as "\\.\C:\x" has a volume root and goes on to the test of its last name.
    if (HasDevicePrefix(path) && VolumeRootLength(std::string_view(path).substr(4)) == 0)
        return true;
    return HasReservedName(path);
}

std::wstring Win32Path(std::string_view path)
{
    std::wstring wide = Utf8ToUtf16(path);
    // A device keeps its own form: a pipe's name has no \\?\ spelling.
    if (wide.size() < MAX_PATH - 12 || wide.starts_with(L"\\\\?\\") ||
        NamesDevice(std::string(path)))
        return wide;
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return wide;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    // On success the length leaves out the null and is therefore below size. A larger value means
    // the buffer no longer sufficed, as when the working directory changed between the calls; the
    // path is then returned unchanged.
    if (length == 0 || length >= size)
        return wide;
    full.resize(length);
    // Must come before the network test, since "\\.\" also starts with two backslashes. Only the
    // prefix is exchanged here.
    if (full.starts_with(L"\\\\.\\"))
        return L"\\\\?\\" + full.substr(4);
    // "\\server\share\x" loses its two backslashes and becomes "\\?\UNC\server\share\x".
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}
