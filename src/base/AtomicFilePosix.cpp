// POSIX: the temporary is made with O_TMPFILE where the file system has it, else named
// from the start; every step goes through a descriptor of the target's directory.
#include "base/AtomicFile.h"

#include "base/Paths.h"
#include "base/TemporaryCleanup.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kCreateAttempts = 100;

std::atomic<bool> g_allowUnnamed{true};

// An unnamed temporary is given its name through /proc; without /proc it cannot be, and
// the named way is taken from the start.
bool UnnamedTemporariesUsable()
{
    static const bool procMounted = ::access("/proc/self/fd", X_OK) == 0;
    return procMounted && g_allowUnnamed.load();
}

// A file system that cannot flush a file or a directory (some FUSE ones) says EINVAL:
// nothing more can be done for it, and it is no failure of the write.
bool FlushFailed(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        return errno != EINVAL && errno != ENOTSUP;
    }
    return false;
}

} // namespace

void AtomicFile::AllowUnnamedTemporaries(bool allow)
{
    g_allowUnnamed = allow;
}

Status AtomicFile::Open()
{
    if (m_fd >= 0 || m_failed)
        return Misuse(FileStep::Open);
    if (m_path.empty())
        return Fail(FileStep::Open, ENOENT);
    std::optional<std::string> target = ResolveWriteTarget(m_path);
    if (!target)
        return Fail(FileStep::Open, ELOOP);
    m_target = std::move(*target);

    // What a plain open for writing refuses is refused here before anything is created:
    // a directory, and a file without write permission (which a rename would get round).
    struct stat existing {};
    const bool exists = ::stat(m_target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return Fail(FileStep::Open, EISDIR);
    if (exists && S_ISREG(existing.st_mode) && ::access(m_target.c_str(), W_OK) != 0)
        return Fail(FileStep::Open, errno);
    if (exists && !S_ISREG(existing.st_mode))
        return OpenInPlace();

    const std::size_t slash = m_target.rfind('/');
    const std::string directory =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : m_target.substr(0, slash));
    m_name = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    if (m_name.empty())
        return Fail(FileStep::Open, EISDIR);
    m_dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_dirFd < 0)
        return Fail(FileStep::Open, errno);

    // Created with 0666 so that the umask applies as it does to any new file; a file being
    // replaced passes its own mode on below.
    if (UnnamedTemporariesUsable()) {
        m_fd = ::openat(m_dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_fd >= 0)
            m_unnamed = true;
        else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return Fail(FileStep::Open, errno);
    }
    if (!m_unnamed) {
        if (Status named = OpenNamed(); !named)
            return named;
    }

    // The permission bits only: set-id bits do not pass to new contents.
    if (exists && S_ISREG(existing.st_mode)) {
        if (::fchmod(m_fd, existing.st_mode & 0777) != 0)
            return Fail(FileStep::Open, errno);
    }
    return {};
}

Status AtomicFile::OpenNamed()
{
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        std::string temp = TemporaryName(m_name, NAME_MAX);
        // Known to the signal clean-up before it exists, so that no moment passes in
        // which the file has a name that nothing would remove.
        m_cleanupSlot = TemporaryCleanup::Register(m_dirFd, temp);
        const int fd = ::openat(m_dirFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            TemporaryCleanup::Named(m_cleanupSlot);
            m_fd = fd;
            m_tempName = std::move(temp);
            return {};
        }
        const int error = errno;
        ForgetName();
        if (error != EEXIST)
            return Fail(FileStep::Open, error);
    }
    return Fail(FileStep::Open, EEXIST);
}

// Links an unnamed temporary into the directory under a temporary name, the step before
// the rename (a link cannot replace an existing file).
Status AtomicFile::NameUnnamed()
{
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        std::string temp = TemporaryName(m_name, NAME_MAX);
        m_cleanupSlot = TemporaryCleanup::Register(m_dirFd, temp);
        if (::linkat(AT_FDCWD, self.c_str(), m_dirFd, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            TemporaryCleanup::Named(m_cleanupSlot);
            m_tempName = std::move(temp);
            return {};
        }
        const int error = errno;
        ForgetName();
        if (error != EEXIST)
            return Fail(FileStep::Replace, error);
    }
    return Fail(FileStep::Replace, EEXIST);
}

Status AtomicFile::OpenInPlace()
{
    // A FIFO or a device cannot be replaced by a rename without destroying it (and
    // /dev/null with it): it is written in place, as a plain open for writing would.
    // Opening without blocking makes a FIFO that nobody reads fail instead of hang.
    const int fd = ::open(m_target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Fail(FileStep::Open, errno);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return Fail(FileStep::Open, error);
    }
    m_fd = fd;
    m_inPlace = true;
    return {};
}

int AtomicFile::WriteSome(const char* bytes, std::size_t size, std::size_t& written)
{
    for (;;) {
        const ssize_t count = ::write(m_fd, bytes, size);
        if (count >= 0) {
            written = std::size_t(count);
            return 0;
        }
        if (errno != EINTR)
            return errno;
    }
}

Status AtomicFile::FinishInPlace()
{
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        return Fail(FileStep::Replace, errno);
    return {};
}

Status AtomicFile::ReplaceTarget()
{
    // The data reaches the disk before the name does: after a power cut the target holds
    // the earlier file or the new one, never an empty or partial one.
    if (FlushFailed(m_fd))
        return Fail(FileStep::Replace, errno);
    if (m_unnamed) {
        if (Status named = NameUnnamed(); !named)
            return named;
    }
    // close() reports delayed write errors (a full disk on a network share, say); the
    // descriptor is gone either way, so it is not retried on EINTR.
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        return Fail(FileStep::Replace, errno);
    if (::renameat(m_dirFd, m_tempName.c_str(), m_dirFd, m_name.c_str()) != 0)
        return Fail(FileStep::Replace, errno);
    m_tempName.clear();
    ForgetName();
    // The rename itself is made durable. The file is in place whatever this says, so a
    // failure here is not reported as a failed write.
    (void)FlushFailed(m_dirFd);
    ::close(std::exchange(m_dirFd, -1));
    return {};
}

void AtomicFile::Discard()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_tempName.empty()) {
        ::unlinkat(m_dirFd, m_tempName.c_str(), 0);
        m_tempName.clear();
    }
    ForgetName();
    if (m_dirFd >= 0)
        ::close(std::exchange(m_dirFd, -1));
}
