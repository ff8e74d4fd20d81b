#include "CliRunner.h"

#include "base/MessageReporter.h"

#include "settings/SettingsFile.h"
#include "sheet/DefaultFileNames.h"
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/PaletteLoader.h"
#include "sheet/SheetGenerator.h"
#include "sheet/WdlDefinition.h"

#include <cstring>
#include <ostream>
#include <strings.h>

namespace {

class StreamReporter final : public MessageReporter {
public:
    explicit StreamReporter(std::ostream& stream) : m_stream(stream) {}
    void ShowMessage(const std::string& text) override { m_stream << text << '\n'; }

private:
    std::ostream& m_stream;
};

std::string SizeFieldText(const FontSheetSettings& settings)
{
    return std::to_string(settings.m_nPointSize);
}

void ChooseFont(const CliOptions& options, FontSheetSettings& settings, std::ostream& err)
{
    const std::string face = options.face ? *options.face : settings.m_strFaceName;
    const std::int32_t points = options.points ? *options.points : CurrentPointSize(settings);
    gdi::LOGFONT description = ChosenFontDescription(face, points, options.bold, options.italic);

    // A font chooser only hands back faces that exist; a face that does not is taken
    // as the one it resolves to, and the user is told.
    const std::string family = ResolvedFamily(description);
    if (strcasecmp(family.c_str(), description.lfFaceName) != 0) {
        err << "letterkiln-cli: no font named \"" << face << "\"; using \"" << family << "\".\n";
        description = ChosenFontDescription(family, points, options.bold, options.italic);
    }
    TakeChosenFont(settings, description, points);
    UpdateFontMetrics(settings, CellWidthRule::Widest);
    UpdateDefaultFileNames(settings, SizeFieldText(settings), CurrentWorkingDirectory());
}

} // namespace

int RunCli(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    StreamReporter reporter(err);
    FontSheetSettings settings;

    // Start as the program does.
    const std::string settingsFile =
        options.settingsFile ? *options.settingsFile : std::string(kSettingsFileName);
    const StartUpResult startUp = LoadSettingsAtStartUp(settingsFile, settings, reporter);
    // With --font and no font in the file, the dialog's own font would be replaced at
    // once: finding it would be start-up time for nothing.
    if (settings.m_pLogFont || !options.face)
        TakeStartUpFont(settings);
    // A font option measures the font it chooses; measuring the first one too would
    // change nothing that is kept.
    if (!options.ChoosesFont())
        UpdateFontMetrics(settings, startUp.fontWidth == -1 ? CellWidthRule::Widest : CellWidthRule::Keep);
    UpdateDefaultFileNames(settings, SizeFieldText(settings), CurrentWorkingDirectory());

    // Then the options, in the order a user would take the dialog's steps.
    if (options.ChoosesFont())
        ChooseFont(options, settings, err);
    if (options.paletteFile) {
        settings.m_strPaletteFile = *options.paletteFile;
        // A failure has been reported; generation then says that no palette is chosen.
        (void)LoadChosenPalette(settings, reporter);
    }
    if (options.colors) {
        settings.m_nBackIndex = (*options.colors)[0];
        settings.m_nForeIndex = (*options.colors)[1];
        settings.m_nOutlineIndex = (*options.colors)[2];
        settings.m_nShadowIndex = (*options.colors)[3];
    }
    if (options.shadowSize) {
        settings.m_bUseShadow = 1;
        settings.m_nShadowSize = *options.shadowSize;
    }
    if (options.outlineSize) {
        settings.m_bUseOutline = 1;
        settings.m_nOutlineSize = *options.outlineSize;
    }
    if (options.noShadow)
        settings.m_bUseShadow = 0;
    if (options.noOutline)
        settings.m_bUseOutline = 0;
    if (options.charWidth)
        settings.m_nCharWidth = *options.charWidth;
    if (options.format)
        settings.m_nFormat = *options.format;
    if (options.outputFile)
        settings.m_strOutputFile = *options.outputFile;
    if (options.wdlFile) {
        settings.m_strWdlFile = *options.wdlFile;
        settings.m_bGenerateWdl = 1;
    }
    if (options.noWdl)
        settings.m_bGenerateWdl = 0;

    SheetGenerationHooks hooks;
    hooks.sizeFieldText = [&settings] { return SizeFieldText(settings); };
    const GenerationResult result = GenerateSheet(settings, reporter, hooks);
    if (!result.Succeeded())
        return kExitGenerationFailed;

    if (settings.m_bGenerateWdl)
        out << settings.m_strWdlLine << '\n';
    else
        out << BuildWdlLine(settings, SizeFieldText(settings), result.layout.cellWidth,
                            result.layout.cellHeight)
            << '\n';
    return kExitGenerated;
}

int CliMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const CliParseResult parsed = ParseCliOptions(args);
    if (!parsed.options) {
        err << "letterkiln-cli: " << parsed.error << "\nTry 'letterkiln-cli --help'.\n";
        return kExitUnusableOptions;
    }
    if (parsed.options->help) {
        out << CliUsage();
        return kExitGenerated;
    }
    return RunCli(*parsed.options, out, err);
}
