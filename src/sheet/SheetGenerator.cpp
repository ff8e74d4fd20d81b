/*
 * Draws a font sheet, saves it and, on request, writes its WDL definition and loads the sheet
 * back. GenerateSheet runs the steps in a fixed order: choices, file names and sizes are checked
 * before anything is drawn or written, and the first problem ends the run with one message and an
 * outcome. The checks return a Refusal holding the user's text, or nothing when they find no
 * problem. All steps share one settings record, so the trimming done early on is what the later
 * steps read.
 */
#include "sheet/SheetGenerator.h"

#include "base/FileIdentity.h"
#include "base/MessageReporter.h"
#include "base/Paths.h"
#include "base/TextUtil.h"
#include "gdi/BitmapLoader.h"
#include "gdi/DeviceContext.h"
#include "gdi/Font.h"
#include "gdi/IndexedSurface.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/GlyphRenderer.h"
#include "sheet/SheetBitmapWriter.h"
#include "sheet/WdlDefinition.h"

#include <cassert>
#include <cstring>
#include <cstdio>
#include <limits>
#include <new>

namespace {

constexpr int kRows128 = 4;
constexpr int kRows256 = 8;
constexpr int kDigitsDrawn = 10;
// The digit sheet is sized as if drawn 12 cells wide and cut to 11.
constexpr int kDigitDrawCells = 12;

std::string SizeText(const SheetLayout& layout)
{
    // Two 64-bit numbers take at most 20 characters each, so with the separator and the final null
    // at most 44 are needed.
    char text[64];
    std::snprintf(text, sizeof text, "%lld x %lld", static_cast<long long>(layout.sheetWidth),
                  static_cast<long long>(layout.sheetHeight));
    return text;
}

std::string NoMemoryMessage(const SheetLayout& layout)
{
    return "There is not enough memory to draw a sheet of " + SizeText(layout) + " pixels.";
}

} // namespace

std::unique_ptr<gdi::IndexedBitmap> DrawSheetBitmap(FontSheetSettings& settings,
                                                    const SheetLayout& layout)
{
    // Narrowing to 32 bits loses nothing once CheckSheetLayout has passed the layout: it limits
    // the height and drawWidth, and ComputeSheetLayout never makes drawWidth smaller than
    // sheetWidth for cells that are not negative.
    const auto sheetWidth = std::int32_t(layout.sheetWidth);
    const auto sheetHeight = std::int32_t(layout.sheetHeight);
    std::unique_ptr<gdi::IndexedBitmap> sheet =
        CreateSheetBitmap({.width = sheetWidth, .height = sheetHeight}, settings.m_palette);
    if (!sheet)
        return nullptr;
    const std::int32_t order[4] = {settings.m_nBackIndex, settings.m_nForeIndex,
                                   settings.m_nOutlineIndex, settings.m_nShadowIndex};
    gdi::IndexedSurface::Entry entries[4];
    for (int k = 0; k < 4; ++k) {
        assert(order[k] >= 0 && order[k] < kPaletteEntries);
        entries[k] = {settings.PaletteColor(order[k]), std::uint8_t(order[k])};
    }
    gdi::IndexedSurface surface(*sheet, entries, std::uint8_t(settings.m_nBackIndex));
    gdi::DeviceContext dc(surface);
    gdi::RECT drawn = sheet->Bounds();
    if (settings.m_nFormat == kFormatDigits) {
        // The ten digit cells are kept whole, clipped where the tenth ends; the eleventh
        // cell, the space, shows the background.
        dc.FillSolidRect(sheet->Bounds(), settings.PaletteColor(settings.m_nBackIndex));
        // With cells 20 pixels wide the glyphs are drawn up to x = 200. The fill above is needed
        // because RenderGlyphs is given only this smaller rectangle.
        drawn.right = std::int32_t(kDigitsDrawn * layout.cellWidth);
    }
    RenderGlyphs(dc, settings, drawn, RenderMode::Sheet);
    return sheet;
}

