// POSIX: a file is its device and inode, as stat gives them.
#include "base/FileIdentity.h"

#include "base/Paths.h"

#include <sys/stat.h>

std::optional<FileIdentity> FileIdentity::OfWriteTarget(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    // A link is the file it names, as a write through it makes or replaces that file.
    const std::optional<std::string> target = ResolveWriteTarget(path);
    if (!target)
        return std::nullopt;
    struct stat st {};
    if (::stat(target->c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return std::nullopt;
        return FileIdentity{st.st_dev, st.st_ino, {}};
    }
    // Not there: the directory entry it would become.
    const std::size_t slash = target->rfind('/');
    std::string directory = slash == std::string::npos ? "." : target->substr(0, slash + 1);
    std::string name = slash == std::string::npos ? *target : target->substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    if (::stat(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, std::move(name)};
}
