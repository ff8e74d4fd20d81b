#include "CliRunner.h"

#include "ClippedNote.h"
#include "OutputFolder.h"
#include "SheetWorkers.h"
#include "ShippedPalettes.h"

#include "base/FileIdentity.h"
#include "base/MessageReporter.h"
#include "base/Paths.h"
#include "base/RelativePath.h"
#include "base/TextUtil.h"
#include "gdi/FaceCache.h"
#include "gdi/FontMatcher.h"

#include "settings/SettingsFile.h"
#include "settings/StartUp.h"
#include "sheet/BmFontDescriptor.h"
#include "sheet/BmFontWriter.h"
#include "sheet/ClippedCharacters.h"
#include "sheet/DefaultFileNames.h"
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/PaletteLoader.h"
#include "sheet/PngSheetWriter.h"
#include "sheet/SheetGenerator.h"
#include "sheet/WdlDefinition.h"

#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string_view>
#include <thread>

namespace {

class StreamReporter final : public MessageReporter {
public:
    explicit StreamReporter(std::ostream& stream) : m_stream(stream) {}
    void ShowMessage(const std::string& text) override
    {
        m_stream << Printable(text, true) << '\n';
    }

private:
    std::ostream& m_stream;
};

std::string SizeFieldText(const FontSheetSettings& settings)
{
    return std::to_string(settings.m_nPointSize);
}

// The line after a message that says which file failed and what the system said.
void PrintReason(std::ostream& err, const std::string& path, const Failure& failure)
{
    err << "letterkiln-cli: " << Printable(path) << ": " << failure.reason << '\n';
}

// A face that no font has is drawn with the one fontconfig finds; the user is told.
// Returns the family found.
std::string NoteMissingFace(const gdi::LOGFONT& description, std::string_view face,
                            std::ostream& err)
{
    const std::string family = ResolvedFamily(description);
    if (!gdi::FontMatcher::FaceNamesFamily(gdi::FontMatcher::FaceName(description), family))
        err << "letterkiln-cli: no font named \"" << Printable(face) << "\"; using \""
            << Printable(family) << "\".\n";
    return family;
}

// The definition file beside the bitmap: the bitmap's path with its extension (if its
// file name has one) replaced by ".txt".
std::string DefinitionBeside(const std::string& outputFile)
{
    const std::size_t nameStart = FileNameStart(outputFile);
    const std::size_t dot = outputFile.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot > nameStart;
    return (hasExtension ? outputFile.substr(0, dot) : outputFile) + ".txt";
}

// Two of the colours the sheet uses that the palette holds as one colour: their pixels
// map to whichever comes first, so the other never shows.
void NoteSameColours(const FontSheetSettings& s, std::ostream& err)
{
    struct Colour {
        const char* name;
        std::int32_t index;
        bool used;
    };
    const Colour colours[] = {
        {"background", s.m_nBackIndex, true},
        {"characters", s.m_nForeIndex, true},
        {"outline", s.m_nOutlineIndex, s.m_bUseOutline != 0},
        {"shadow", s.m_nShadowIndex, s.m_bUseShadow != 0},
    };
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        for (std::size_t j = i + 1; j < std::size(colours); ++j) {
            const Colour& a = colours[i];
            const Colour& b = colours[j];
            if (!a.used || !b.used || s.PaletteColor(a.index) != s.PaletteColor(b.index))
                continue;
            err << "letterkiln-cli: note: the " << a.name << " colour (" << a.index << ") and the "
                << b.name << " colour (" << b.index
                << ") are the same colour in the palette; their pixels cannot be told apart in"
                   " the sheet.\n";
        }
    }
}

// One font of the run: a face (none: the one the settings hold) at a size (none: the
// current one).
struct FontRequest {
    std::optional<std::string> face;
    std::optional<std::int32_t> points;
};

// Each face at each size, face by face; one request that keeps the font without a font
// option.
std::vector<FontRequest> FontRequests(const CliOptions& options)
{
    std::vector<FontRequest> requests;
    const std::size_t faces = std::max<std::size_t>(1, options.faces.size());
    const std::size_t sizes = std::max<std::size_t>(1, options.points.size());
    for (std::size_t f = 0; f < faces; ++f) {
        for (std::size_t p = 0; p < sizes; ++p) {
            FontRequest request;
            if (f < options.faces.size())
                request.face = options.faces[f];
            if (p < options.points.size())
                request.points = options.points[p];
            requests.push_back(request);
        }
    }
    return requests;
}

