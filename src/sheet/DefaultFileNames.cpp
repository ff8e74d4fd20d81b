#include "sheet/DefaultFileNames.h"

#include "base/Paths.h"
#include "base/TextUtil.h"

#include <climits>

namespace {

// How many bytes of the face name go in front of the size text.
struct BaseNameRule {
    std::int32_t below;
    std::size_t faceBytes;
};
constexpr BaseNameRule kBaseNameRules[] = {{10, 7}, {100, 6}, {1000, 5}, {10000, 4}};

// The longest name a default file can have: the whole face name (from 10000 points on)
// and the extension.
constexpr std::size_t kLongestFileName = gdi::LF_FACESIZE - 1 + 4;

} // namespace

std::string DefaultBaseName(std::string_view faceName, std::int32_t pointSize,
                            std::string_view sizeText)
{
    for (const BaseNameRule& rule : kBaseNameRules) {
        if (pointSize < rule.below) {
            std::string base(faceName.substr(0, rule.faceBytes));
            base += sizeText;
            return CleanName(base);
        }
    }
    return CleanName(faceName);
}

std::string DirectoryOf(std::string_view path, std::string_view workingDir)
{
    const std::size_t start = FileNameStart(path);
    if (start != 0)
        return std::string(path.substr(0, start));
    std::string dir(workingDir);
    dir += kDirectorySeparator;
    return dir;
}

DefaultFileNames DeriveDefaultFileNames(std::string_view faceName, std::int32_t pointSize,
                                        std::string_view sizeText,
                                        std::string_view outputFile, std::string_view wdlFile,
                                        std::string_view workingDir)
{
    const std::string base = DefaultBaseName(faceName, pointSize, sizeText);
    return {DirectoryOf(outputFile, workingDir) + base + ".bmp",
            DirectoryOf(wdlFile, workingDir) + base + ".txt"};
}

void UpdateDefaultFileNames(FontSheetSettings& settings, std::string_view sizeText,
                            std::string_view workingDir)
{
    DefaultFileNames names =
        DeriveDefaultFileNames(settings.m_strFaceName, settings.m_nPointSize, sizeText,
                               settings.m_strOutputFile, settings.m_strWdlFile, workingDir);
    settings.m_strOutputFile = std::move(names.outputFile);
    settings.m_strWdlFile = std::move(names.wdlFile);
}

std::string CurrentWorkingDirectory()
{
    const std::string path = CurrentDirectory();
    // A path the system would refuse to open once a file name is added ("File name too
    // long") is of no use: "." names the same directory in any length.
    if (path.size() + 1 + kLongestFileName >= std::size_t(PATH_MAX))
        return ".";
    return path;
}
