#include "ShippedPalettes.h"

#include <cerrno>
#include <climits>

#include <sys/stat.h>
#include <unistd.h>

std::string ShippedPaletteDirectory()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || std::size_t(length) >= sizeof buffer)
        return {};
    std::string exe(buffer, std::size_t(length));
    const std::size_t slash = exe.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    return exe.substr(0, slash + 1) + LETTERKILN_PALETTEDIR_FROM_BINDIR;
}

std::string ResolvePaletteArgument(const std::string& value, const std::string& shippedDir)
{
    if (shippedDir.empty() || value.empty() || value == "." || value == ".." ||
        value.find('/') != std::string::npos)
        return value;
    // Anything of that name here, even a dangling link or an unreadable file, is the
    // user's and is used (or reported) as given.
    struct stat st {};
    if (::lstat(value.c_str(), &st) == 0 || errno != ENOENT)
        return value;
    const std::string shipped = shippedDir + "/" + value;
    if (::stat(shipped.c_str(), &st) != 0)
        return value;
    return shipped;
}
