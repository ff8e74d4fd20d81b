/*
 * Answers path questions on Linux by splitting strings at '/' and by asking the file system.
 * Lookups that use lstat see a link itself, those that use stat see what it leads to. Finding a
 * write target starts with lstat, leaves links that lead somewhere to realpath, and walks a
 * dangling chain by hand. No result is kept between calls, so an answer can be out of date once
 * another process changes the files.
 */
#include "base/Paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

const char kDirectorySeparator = '/';
const std::string_view kCurrentDirectoryPrefix = "./";

bool IsDirectorySeparator(char c)
{
    return c == '/';
}

std::size_t FileNameStart(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    // "dir/a.txt" gives 4; "dir/" also gives 4, its length, so the name is empty.
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::size_t RootLength(std::string_view path)
{
    return !path.empty() && path[0] == '/' ? 1 : 0;
}

std::string CurrentDirectory()
{
    std::vector<char> buffer(256);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()))
            return std::string(buffer.data());
        // Only ERANGE means the buffer was too small. It doubles from 256 bytes, and the last try
        // is made with 2 MiB.
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return ".";
        buffer.resize(buffer.size() * 2);
    }
}

std::string ExecutableDirectory()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink cuts a long target without an error and adds no final zero, so a full buffer may
    // hold only part of the path.
    if (length <= 0 || std::size_t(length) >= sizeof buffer)
        return {};
    const std::string exe(buffer, std::size_t(length));
    const std::size_t start = FileNameStart(exe);
    return start == 0 ? std::string() : exe.substr(0, start);
}

bool NameExists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

PathKind KindOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return PathKind::Missing;
    return S_ISDIR(st.st_mode) ? PathKind::Directory : PathKind::Other;
}

Status MakeDirectory(const std::string& path)
{
    // mkdir also reports EEXIST for a plain file, hence the second look.
    if (::mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && KindOf(path) == PathKind::Directory))
        return {};
    return Failure::FromErrno(FileStep::Open, errno);
}

namespace {

// The number of links the system follows in one path before it gives up (ELOOP).
constexpr int kMaxLinkSteps = 40;

// The directory part of path, with its final '/'; empty for a bare name.
std::string DirectoryPrefix(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

std::optional<std::string> ResolveWriteTarget(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    // realpath fails when the final target is missing; the buffer it allocates must be freed here.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        std::string resolved(real);
        std::free(real);
        return resolved;
    }
    // A dangling link: followed one step at a time, each relative target taken from the
    // directory of the link that holds it, as the system follows it.
    std::string current = path;
    for (int step = 0; step < kMaxLinkSteps; ++step) {
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string target(std::size_t(PATH_MAX), '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0)
            return current;
        target.resize(std::size_t(length));
        // If "d/a" links to "b", the next step looks at "d/b"; a target of "/x" replaces the whole
        // path.
        current = target.starts_with('/') ? target : DirectoryPrefix(current) + target;
    }
    // A link that names itself ends up here.
    return std::nullopt;
}

std::optional<Refusal> CheckFileName(const std::string&)
{
    return std::nullopt;
}

std::optional<Refusal> CheckFolderNames(const std::string&)
{
    return std::nullopt;
}
