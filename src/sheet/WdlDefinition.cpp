#include "sheet/WdlDefinition.h"

#include "base/AtomicFile.h"
#include "base/TextUtil.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

} // namespace

std::string BuildWdlFontName(std::string_view faceName, bool bold, bool italic,
                             std::string_view sizeText)
{
    std::string name(faceName);
    if (bold)
        name += "_Bold";
    if (italic)
        name += "_Italic";
    name += "_";
    name += sizeText;
    return CleanName(name);
}

std::string FormatWdlLine(std::string_view fontName, std::string_view outputFile,
                          std::int64_t cellWidth, std::int64_t cellHeight)
{
    std::string line = "FONT ";
    line += fontName;
    line += ", <";
    line += FileNamePart(outputFile);
    line += ">, ";
    line += std::to_string(cellWidth);
    line += ", ";
    line += std::to_string(cellHeight);
    line += ";";
    return line;
}

std::string BuildWdlLine(const FontSheetSettings& settings, std::string_view sizeText,
                         std::int64_t cellWidth, std::int64_t cellHeight)
{
    const std::string fontName = BuildWdlFontName(settings.m_strFaceName, settings.m_bBold != 0,
                                                  settings.m_bItalic != 0, sizeText);
    return FormatWdlLine(fontName, settings.m_strOutputFile, cellWidth, cellHeight);
}

std::string BuildWdlFileText(std::string_view wdlLine)
{
    std::string text(kWdlComment);
    text += kLineEnd;
    text += wdlLine;
    text += kLineEnd;
    return text;
}

std::string WdlWriteFailureMessage(std::string_view wdlFile)
{
    return "Could not write WDL to file:\n" + std::string(wdlFile);
}

Status WriteWdlDefinition(FontSheetSettings& settings, std::string_view sizeText,
                          std::int64_t cellWidth, std::int64_t cellHeight,
                          const std::function<void()>& refreshFields)
{
    AtomicFile file(settings.m_strWdlFile);
    if (!file.Open())
        return file.Outcome();
    settings.m_strWdlLine = BuildWdlLine(settings, sizeText, cellWidth, cellHeight);
    if (refreshFields)
        refreshFields();
    if (!file.Write(BuildWdlFileText(settings.m_strWdlLine)) || !file.Commit())
        return file.Outcome();
    return {};
}
