#include "base/Paths.h"

#include "base/TextUtil.h"
#include "base/Utf16.h"
#include "base/Win32Files.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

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
    // "C:name" gives 2; "C:\name" has a separator and has already given 3.
    return drive ? 2 : 0;
}

std::string CurrentDirectory()
{
    const DWORD size = ::GetCurrentDirectoryW(0, nullptr);
    if (size == 0)
        return ".";
    std::wstring buffer(size, L'\0');
    const DWORD length = ::GetCurrentDirectoryW(size, buffer.data());
    // The first call counts the terminating null and this one does not, so success is below size;
    // a larger value means the directory changed to a longer one in between.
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
        // A path that does not fit is cut and fills the buffer, so only a smaller length is a
        // whole path.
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
    if (::GetFileAttributesW(Win32Path(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD error = ::GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND &&
           error != ERROR_INVALID_NAME;
}

PathKind KindOf(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(Win32Path(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return PathKind::Missing;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Directory : PathKind::Other;
}

Status MakeDirectory(const std::string& path)
{
    // A drive ("C:") or a share exists but cannot be made.
    if (KindOf(path) == PathKind::Directory)
        return {};
    if (::CreateDirectoryW(Win32Path(path).c_str(), nullptr))
        return {};
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS && KindOf(path) == PathKind::Directory)
        return {};
    return Failure::FromErrno(FileStep::Open, ErrnoFromWin32(error));
}

std::optional<std::string> ResolveWriteTarget(const std::string& path)
{
    // A file that exists is replaced where it is: a link (or a junction above it) is
    // followed to the file it names, which the system says from an open handle. A link
    // that names nothing cannot be opened; a replace then replaces the link itself.
    if (NamesDevice(path))
        return path;
    const HANDLE handle = ::CreateFileW(Win32Path(path).c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return path;
    std::wstring final(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, final.data(), DWORD(final.size()), 0);
    if (length >= final.size()) {
        final.resize(length + 1);
        length = ::GetFinalPathNameByHandleW(handle, final.data(), DWORD(final.size()), 0);
    }
    ::CloseHandle(handle);
    if (length == 0 || length >= final.size())
        return path;
    final.resize(length);
    return Utf16ToUtf8(final);
}

namespace {

bool EndsInDotOrBlank(std::string_view name)
{
    return name != "." && name != ".." && !name.empty() && (name.back() == '.' || name.back() == ' ');
}

// Why one name of a path cannot be made; nullopt when it can.
std::optional<Refusal> CheckName(std::string_view name)
{
    const std::string quoted = "The name \"" + Printable(name) + "\"";
    for (const char c : name) {
        if (std::uint8_t(c) < 32) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", unsigned(std::uint8_t(c)));
            return Refusal(quoted + " holds the control character " + code +
                           ", which Windows does not allow in a name.");
        }
        if (c == ':')
            return Refusal(quoted + " holds \":\", which on Windows names a stream inside"
                                    " another file: a colon may only follow the drive letter.");
        if (std::string_view("<>\"|?*").find(c) != std::string_view::npos)
            return Refusal(quoted + " holds \"" + std::string(1, c) +
                           "\", which Windows does not allow in a name.");
    }
    if (HasReservedName(name))
        return Refusal(quoted + " is a device on Windows: CON, PRN, AUX, NUL, COM0-COM9 and"
                                " LPT0-LPT9 are devices with any extension, in any letter case.");
    if (EndsInDotOrBlank(name))
        return Refusal(quoted + (name.back() == '.' ? " ends in a dot" : " ends in a blank") +
                       ", which Windows drops from a name: no file of that name can be made.");
    if (Utf8ToUtf16(name).size() > kMaxNameLength)
        return Refusal(quoted + " is too long: Windows allows at most " +
                       std::to_string(kMaxNameLength) + " characters in one name.");
    return std::nullopt;
}

// Each name of path after its root, in order.
std::vector<std::string_view> NamesAfterRoot(std::string_view path)
{
    std::vector<std::string_view> names;
    std::size_t start = RootLength(path);
    while (start < path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsDirectorySeparator(path[end]))
            ++end;
        if (end > start)
            names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

} // namespace

std::optional<Refusal> CheckFileName(const std::string& path)
{
    // A device the user names on purpose (a named pipe) is no file name; a device name is
    // refused wherever it stands.
    if (NamesDevice(path)) {
        if (HasReservedName(path))
            return CheckName(path.substr(FileNameStart(path)));
        return std::nullopt;
    }
    const std::vector<std::string_view> names = NamesAfterRoot(path);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The folders above exist or the write fails on them; their forbidden characters
        // are named all the same, since the system would only say "not found".
        const bool last = i + 1 == names.size() && !IsDirectorySeparator(path.back());
        if (last) {
            if (std::optional<Refusal> refused = CheckName(names[i]))
                return refused;
        } else if (names[i].find_first_of("<>:\"|?*") != std::string_view::npos) {
            return CheckName(names[i]);
        }
    }
    return std::nullopt;
}

std::optional<Refusal> CheckFolderNames(const std::string& path)
{
    for (const std::string_view name : NamesAfterRoot(path)) {
        if (std::optional<Refusal> refused = CheckName(name))
            return refused;
    }
    return std::nullopt;
}
