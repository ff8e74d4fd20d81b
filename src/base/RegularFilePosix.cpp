// POSIX: opened without blocking, then checked with fstat; reads with pread.
#include "base/RegularFile.h"

#include <cerrno>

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

long long RegularFile::ReadSome(std::uint64_t offset, void* data, std::size_t size, int& errnum) const
{
    for (;;) {
        const ssize_t got = ::pread(m_fd, data, size, off_t(offset));
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            errnum = errno;
            return -1;
        }
    }
}

void RegularFile::CloseDescriptor(int fd)
{
    ::close(fd);
}
