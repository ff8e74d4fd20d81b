#include "base/Paths.h"

#include "base/Utf16.h"
#include "base/Win32Files.h"

#include <windows.h>

const char kDirectorySeparator = '\\';
const std::string_view kCurrentDirectoryPrefix = ".\\";

bool IsDirectorySeparator(char c)
{
    return c == '\\' || c == '/';
}

std::size_t FileNameStart(std::string_view path)
{
    const std::size_t separator = path.find_last_of("\\/");
    if (separator != std::string_view::npos)
        return separator + 1;
    // "C:name" is name in the working directory of drive C.
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return drive ? 2 : 0;
}

std::size_t RootLength(std::string_view path)
{
    const auto separator = [&](std::size_t at) {
        return at < path.size() && IsDirectorySeparator(path[at]);
    };
    if (separator(0) && separator(1)) {
        // \\server\share\: the server and the share are the root.
        std::size_t at = 2;
        for (int part = 0; part < 2; ++part) {
            while (at < path.size() && !separator(at))
                ++at;
            if (at < path.size())
                ++at;
        }
        return at;
    }
    if (separator(0))
        return 1;
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    if (!drive)
        return 0;
    return separator(2) ? 3 : 2;
}

std::string CurrentDirectory()
{
    const DWORD size = ::GetCurrentDirectoryW(0, nullptr);
    if (size == 0)
        return ".";
    std::wstring buffer(size, L'\0');
    const DWORD length = ::GetCurrentDirectoryW(size, buffer.data());
    if (length == 0 || length >= size)
        return ".";
    buffer.resize(length);
    return Utf16ToUtf8(buffer);
}

std::string ExecutableDirectory()
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        if (buffer.size() > 32768)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    const std::string exe = Utf16ToUtf8(buffer);
    return exe.substr(0, FileNameStart(exe));
}

bool NameExists(const std::string& path)
{
    if (::GetFileAttributesW(Utf8ToUtf16(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD error = ::GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND &&
           error != ERROR_INVALID_NAME;
}

PathKind KindOf(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(Utf8ToUtf16(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return PathKind::Missing;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Directory : PathKind::Other;
}

Status MakeDirectory(const std::string& path)
{
    // A drive ("C:") or a share exists but cannot be made.
    if (KindOf(path) == PathKind::Directory)
        return {};
    if (::CreateDirectoryW(Utf8ToUtf16(path).c_str(), nullptr))
        return {};
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS && KindOf(path) == PathKind::Directory)
        return {};
    return Failure::FromErrno(FileStep::Open, ErrnoFromWin32(error));
}
