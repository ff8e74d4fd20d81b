// Windows: devices (CON, NUL, COM1, ...) and pipes are refused by name before anything is
// opened, so that no read can wait on them; a directory is refused as on Linux. The
// descriptor field holds a C runtime descriptor of the Win32 handle.
#include "base/RegularFile.h"

#include "base/Utf16.h"
#include "base/Win32Files.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <io.h>
#include <windows.h>

namespace {

HANDLE HandleOf(int fd)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// Reads up to size bytes at offset: the count read (0 at the end), or -1 with the error.
long long ReadSome(int fd, std::uint64_t offset, void* data, std::size_t size, DWORD& error)
{
    OVERLAPPED at {};
    at.Offset = DWORD(offset & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD(offset >> 32);
    DWORD got = 0;
    const DWORD chunk = DWORD(std::min<std::size_t>(size, 1u << 30));
    if (!::ReadFile(HandleOf(fd), data, chunk, &got, &at)) {
        error = ::GetLastError();
        return error == ERROR_HANDLE_EOF ? 0 : -1;
    }
    return got;
}

} // namespace

Result<RegularFile> RegularFile::Open(const std::string& path)
{
    if (NamesDevice(path))
        return Failure::Because(FileStep::Open, "Not a regular file");
    const std::wstring wide = Utf8ToUtf16(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return Failure::FromErrno(FileStep::Open, ErrnoFromWin32(::GetLastError()));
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

RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_size(other.m_size)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::_close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_size = other.m_size;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::_close(m_fd);
}

Status RegularFile::ReadAt(std::uint64_t offset, void* data, std::size_t size) const
{
    auto* out = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        DWORD error = 0;
        const long long got = ReadSome(m_fd, offset + done, out + done, size - done, error);
        if (got < 0)
            return Failure::FromErrno(FileStep::Read, ErrnoFromWin32(error));
        if (got == 0)
            return Failure::Because(FileStep::Read, "The file ends too soon");
        done += std::size_t(got);
    }
    return {};
}

Result<std::string> RegularFile::ReadAll(std::size_t maxBytes) const
{
    if (m_size > maxBytes)
        return Failure::FromErrno(FileStep::Read, EFBIG);
    // The size may change while the file is read: read until its end, within the limit.
    std::string bytes(std::size_t(m_size), '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() >= maxBytes) {
                char probe;
                DWORD error = 0;
                const long long more = ReadSome(m_fd, done, &probe, 1, error);
                if (more < 0)
                    return Failure::FromErrno(FileStep::Read, ErrnoFromWin32(error));
                if (more == 0)
                    break;
                return Failure::FromErrno(FileStep::Read, EFBIG);
            }
            bytes.resize(std::min(maxBytes, bytes.size() + std::max<std::size_t>(65536, bytes.size() / 2)));
        }
        DWORD error = 0;
        const long long got = ReadSome(m_fd, done, bytes.data() + done, bytes.size() - done, error);
        if (got < 0)
            return Failure::FromErrno(FileStep::Read, ErrnoFromWin32(error));
        if (got == 0)
            break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return bytes;
}

Result<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes)
{
    Result<RegularFile> file = RegularFile::Open(path);
    if (!file)
        return file.Error();
    return file->ReadAll(maxBytes);
}