void ChooseFont(const CliOptions& options, const FontRequest& request,
                FontSheetSettings& settings, std::ostream& err)
{
    const std::string face = request.face ? *request.face : settings.m_strFaceName;
    const std::int32_t points = request.points ? *request.points : CurrentPointSize(settings);
    gdi::LOGFONT description = ChosenFontDescription(face, points, options.bold, options.italic);

    // A font chooser only hands back faces that exist; a face that does not is taken
    // as the one it resolves to, and the user is told.
    const std::string family = NoteMissingFace(description, face, err);
    if (!gdi::FontMatcher::FaceNamesFamily(gdi::FontMatcher::FaceName(description), family))
        description = ChosenFontDescription(family, points, options.bold, options.italic);
    TakeChosenFont(settings, description, points);
    UpdateFontMetrics(settings, CellWidthRule::Widest);
    UpdateDefaultFileNames(settings, SizeFieldText(settings), CurrentWorkingDirectory());
}

// The default file names of the font, in dir. A directory part that ends where its name
// would begin needs no separator: "C:" is drive C's current folder, and "C:name" a name
// in it.
void PlaceInDirectory(const std::string& dir, FontSheetSettings& settings)
{
    const std::string prefix = FileNameStart(dir) == dir.size() ? dir : dir + kDirectorySeparator;
    settings.m_strOutputFile = prefix;
    settings.m_strWdlFile = prefix;
    UpdateDefaultFileNames(settings, SizeFieldText(settings), CurrentWorkingDirectory());
}

// The font of a sheet, for the lines that name a failure: "DejaVu Sans bold at 12 points",
// with the face as it was asked for.
std::string FontLabel(const FontRequest& request, const FontSheetSettings& settings)
{
    std::string label = request.face ? *request.face : settings.m_strFaceName;
    if (settings.m_bBold)
        label += " bold";
    if (settings.m_bItalic)
        label += " italic";
    return label + " at " + std::to_string(settings.m_nPointSize) + " points";
}

void LoadPaletteOption(const CliOptions& options, FontSheetSettings& settings,
                       MessageReporter& reporter, std::ostream& err)
{
    if (options.paletteFile) {
        // The name looked for is the name loaded, as it was typed.
        const std::string path = ResolvePaletteArgument(*options.paletteFile, ShippedPaletteDirectory());
        settings.m_strPaletteFile = path;
        // A failure has been reported; generation then says that no palette is chosen.
        const Status loaded = LoadChosenPalette(settings, reporter, PathRule::AsGiven);
        if (!loaded)
            PrintReason(err, path, loaded.Error());
    }
    if (options.colors) {
        settings.m_nBackIndex = (*options.colors)[0];
        settings.m_nForeIndex = (*options.colors)[1];
        settings.m_nOutlineIndex = (*options.colors)[2];
        settings.m_nShadowIndex = (*options.colors)[3];
    }
}

// The options after the font, the palette and the colours.
void ApplyTheRest(const CliOptions& options, FontSheetSettings& settings)
{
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
    if (options.outputFile) {
        settings.m_strOutputFile = *options.outputFile;
        if (!options.wdlFile)
            settings.m_strWdlFile = DefinitionBeside(*options.outputFile);
    }
    if (options.wdlFile) {
        settings.m_strWdlFile = *options.wdlFile;
        settings.m_bGenerateWdl = 1;
    }
    if (options.noWdl)
        settings.m_bGenerateWdl = 0;
    // The default name of a PNG sheet.
    if (options.png && !options.outputFile && HasExtension(settings.m_strOutputFile, ".bmp"))
        settings.m_strOutputFile.replace(settings.m_strOutputFile.size() - 4, 4, ".png");
}

enum class SheetOutcome {
    Written,             // the sheet and, when asked for, its definition
    WrittenClipped,      // the same, with characters beyond their cells
    FailedAfterWriting,  // failed, but a file of the sheet may have been written
    Failed,              // failed with nothing written
};