// sheetWidth is the width stored, drawWidth the one the size limit is tested against. They differ
// only for digits, where cells 20 pixels wide give a sheet of 220 and a drawWidth of 240.
SheetLayout ComputeSheetLayout(const FontSheetSettings& settings)
{
    SheetLayout layout;
    layout.cellWidth = settings.CellWidth();
    layout.cellHeight = settings.CellHeight();
    switch (settings.m_nFormat) {
    case kFormat256:
        layout.sheetWidth = kCellsPerRow * layout.cellWidth;
        layout.sheetHeight = kRows256 * layout.cellHeight;
        layout.drawWidth = layout.sheetWidth;
        break;
    case kFormatDigits:
        layout.sheetWidth = kDigitCount * layout.cellWidth;
        layout.sheetHeight = layout.cellHeight;
        layout.drawWidth = kDigitDrawCells * layout.cellWidth;
        break;
    default:
        // Format 0, and any value a hand-edited settings file may hold, is sized as
        // 128 characters.
        layout.sheetWidth = kCellsPerRow * layout.cellWidth;
        layout.sheetHeight = kRows128 * layout.cellHeight;
        layout.drawWidth = layout.sheetWidth;
        break;
    }
    return layout;
}

std::optional<Refusal> CheckSheetLayout(const SheetLayout& layout)
{
    // Tested first because the limits below look only for values that are too large, which a
    // negative side would pass.
    if (layout.cellWidth < 0 || layout.cellHeight < 0) {
        char text[256];
        std::snprintf(text, sizeof text,
                      "A character cell of %lld x %lld pixels cannot be drawn.\n"
                      "The character width and height must not be negative.",
                      static_cast<long long>(layout.cellWidth),
                      static_cast<long long>(layout.cellHeight));
        return Refusal(text);
    }
    constexpr std::int64_t kMaxSide = std::numeric_limits<std::int32_t>::max();
    const std::int64_t maxPixels = std::int64_t(gdi::IndexedBitmap::kMaxPixels);
    // The product is only taken once both sides fit 31 bits, so it cannot overflow.
    const bool tooWide = layout.drawWidth > kMaxSide || layout.sheetHeight > kMaxSide;
    if (tooWide || layout.drawWidth * layout.sheetHeight > maxPixels) {
        return Refusal("A sheet of " + SizeText(layout) +
                       " pixels is too large to draw.\nChoose a smaller font or character width.");
    }
    return std::nullopt;
}

// The fields are tested in a fixed order and the first one missing ends the search, so paths after
// it are still untrimmed then. Trimming changes the settings themselves: a field of blanks counts
// as empty, and the steps that follow use the trimmed text.
std::optional<Refusal> FindMissingChoice(FontSheetSettings& settings, PathRule paths)
{
    // With PathRule::AsGiven a path made of blanks alone counts as chosen. The face name is
    // trimmed under either rule.
    const auto trimPath = [paths](std::string& path) {
        if (paths == PathRule::Trim)
            TrimWhiteSpace(path);
    };
    TrimWhiteSpace(settings.m_strFaceName);
    if (settings.m_strFaceName.empty() || settings.m_nPointSize == 0)
        return Refusal("You must choose a font by pressing the\nChoose... button in the Fonts group.");
    trimPath(settings.m_strPaletteFile);
    if (settings.m_strPaletteFile.empty())
        return Refusal("You must choose a Palette by pressing the\n... button in the Preperties group.");
    trimPath(settings.m_strOutputFile);
    if (settings.m_strOutputFile.empty())
        return Refusal(
            "You must choose an Output File by pressing the\n... button in the Generation group.");
    if (settings.m_bGenerateWdl) {
        trimPath(settings.m_strWdlFile);
        if (settings.m_strWdlFile.empty())
            return Refusal("You must choose a WDL File by pressing the\n... button in the WDL group,\n"
                           "or by unchecking 'Generate WDL for font'.");
    }
    return std::nullopt;
}

// ComputeSheetLayout would size an unknown format as 128 characters; GenerateSheet calls this
// check before it, so such a format is refused instead.
std::optional<Refusal> CheckFormat(const FontSheetSettings& settings)
{
    switch (settings.m_nFormat) {
    case kFormat128:
    case kFormat256:
    case kFormatDigits:
        return std::nullopt;
    default:
        return Refusal("The sheet format " + std::to_string(settings.m_nFormat) +
                       " is unknown.\nChoose the format of 128 or 256 characters.");
    }
}

