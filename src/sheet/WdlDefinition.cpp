#include "sheet/WdlDefinition.h"

#include "base/AtomicFile.h"
#include "base/TextUtil.h"
#include "gdi/GdiTypes.h"
#include "gdi/ScriptCodePage.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Takes an unsigned char because the bytes of a UTF-8 name are 0x80 and up: as a signed char they
// would be negative and pass for control characters below 0x20.
bool EndsOrSplitsTheLine(unsigned char c)
{
    return c == '<' || c == '>' || c < 0x20 || c == 0x7F;
}

std::string CharacterName(unsigned char c)
{
    switch (c) {
    case '<': return "\"<\"";
    case '>': return "\">\"";
    case '\n': return "a line feed";
    case '\r': return "a carriage return";
    case '\t': return "a tab";
    default: break;
    }
    static const char kHex[] = "0123456789ABCDEF";
    // Two hex digits, high half first: 0x1B ends as "0x1B", 0x7F as "0x7F".
    std::string name = "the control character 0x";
    name += kHex[c >> 4];
    name += kHex[c & 0xF];
    return name;
}

// The page the definition file of these settings is written in.
gdi::ScriptCodePage DefinitionCodePage(const FontSheetSettings& settings)
{
    return gdi::ScriptCodePage::ForSheet(settings.m_pLogFont ? settings.m_pLogFont->lfCharSet
                                                             : std::uint8_t(gdi::DEFAULT_CHARSET));
}

std::string UnfitText(const gdi::ScriptCodePage::Unfit& unfit, const gdi::ScriptCodePage& page)
{
    return unfit.description + ", which " + page.Name() + " cannot hold";
}

} // namespace

std::string BuildWdlFontName(std::string_view faceName, bool bold, bool italic,
                             std::string_view sizeText)
{
    // Bold comes before italic: "Arial", both styles and size "12" make "Arial_Bold_Italic_12",
    // which then goes through CleanName.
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

std::optional<Refusal> CheckWdlBitmapName(std::string_view outputFile)
{
    // The same part of the path that FormatWdlLine puts between the angle brackets, so a directory
    // holding such a character does not matter.
    const std::string_view name = FileNamePart(outputFile);
    for (const char c : name) {
        if (EndsOrSplitsTheLine(static_cast<unsigned char>(c))) {
            // The name itself is not repeated: its control characters would act on the
            // terminal or the message box that shows it.
            return Refusal("The output file name cannot stand in the WDL definition:\nit holds " +
                           CharacterName(static_cast<unsigned char>(c)) +
                           ".\nChoose another output file name.");
        }
    }
    return std::nullopt;
}

std::optional<Refusal> CheckWdlFileEncoding(const FontSheetSettings& settings)
{
    const gdi::ScriptCodePage page = DefinitionCodePage(settings);
    const auto encoded = page.Encode(FileNamePart(settings.m_strOutputFile));
    if (const auto* unfit = std::get_if<gdi::ScriptCodePage::Unfit>(&encoded)) {
        return Refusal("The output file name cannot stand in the WDL definition:\nit holds " +
                       UnfitText(*unfit, page) + ".\nChoose another output file name.");
    }
    return std::nullopt;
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
    if (Status opened = file.Open(); !opened)
        return opened;
    settings.m_strWdlLine = BuildWdlLine(settings, sizeText, cellWidth, cellHeight);
    if (refreshFields)
        refreshFields();
    // The engine reads the file as bytes of its code page; the line shown stays UTF-8.
    const gdi::ScriptCodePage page = DefinitionCodePage(settings);
    auto encoded = page.Encode(BuildWdlFileText(settings.m_strWdlLine));
    if (const auto* unfit = std::get_if<gdi::ScriptCodePage::Unfit>(&encoded))
        return Failure::Because(FileStep::Write, "the line holds " + UnfitText(*unfit, page));
    if (Status written = file.Write(std::get<std::string>(encoded)); !written)
        return written;
    return file.Commit();
}