bool IsFailure(SheetOutcome outcome)
{
    return outcome == SheetOutcome::FailedAfterWriting || outcome == SheetOutcome::Failed;
}

// The files a sheet of these settings writes: the bitmap and, when asked for, the
// definition file.
std::vector<std::string> SheetFiles(const FontSheetSettings& settings)
{
    std::vector<std::string> paths = {settings.m_strOutputFile};
    if (settings.m_bGenerateWdl)
        paths.push_back(settings.m_strWdlFile);
    return paths;
}

// The descriptor's name for the sheet: its path from the descriptor's folder. Why it
// cannot be named there is reported through reporter.
std::optional<std::string> PageName(const CliOptions& options, const FontSheetSettings& settings,
                                    MessageReporter& reporter)
{
    const std::optional<std::string> page = RelativeFilePath(*options.fntFile, settings.m_strOutputFile);
    if (!page) {
        reporter.ShowMessage("The BMFont file cannot name the sheet from where it is:\n" +
                             settings.m_strOutputFile + "\nPut both on one drive.");
        return std::nullopt;
    }
    if (const auto unfit = CheckBmFontPageName(*page, options.fntFormat.value_or(BmFontFormat::Text))) {
        reporter.ShowMessage(unfit->message);
        return std::nullopt;
    }
    return page;
}

// Many image tools, and the textures of most graphics hardware, take no image wider or
// higher than this.
constexpr std::int64_t kCommonLargestSide = 16384;

// Generates the sheet of the settings as they stand.
SheetOutcome MakeSheet(const CliOptions& options, const std::string& settingsFile,
                       FontSheetSettings& settings, MessageReporter& reporter,
                       std::ostream& out, std::ostream& err)
{
    // The line is printed even without the definition file, so its bitmap name must fit
    // it then too.
    if (!settings.m_bGenerateWdl) {
        if (const auto unfit = CheckWdlBitmapName(settings.m_strOutputFile)) {
            reporter.ShowMessage(unfit->message);
            return SheetOutcome::Failed;
        }
    }
    SheetGenerationHooks hooks;
    hooks.sizeFieldText = [&settings] { return SizeFieldText(settings); };
    hooks.settingsFile = settingsFile;
    // No viewer: the sheet is not loaded back.
    hooks.loadBack = false;
    hooks.paths = PathRule::AsGiven;
    if (options.png) {
        hooks.encodeSheet = [kind = options.pngKind.value_or(PngKind::Indexed),
                             background = std::uint8_t(settings.m_nBackIndex)](
                                std::span<const std::uint8_t> bitmap) {
            return BuildSheetPng(bitmap, background, kind);
        };
    }
    // The descriptor names the sheet as it is found from the descriptor's folder.
    std::optional<std::string> page;
    if (options.fntFile) {
        hooks.furtherOutputs.push_back({*options.fntFile, "BMFont file"});
        if (!settings.m_strOutputFile.empty()) {
            page = PageName(options, settings, reporter);
            if (!page)
                return SheetOutcome::Failed;
        }
    }
    const GenerationResult result = GenerateSheet(settings, reporter, hooks);
    if (options.verbose) {
        for (const std::string& path : result.writtenFiles)
            err << "letterkiln-cli: wrote " << Printable(path) << '\n';
    }
    const SheetLayout& layout = result.layout;
    if (!result.writtenFiles.empty() &&
        (layout.sheetWidth > kCommonLargestSide || layout.sheetHeight > kCommonLargestSide)) {
        err << "letterkiln-cli: note: " << Printable(settings.m_strOutputFile) << " is "
            << layout.sheetWidth << " x " << layout.sheetHeight
            << " pixels; many image tools and graphics cards take at most " << kCommonLargestSide
            << " pixels a side.\n";
    }

    // A sheet that was written is looked at, whatever became of its definition.
    bool clipped = false;
    if (!result.writtenFiles.empty()) {
        const std::string note = ClippedCharactersNote(
            settings.m_strOutputFile, FindClippedCharacters(settings), settings.m_pLogFont->lfCharSet);
        if (!note.empty()) {
            err << Printable(note) << '\n';
            clipped = true;
        }
    }
    if (!result.Succeeded()) {
        if (result.failure) {
            const bool definition = result.outcome == GenerationOutcome::DefinitionNotSaved;
            PrintReason(err, definition ? settings.m_strWdlFile : settings.m_strOutputFile,
                        *result.failure);
        }
        return result.writtenFiles.empty() ? SheetOutcome::Failed : SheetOutcome::FailedAfterWriting;
    }
    if (options.fntFile) {
        const std::string& path = *options.fntFile;
        const Status written =
            WriteBmFont(path, DescribeSheet(settings, result.layout, page.value_or("")),
                        options.fntFormat.value_or(BmFontFormat::Text));
        if (!written) {
            reporter.ShowMessage("Could not write the BMFont file:\n" + path);
            PrintReason(err, path, written.Error());
            return SheetOutcome::FailedAfterWriting;
        }
        if (options.verbose)
            err << "letterkiln-cli: wrote " << Printable(path) << '\n';
    }

    if (settings.m_bGenerateWdl)
        out << settings.m_strWdlLine << '\n';
    else
        out << BuildWdlLine(settings, SizeFieldText(settings), result.layout.cellWidth,
                            result.layout.cellHeight)
            << '\n';
    return clipped ? SheetOutcome::WrittenClipped : SheetOutcome::Written;
}

