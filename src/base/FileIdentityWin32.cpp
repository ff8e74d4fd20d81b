// Windows: a file that exists is its volume serial number and file index; a name that
// does not exist yet is its directory's identity and the name, upper-cased, because the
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

std::optional<Identity> IdentityOf(const std::string& path)
{
    const HANDLE handle = ::CreateFileW(Utf8ToUtf16(path).c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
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

} // namespace

std::optional<FileIdentity> FileIdentity::OfWriteTarget(const std::string& path)
{
    // A device is written in place and never opened to be looked at: opening a pipe would
    // take one of its instances.
    if (path.empty() || NamesDevice(path))
        return std::nullopt;
    if (::GetFileAttributesW(Utf8ToUtf16(path).c_str()) != INVALID_FILE_ATTRIBUTES) {
        const std::optional<Identity> file = IdentityOf(path);
        if (!file || file->directory)
            return std::nullopt;
        return FileIdentity{file->volume, file->index, {}};
    }
    const std::size_t start = FileNameStart(path);
    std::string directory = path.substr(0, start);
    const std::string name = path.substr(start);
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    if (directory.empty()) {
        // GCC 12 inlines this one-character assignment into a copy whose size it cannot
        // bound and reports an overlap with -Wrestrict that cannot happen: the source is
        // a string literal and the destination the string's own buffer (GCC bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
        directory = ".";
#pragma GCC diagnostic pop
    } else if (directory.size() == 2 && directory[1] == ':')
        directory += '.';
    const std::optional<Identity> dir = IdentityOf(directory);
    if (!dir || !dir->directory)
        return std::nullopt;
    std::wstring upper = Utf8ToUtf16(name);
    ::CharUpperBuffW(upper.data(), DWORD(upper.size()));
    return FileIdentity{dir->volume, dir->index, Utf16ToUtf8(upper)};
}
