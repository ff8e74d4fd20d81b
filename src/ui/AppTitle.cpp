#include "ui/AppTitle.h"

#include <filesystem>
#include <system_error>

namespace ui {
namespace {

namespace fs = std::filesystem;

// Paths are UTF-8 inside the program whatever the system's own encoding.
fs::path PathOf(const std::string& utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool IsFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

std::string AppTitleFromPath(std::string_view path)
{
    const std::size_t slash = path.find_last_of(kPathSeparators);
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

const std::string& AfxGetAppTitle()
{
    static const std::string title = AppTitleFromPath(ExecutablePath());
    return title;
}

std::string FindUserGuide()
{
    return FindUserGuideFor(ExecutablePath());
}

std::string FindUserGuideFor(const std::string& executablePath)
{
    std::error_code error;
    const fs::path dir = fs::absolute(PathOf(executablePath), error).parent_path();
    // An installed program's own guide comes first, so that the guide of a build tree
    // never stands in for it.
    if (const fs::path guide = dir / PathOf(LETTERKILN_GUIDE_FROM_BINDIR); IsFile(guide))
        return Utf8Of(guide.lexically_normal());
    // A program of a build tree opens the guide that build wrote.
    if (const fs::path guide = PathOf(LETTERKILN_BUILD_GUIDE); IsFile(guide))
        return Utf8Of(guide.lexically_normal());
    return {};
}

} // namespace ui