// Looks in turn for names the system cannot make, outputs that name an input, and outputs that
// name each other. The WDL checks come last and run only when a WDL file is wanted. The first
// conflict found is the one returned.
std::optional<Refusal> FindOutputConflict(const FontSheetSettings& settings,
                                          const std::string& settingsFile,
                                          std::span<const FurtherOutput> furtherOutputs)
{
    struct Output {
        const std::string& path;
        std::string what;
    };
    std::vector<Output> outputs = {{settings.m_strOutputFile, "output file"}};
    if (settings.m_bGenerateWdl)
        outputs.push_back({settings.m_strWdlFile, "WDL file"});
    for (const FurtherOutput& further : furtherOutputs)
        outputs.push_back({further.path, further.what});
    const struct {
        const std::string& path;
        const char* what;
    } inputs[] = {{settings.m_strPaletteFile, "palette file"}, {settingsFile, "settings file"}};

    // A name the system cannot make would be written somewhere else, or nowhere.
    for (const Output& output : outputs) {
        if (std::optional<Refusal> name = CheckFileName(output.path)) {
            return Refusal(std::string("The ") + output.what + " cannot be made:\n" + output.path +
                           "\n" + name->message + "\nChoose another " + output.what + ".");
        }
    }
    for (const Output& output : outputs) {
        for (const auto& input : inputs) {
            if (NameSameFile(output.path, input.path)) {
                return Refusal("The " + output.what + " would replace the " + input.what +
                               ":\n" + output.path + "\nChoose another " + output.what + ".");
            }
        }
    }
    // Takes each pair once: with three outputs 0 and 1, 0 and 2, then 1 and 2. The user is asked
    // to change the later one, so the order of the list decides which file gives way.
    for (std::size_t later = 1; later < outputs.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (NameSameFile(outputs[earlier].path, outputs[later].path)) {
                return Refusal("The " + outputs[earlier].what + " and the " + outputs[later].what +
                               " are the same file:\n" + outputs[later].path + "\nChoose another " +
                               outputs[later].what + ".");
            }
        }
    }
    if (settings.m_bGenerateWdl) {
        if (std::optional<Refusal> unfit = CheckWdlBitmapName(settings.m_strOutputFile))
            return unfit;
        return CheckWdlFileEncoding(settings);
    }
    return std::nullopt;
}

// Makes the font and asks whether it had to be scaled down, rather than computing its size.
// Without a font description there is nothing to refuse here. The rest only works out which cause
// to name: the height in points, a width of its own, or the height in pixels.
std::optional<Refusal> CheckFontSize(const FontSheetSettings& settings)
{
    const gdi::LOGFONT* font = settings.m_pLogFont.get();
    if (!font || !gdi::Font::Create(*font)->ScaledDown())
        return std::nullopt;
    // An inch has 72 points. The division drops any fraction, so the size named does not exceed
    // the limit.
    const std::string largest =
        "\nChoose a size of at most " +
        std::to_string(gdi::kMaxFontPixels * 72 / gdi::kPixelsPerInch) + " points.";
    // The size the description asks for, which a description from a settings file need
    // not share with the size field.
    if (font->lfHeight < 0 && -std::int64_t(font->lfHeight) > gdi::kMaxFontPixels) {
        const std::int64_t points =
            (-std::int64_t(font->lfHeight) * 72 + gdi::kPixelsPerInch / 2) / gdi::kPixelsPerInch;
        return Refusal("A font of " + std::to_string(points) + " points is too large to draw." +
                       largest);
    }
    // A width of its own (a settings file may hold any) that the font cannot be drawn at,
    // where its natural width could: choosing the font gives it that.
    gdi::LOGFONT natural = *font;
    // Width 0 lets the font take the width natural to its height. If it is then not scaled down,
    // the width alone was the cause.
    natural.lfWidth = 0;
    if (font->lfWidth != 0 && !gdi::Font::Create(natural)->ScaledDown()) {
        return Refusal("A font " + std::to_string(font->lfWidth) +
                       " pixels wide is too large to draw.\n"
                       "Choose the font again, so that it takes its own width.");
    }
    return Refusal("A font " + std::to_string(font->lfHeight) +
                   " pixels high is too large to draw." + largest);
}

