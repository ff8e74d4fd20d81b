/*
 * Turns a settings file into a record ready for use, in a fixed order: settings, format, palette,
 * font, measures, default names. Later stages read what earlier ones left in the shared record,
 * and the optional callbacks run between them. A failure of the file or the palette goes into the
 * result, and start-up carries on.
 */
#include "settings/StartUp.h"

#include "settings/SettingsFile.h"
#include "sheet/DefaultFileNames.h"
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "sheet/PaletteLoader.h"

StartUpResult StartFromSettingsFile(const std::string& path, FontSheetSettings& settings,
                                    MessageReporter& reporter, const StartUpSteps& steps)
{
    const SettingsReadResult read = LoadSettingsFile(path, settings);
    if (steps.setFormat)
        steps.setFormat(read.format);
    else
        settings.m_nFormat = read.format;
    StartUpResult result;
    result.fontWidth = read.fontWidth;
    result.settingsFailure = read.failure;
    const Status palette = LoadPalette(settings, reporter);
    result.paletteLoaded = palette.Ok();
    if (!palette && !settings.m_strPaletteFile.empty()) {
        result.paletteFailure = palette.Error();
        result.failedPaletteFile = settings.m_strPaletteFile;
    }
    if (!result.paletteLoaded) {
        settings.m_strPaletteFile.clear();
        settings.ResetColorIndexes();
    }
    if (steps.settingsLoaded)
        steps.settingsLoaded(result);

    if (!settings.m_pLogFont && !steps.dialogFontWhenNone)
        return result;
    TakeStartUpFont(settings);
    // A FONTWIDTH of -1 written in the file counts as missing too; a value of -5, already stored
    // as 0, selects Keep.
    if (steps.measureFont)
        UpdateFontMetrics(settings, result.fontWidth == -1 ? CellWidthRule::Widest : CellWidthRule::Keep);
    if (steps.fontTaken)
        steps.fontTaken();
    const std::string size = steps.sizeText ? steps.sizeText() : std::to_string(settings.m_nPointSize);
    UpdateDefaultFileNames(settings, size, CurrentWorkingDirectory());
    return result;
}
