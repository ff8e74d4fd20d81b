#include "ShippedPalettes.h"

#include "base/Paths.h"

std::string ShippedPaletteDirectory()
{
    const std::string directory = ExecutableDirectory();
    if (directory.empty())
        return {};
    return directory + LETTERKILN_PALETTEDIR_FROM_BINDIR;
}

std::string ResolvePaletteArgument(const std::string& value, const std::string& shippedDir)
{
    if (shippedDir.empty() || value.empty() || value == "." || value == ".." ||
        FileNameStart(value) != 0)
        return value;
    // Anything of that name here, even a dangling link or an unreadable file, is the
    // user's and is used (or reported) as given.
    if (NameExists(value))
        return value;
    const std::string shipped = shippedDir + kDirectorySeparator + value;
    if (!NameExists(shipped))
        return value;
    return shipped;
}
