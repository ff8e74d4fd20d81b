/*
 * Loads a palette file into the settings record and picks the message for a failure.
 * LoadChosenPalette builds on LoadPalette and then adjusts the rest of the record to the outcome
 * it returned, without reporting again.
 */
#include "sheet/PaletteLoader.h"

#include "base/TextUtil.h"
#include "palette/PaletteReader.h"

std::string PaletteFailureMessage(std::string_view path, const Failure& failure)
{
    if (failure.step == FileStep::Open)
        return "Could not open the palette file.";
    // A file too short to hold a palette: a PCX image keeps it at its end.
    if (failure.errorNumber == 0 && IsPcxPath(path))
        return "Could not find palette in palette file.";
    return "Could not read from the palette file.";
}

Status LoadPalette(FontSheetSettings& settings, MessageReporter& reporter, PathRule paths)
{
    if (paths == PathRule::Trim)
        TrimWhiteSpace(settings.m_strPaletteFile);
    if (settings.m_strPaletteFile.empty())
        return Failure::Because(FileStep::Open, "No palette file is chosen");
    // The file is read into a local result first, so m_palette is assigned only once the whole
    // read has succeeded.
    Result<Palette> palette = ReadPaletteFile(settings.m_strPaletteFile);
    if (!palette) {
        reporter.ShowMessage(PaletteFailureMessage(settings.m_strPaletteFile, palette.Error()));
        return palette.Error();
    }
    settings.m_palette = *palette;
    return {};
}

Status LoadChosenPalette(FontSheetSettings& settings, MessageReporter& reporter, PathRule paths)
{
    // LoadPalette must finish before the path is emptied, because its failure message depends on
    // that path.
    Status loaded = LoadPalette(settings, reporter, paths);
    if (loaded)
        settings.ResetColorIndexes();
    else
        settings.m_strPaletteFile.clear();
    return loaded;
}
