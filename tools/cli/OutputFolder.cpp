#include "OutputFolder.h"

#include <cerrno>
#include <vector>

#include <sys/stat.h>

namespace {

// dir and each directory above it that the path names, outermost first: "a/b/c" gives
// "a", "a/b", "a/b/c". Blanks are part of a name, as everywhere else.
std::vector<std::string> Parts(const std::string& dir)
{
    std::vector<std::string> parts;
    for (std::size_t slash = dir.find('/'); slash != std::string::npos; slash = dir.find('/', slash + 1)) {
        if (slash > 0 && dir[slash - 1] != '/')
            parts.push_back(dir.substr(0, slash));
    }
    if (!dir.empty() && dir.back() != '/')
        parts.push_back(dir);
    return parts;
}

bool IsDirectory(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::optional<Refusal> CheckOutputFolder(const std::string& dir)
{
    for (const std::string& part : Parts(dir)) {
        struct stat st {};
        if (::stat(part.c_str(), &st) != 0)
            return std::nullopt;  // the rest is made, or fails to be made
        if (!S_ISDIR(st.st_mode)) {
            return Refusal(part == dir ? dir + " is not a directory"
                                       : dir + " cannot be made: " + part + " is not a directory");
        }
    }
    return std::nullopt;
}

Status MakeOutputFolder(const std::string& dir)
{
    for (const std::string& part : Parts(dir)) {
        if (::mkdir(part.c_str(), 0777) == 0 || (errno == EEXIST && IsDirectory(part)))
            continue;
        Failure failure = Failure::FromErrno(FileStep::Open, errno);
        failure.reason = part + ": " + failure.reason;
        return failure;
    }
    return {};
}
