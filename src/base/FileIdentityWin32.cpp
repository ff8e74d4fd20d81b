// Windows: a file that exists is its volume serial number and file index; a name that
// does not exist yet is its directory's identity and the name as Windows would make it:
// from the full path, which drops trailing dots and blanks, and upper-cased, because the
// file systems of Windows ignore letter case.
#include "base/FileIdentity.h"

#include "base/Paths.h"
#include "base/Utf16.h"
#include "base/Win32Files.h"

#include <windows.h>

namespace {

struct Identity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    bool directory = false;
};

std::optional<Identity> IdentityOf(const std::wstring& path, DWORD flags)
{
    const HANDLE handle = ::CreateFileW(path.c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags,
                                        nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool known = ::GetFileType(handle) == FILE_TYPE_DISK &&
                       ::GetFileInformationByHandle(handle, &info);
    ::CloseHandle(handle);
    if (!known)
        return std::nullopt;
    return Identity{info.dwVolumeSerialNumber,
                    (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                    (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0};
}

std::wstring FullPath(const std::wstring& path)
{
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return {};
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return {};
    full.resize(length);
    return full;
}

} // namespace

std::optional<FileIdentity> FileIdentity::OfWriteTarget(const std::string& path)
{
    // A device is written in place and never opened to be looked at: opening a pipe would
    // take one of its instances.
    if (path.empty() || NamesDevice(path))
        return std::nullopt;
    const std::wstring wide = Win32Path(path);
    if (::GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // A link that names nothing cannot be followed; a write replaces the link itself.
        std::optional<Identity> file = IdentityOf(wide, 0);
        if (!file)
            file = IdentityOf(wide, FILE_FLAG_OPEN_REPARSE_POINT);
        if (!file || file->directory)
            return std::nullopt;
        return FileIdentity{file->volume, file->index, {}};
    }
    const std::string full = Utf16ToUtf8(FullPath(wide));
    const std::size_t start = FileNameStart(full);
    const std::string directory = full.substr(0, start);
    const std::string name = full.substr(start);
    if (directory.empty() || name.empty() || name == "." || name == "..")
        return std::nullopt;
    const std::optional<Identity> dir = IdentityOf(Win32Path(directory), 0);
    if (!dir || !dir->directory)
        return std::nullopt;
    std::wstring upper = Utf8ToUtf16(name);
    ::CharUpperBuffW(upper.data(), DWORD(upper.size()));
    return FileIdentity{dir->volume, dir->index, Utf16ToUtf8(upper)};
}
