#include "base/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Result<RegularFile> RegularFile::Open(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Failure::FromErrno(FileStep::Open, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return Failure::FromErrno(FileStep::Open, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (S_ISDIR(st.st_mode))
            return Failure::FromErrno(FileStep::Open, EISDIR);
        return Failure::Because(FileStep::Open, "Not a regular file");
    }
    // Reads of a regular file never block; the flag only mattered for the open itself.
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return RegularFile(fd, std::uint64_t(st.st_size));
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_size(other.m_size)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_size = other.m_size;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Status RegularFile::ReadAt(std::uint64_t offset, void* data, std::size_t size) const
{
    auto* out = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(m_fd, out + done, size - done, off_t(offset + done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Failure::FromErrno(FileStep::Read, errno);
        }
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
    std::string bytes;
    // The size may change while the file is read: read until its end, within the limit.
    // The buffer grows only when the file turns out longer than it was, so that a file
    // of the size it had is read with one allocation of that size.
    bytes.resize(std::size_t(m_size));
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            char probe;
            const ssize_t more = ::pread(m_fd, &probe, 1, off_t(done));
            if (more == 0)
                break;
            if (more < 0) {
                if (errno == EINTR)
                    continue;
                return Failure::FromErrno(FileStep::Read, errno);
            }
            if (bytes.size() >= maxBytes)
                return Failure::FromErrno(FileStep::Read, EFBIG);
            bytes.resize(std::min(maxBytes, bytes.size() + std::max<std::size_t>(65536, bytes.size() / 2)));
            bytes[done++] = probe;
            continue;
        }
        const ssize_t got = ::pread(m_fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Failure::FromErrno(FileStep::Read, errno);
        }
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
