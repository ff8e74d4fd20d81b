// Windows: devices (CON, NUL, COM1, ...) and pipes are refused by name before anything is
// opened, so that no read can wait on them; a directory is refused as on Linux. The
// descriptor field holds a C runtime descriptor of the Win32 handle.
#include "base/RegularFile.h"

#include "base/Paths.h"
#include "base/Win32Files.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include <io.h>
#include <windows.h>

namespace {

// The handle is only borrowed: the descriptor still owns it, so callers must not close it.
HANDLE HandleOf(int fd)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

} // namespace

Result<RegularFile> RegularFile::Open(const std::string& path)
{
    if (NamesDevice(path))
        return Failure::Because(FileStep::Open, "Not a regular file");
    const std::wstring wide = Win32Path(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        // A name no file can have says why, not merely that there is no such file.
        if (error == ERROR_INVALID_NAME || error == ERROR_FILENAME_EXCED_RANGE ||
            error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND) {
            if (const std::optional<Refusal> name = CheckFileName(path))
                return Failure::Because(FileStep::Open, name->message);
        }
        return Failure::FromErrno(FileStep::Open, ErrnoFromWin32(error));
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return Failure::FromErrno(FileStep::Open, EISDIR);
    const HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return Failure::FromErrno(FileStep::Open, ErrnoFromWin32(::GetLastError()));
    LARGE_INTEGER size {};
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        return Failure::Because(FileStep::Open, "Not a regular file");
    }
    if (!::GetFileSizeEx(handle, &size)) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(handle);
        return Failure::FromErrno(FileStep::Open, ErrnoFromWin32(error));
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
    if (fd < 0) {
        ::CloseHandle(handle);
        return Failure::FromErrno(FileStep::Open, EMFILE);
    }
    return RegularFile(fd, std::uint64_t(size.QuadPart));
}

long long RegularFile::ReadSome(std::uint64_t offset, void* data, std::size_t size, int& errnum) const
{
    OVERLAPPED at {};
    // The offset travels in two halves: 0x100000002 becomes Offset 2 and OffsetHigh 1.
    at.Offset = DWORD(offset & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD(offset >> 32);
    DWORD got = 0;
    // ReadFile takes a 32-bit count, so one call reads at most 1 GiB; ReadAt and ReadAll loop for
    // the rest.
    const DWORD chunk = DWORD(std::min<std::size_t>(size, 1u << 30));
    if (!::ReadFile(HandleOf(m_fd), data, chunk, &got, &at)) {
        const DWORD error = ::GetLastError();
        // With an explicit offset, a read at the end of the file fails with this error, which
        // callers expect as a count of 0.
        if (error == ERROR_HANDLE_EOF)
            return 0;
        errnum = ErrnoFromWin32(error);
        return -1;
    }
    return got;
}

void RegularFile::CloseDescriptor(int fd)
{
    ::_close(fd);
}