// The outcome tells how far the run got. The failure is filled in only where writing or loading a
// file failed, and files written before that stay listed in writtenFiles.
GenerationResult GenerateSheet(FontSheetSettings& settings, MessageReporter& reporter,
                               const SheetGenerationHooks& hooks)
{
    GenerationResult result;
    // Runs before the settings are first looked at, so that whatever it changes in them is what
    // gets checked and drawn.
    if (hooks.readControls)
        hooks.readControls();

    std::optional<Refusal> missing = FindMissingChoice(settings, hooks.paths);
    if (!missing)
        missing = CheckFormat(settings);
    if (missing) {
        reporter.ShowMessage(missing->message);
        result.outcome = GenerationOutcome::MissingChoice;
        return result;
    }

    // Comes after FindMissingChoice, whose trimming gives the paths their final form, and before
    // any writing, since an output that names the palette or settings file would replace it.
    if (std::optional<Refusal> conflict =
            FindOutputConflict(settings, hooks.settingsFile, hooks.furtherOutputs)) {
        reporter.ShowMessage(conflict->message);
        result.outcome = GenerationOutcome::OutputRefused;
        return result;
    }

    const SheetLayout layout = ComputeSheetLayout(settings);
    result.layout = layout;
    // Set ahead for the three causes that stop the run below: a font too large, a sheet too large,
    // or no memory. Later steps replace it. The layout is stored before them, so that the caller
    // can still see the size that was refused.
    result.outcome = GenerationOutcome::SheetRefused;
    // A font too large is drawn scaled down, and the layout measures that smaller font:
    // its refusal names the cause, so it goes first.
    std::optional<Refusal> refusal = CheckFontSize(settings);
    if (!refusal)
        refusal = CheckSheetLayout(layout);
    if (refusal) {
        reporter.ShowMessage(refusal->message);
        return result;
    }

    // The sheet's memory is had before the first pixel is drawn.
    std::unique_ptr<gdi::IndexedBitmap> sheet = DrawSheetBitmap(settings, layout);
    if (!sheet) {
        reporter.ShowMessage(NoMemoryMessage(layout));
        return result;
    }
    const Status saved = WriteSheetBitmap(settings.m_strOutputFile, *sheet, hooks.encodeSheet);
    // Frees the sheet before the WDL step and the loading back, so that two full bitmaps are not
    // held at once.
    sheet.reset();
    if (!saved) {
        result.failure = saved.Error();
        reporter.ShowMessage("Failed saving bitmap to:\n[" + settings.m_strOutputFile +
                             "].\nThe directory may not exist.");
        result.outcome = GenerationOutcome::BitmapNotSaved;
        return result;
    }
    // Recorded at once: if the WDL file then fails, the sheet is not removed, and the caller can
    // see that it was written.
    result.writtenFiles.push_back(settings.m_strOutputFile);

    if (settings.m_bGenerateWdl) {
        const std::string sizeText = hooks.sizeFieldText ? hooks.sizeFieldText()
                                                         : std::to_string(settings.m_nPointSize);
        const Status written = WriteWdlDefinition(settings, sizeText, layout.cellWidth,
                                                  layout.cellHeight, hooks.refreshFields);
        if (!written) {
            reporter.ShowMessage(WdlWriteFailureMessage(settings.m_strWdlFile));
            result.failure = written.Error();
            result.outcome = GenerationOutcome::DefinitionNotSaved;
            return result;
        }
        result.writtenFiles.push_back(settings.m_strWdlFile);
    }

    if (!hooks.loadBack) {
        result.outcome = GenerationOutcome::Generated;
        return result;
    }

    // No program resource is named by a path here, so the written file is loaded itself.
    // The reader takes regular files only and opens without blocking: a sheet written
    // into a FIFO fails to load instead of waiting for a writer.
    Result<std::unique_ptr<gdi::IndexedBitmap>> loaded =
        gdi::LoadIndexedBitmapFile(settings.m_strOutputFile);
    if (!loaded) {
        reporter.ShowMessage("Failed loading Bitmap file.");
        // A sheet that fails to load back was still written, so writtenFiles keeps its path.
        result.failure = loaded.Error();
        result.outcome = GenerationOutcome::BitmapNotLoaded;
        return result;
    }
    result.bitmap = std::move(*loaded);
    result.outcome = GenerationOutcome::Generated;
    return result;
}
