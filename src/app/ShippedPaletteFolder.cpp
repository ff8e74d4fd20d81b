/*
 * Looks for the palette folder first relative to the executable, then in the source tree, and
 * returns an empty string when neither is a directory.
 */
#include "app/ShippedPaletteFolder.h"

#include "base/Paths.h"

#include <filesystem>
#include <system_error>

namespace {

bool IsFolder(const std::string& utf8)
{
    // With an error code, a missing or unreadable path yields false instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(std::u8string(utf8.begin(), utf8.end()), error);
}

} // namespace

std::string ShippedPaletteFolder()
{
    return ShippedPaletteFolderFor(ExecutableDirectory());
}

std::string ShippedPaletteFolderFor(const std::string& executableDirectory)
{
    if (!executableDirectory.empty()) {
        const std::string installed = executableDirectory + LETTERKILN_PALETTEDIR_FROM_BINDIR;
        if (IsFolder(installed))
            return installed;
    }
    if (IsFolder(LETTERKILN_SOURCE_PALETTEDIR))
        return LETTERKILN_SOURCE_PALETTEDIR;
    return {};
}
