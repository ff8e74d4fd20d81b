#include "base/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kCreateAttempts = 100;

std::string RandomSuffix()
{
    static std::minstd_rand generator{std::random_device{}()};
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<int> pick(0, int(sizeof(kChars)) - 2);
    std::string suffix(6, 'X');
    for (char& c : suffix)
        c = kChars[pick(generator)];
    return suffix;
}

// The directory part of path including its '/', or "" for a bare name.
std::string DirectoryPrefix(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file that a plain open of path would write: the one a symbolic link names. A link
// that names nothing is replaced itself.
std::string ResolveLink(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

} // namespace

AtomicFile::AtomicFile(std::string path)
    : m_path(std::move(path))
{
}

AtomicFile::~AtomicFile()
{
    Discard();
}

bool AtomicFile::Fail(FileStep step, int errnum)
{
    if (!m_failed) {
        m_failed = true;
        m_failure = Failure::FromErrno(step, errnum);
    }
    Discard();
    return false;
}

bool AtomicFile::Open()
{
    if (m_fd >= 0 || m_failed)
        return false;
    if (m_path.empty())
        return Fail(FileStep::Open, ENOENT);
    m_target = ResolveLink(m_path);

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

    // Created with 0666 so that the umask applies as it does to any new file; a file being
    // replaced passes its own mode on below.
    int lastError = 0;
    bool shortName = false;
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        // A name at the file system's length limit leaves no room for the suffix: fall
        // back to a short name in the same directory.
        std::string temp = shortName ? DirectoryPrefix(m_target) + ".lk" + RandomSuffix()
                                     : m_target + "." + RandomSuffix();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_tempPath = std::move(temp);
            break;
        }
        if (errno == EEXIST || (errno == ENAMETOOLONG && !shortName)) {
            lastError = errno;
            shortName = shortName || errno == ENAMETOOLONG;
            continue;
        }
        return Fail(FileStep::Open, errno);
    }
    if (m_fd < 0)
        return Fail(FileStep::Open, lastError ? lastError : EEXIST);

    // The permission bits only: set-id bits do not pass to new contents.
    if (exists && S_ISREG(existing.st_mode)) {
        if (::fchmod(m_fd, existing.st_mode & 0777) != 0)
            return Fail(FileStep::Open, errno);
    }
    return true;
}

bool AtomicFile::OpenInPlace()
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
    return true;
}

bool AtomicFile::Write(const void* data, std::size_t size)
{
    if (m_fd < 0 || m_failed)
        return false;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(m_fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return Fail(FileStep::Write, errno);
        }
        if (written == 0)
            return Fail(FileStep::Write, EIO);
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

bool AtomicFile::Commit()
{
    if (m_fd < 0 || m_failed)
        return false;
    const int fd = m_fd;
    m_fd = -1;
    // close() reports delayed write errors (a full disk on a network share, say); the
    // descriptor is gone either way, so it is not retried on EINTR.
    if (::close(fd) != 0)
        return Fail(FileStep::Replace, errno);
    if (m_inPlace)
        return true;
    if (::rename(m_tempPath.c_str(), m_target.c_str()) != 0)
        return Fail(FileStep::Replace, errno);
    m_tempPath.clear();
    return true;
}

void AtomicFile::Discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.empty()) {
        ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
    }
}

Status ReplaceFileContents(const std::string& path, std::string_view bytes)
{
    AtomicFile file(path);
    if (file.Open() && file.Write(bytes) && file.Commit())
        return {};
    return file.Outcome();
}