// How many sheets are made at once: --jobs, else one a processor.
std::size_t JobCount(const CliOptions& options)
{
    if (options.jobs)
        return std::size_t(*options.jobs);
    const long processors = long(std::thread::hardware_concurrency());
    return std::size_t(std::clamp<long>(processors, 1, kMaxJobs));
}

int ListFonts(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    const gdi::FontMatcher* matcher = gdi::FaceCache::Instance().Matcher();
    if (!matcher) {
        err << "letterkiln-cli: fontconfig cannot be started, so no font can be listed.\n";
        return kExitGenerationFailed;
    }
    for (const gdi::FontFamily& family : matcher->Families()) {
        if (!options.fixedOnly || family.fixedPitch)
            out << Printable(family.name) << '\n';
    }
    return kExitGenerated;
}

} // namespace

int RunCli(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    if (options.listFonts)
        return ListFonts(options, out, err);

    // The folder of the sheets is there, or refused, before anything is drawn.
    if (options.outDir) {
        if (const std::optional<Refusal> refusal = CheckOutputFolder(*options.outDir)) {
            err << "letterkiln-cli: --out-dir " << Printable(refusal->message) << ".\n";
            return kExitUnusableOptions;
        }
        if (const Status made = MakeOutputFolder(*options.outDir); !made) {
            err << "letterkiln-cli: cannot make the directory " << Printable(made.Error().reason)
                << '\n';
            return kExitGenerationFailed;
        }
    }

    StreamReporter reporter(err);
    FontSheetSettings settings;

    // Start as the program does.
    const std::string settingsFile =
        options.settingsFile ? *options.settingsFile : std::string(kSettingsFileName);
    StartUpSteps steps;
    // With --font and no font in the file, the dialog's own font would be replaced at
    // once: finding it would be start-up time for nothing.
    steps.dialogFontWhenNone = options.faces.empty();
    // A font option measures the font it chooses; measuring the first one too would
    // change nothing that is kept.
    steps.measureFont = !options.ChoosesFont();
    bool fontFromFile = false;
    steps.settingsLoaded = [&](const StartUpResult&) { fontFromFile = settings.m_pLogFont != nullptr; };
    const StartUpResult startUp = StartFromSettingsFile(settingsFile, settings, reporter, steps);
    if (startUp.settingsFailure && options.settingsFile) {
        // Defaults in place of a file the user named would be a run on settings nobody chose.
        err << "letterkiln-cli: cannot read the settings file " << Printable(settingsFile) << ": "
            << startUp.settingsFailure->reason << '\n';
        return kExitUnusableOptions;
    }
    if (startUp.paletteFailure)
        PrintReason(err, startUp.failedPaletteFile, *startUp.paletteFailure);
    // A face of the file that no font has is drawn as another; a font option that keeps
    // the face says so itself.
    if (fontFromFile && !options.ChoosesFont())
        NoteMissingFace(*settings.m_pLogFont, settings.m_strFaceName, err);

    // Then the options, in the order a user would take the dialog's steps: the font, the
    // palette, the colours, the rest. Each further font is chosen as a user would choose
    // another font in the dialog and generate again: the palette and the colours stay.
    const std::vector<FontRequest> requests = FontRequests(options);
    const bool several = requests.size() > 1;
    // What ends each font's lines when it fails, and how each ended; a font's place in
    // the run is its place among the workers' reports.
    std::vector<std::string> notGenerated(requests.size());
    std::vector<SheetOutcome> outcomes(requests.size(), SheetOutcome::Failed);
    bool anyFailed = false;
    bool anyClipped = false;
    // Each font's lines are printed in the order of the fonts, whichever sheet is done
    // first.
    SheetWorkers workers(several ? JobCount(options) : 1, int(SheetOutcome::FailedAfterWriting),
                         [&](std::size_t index, const SheetWorkers::Report& report) {
                             const auto outcome = SheetOutcome(report.outcome);
                             outcomes[index] = outcome;
                             out << report.out;
                             err << report.err;
                             if (IsFailure(outcome))
                                 err << notGenerated[index];
                             out.flush();
                             err.flush();
                             anyFailed = anyFailed || IsFailure(outcome);
                             anyClipped = anyClipped || outcome == SheetOutcome::WrittenClipped;
                         });
    // Each file of the fonts started so far, and the font it belongs to.
    std::map<std::string, std::size_t> claimed;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // What choosing the font says goes before what making its sheet says.
        std::ostringstream fontErr;
        StreamReporter fontReporter(fontErr);
        if (options.ChoosesFont())
            ChooseFont(options, requests[i], settings, fontErr);
        if (options.outDir)
            PlaceInDirectory(*options.outDir, settings);
        if (i == 0)
            LoadPaletteOption(options, settings, fontReporter, fontErr);
        ApplyTheRest(options, settings);
        if (i == 0 && !settings.m_strPaletteFile.empty())
            NoteSameColours(settings, fontErr);
        if (several)
            notGenerated[i] = "letterkiln-cli: " + Printable(FontLabel(requests[i], settings)) + ": not generated.\n";

        // Two fonts whose default names are the same ("DejaVu Sans" and "DejaVu Sans Mono"
        // at 12 points are both DejaVu12): the later one would replace the earlier's files.
        // An earlier font that wrote nothing leaves its names to the later one.
        std::optional<std::string> taken;
        for (const std::string& path : SheetFiles(settings)) {
            for (const auto& [earlierPath, earlier] : claimed) {
                if (taken || (path != earlierPath && !NameSameFile(path, earlierPath)))
                    continue;
                workers.WaitFor(earlier);
                if (outcomes[earlier] != SheetOutcome::Failed)
                    taken = path;
            }
        }
        if (taken) {
            workers.Add({"", fontErr.str() + "letterkiln-cli: " + Printable(*taken) +
                                 " is written by an earlier font of this run; it is not replaced.\n",
                         int(SheetOutcome::Failed)});
            continue;
        }
        for (const std::string& path : SheetFiles(settings))
            claimed[path] = i;

        // The sheet is made from a copy of the record: what making it changes stays with
        // it, whether it is made here or in a worker.
        workers.Run([&, sheetSettings = settings, chosen = fontErr.str()]() mutable {
            std::ostringstream sheetOut, sheetErr;
            StreamReporter sheetReporter(sheetErr);
            sheetErr << chosen;
            const SheetOutcome outcome =
                MakeSheet(options, settingsFile, sheetSettings, sheetReporter, sheetOut, sheetErr);
            return SheetWorkers::Report{sheetOut.str(), sheetErr.str(), int(outcome)};
        });
    }
    workers.Finish();
    if (anyFailed)
        return kExitGenerationFailed;
    if (options.strict && anyClipped)
        return kExitCharactersClipped;
    return kExitGenerated;
}

int CliMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const CliParseResult parsed = ParseCliOptions(args);
    if (!parsed.options) {
        err << "letterkiln-cli: " << Printable(parsed.error) << "\nTry 'letterkiln-cli --help'.\n";
        return kExitUnusableOptions;
    }
    if (parsed.options->help) {
        out << CliUsage();
        return kExitGenerated;
    }
    if (parsed.options->version) {
        out << CliVersion();
        return kExitGenerated;
    }
    return RunCli(*parsed.options, out, err);
}
