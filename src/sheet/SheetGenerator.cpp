#include "sheet/SheetGenerator.h"

#include "base/FileIdentity.h"
#include "base/MessageReporter.h"
#include "base/Paths.h"
#include "base/TextUtil.h"
#include "gdi/BitmapLoader.h"
#include "gdi/DeviceContext.h"
#include "gdi/Font.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/GlyphRenderer.h"
#include "sheet/SheetBitmapWriter.h"
#include "sheet/WdlDefinition.h"

#include <bit>
#include <cassert>
#include <cstring>
#include <cstdio>
#include <limits>
#include <new>

namespace {

constexpr int kRows128 = 4;
constexpr int kRows256 = 8;
constexpr int kDigitsDrawn = 10;
// The digit sheet is drawn wider than it is kept, so the tenth digit is never clipped
// by the surface edge while it is drawn.
constexpr int kDigitDrawCells = 12;

// A palette entry's three bytes packed as a pixel's blue, green and red bytes pack.
std::uint32_t PackedEntry(const Palette& palette, std::int32_t index)
{
    const std::size_t i = std::size_t(index) * 3;
    return std::uint32_t(palette[i]) | (std::uint32_t(palette[i + 1]) << 8) |
           (std::uint32_t(palette[i + 2]) << 16);
}

// A pixel's blue, green and red bytes as the low three bytes of a number.
constexpr std::uint32_t LittleEndian(std::uint32_t loaded)
{
    if constexpr (std::endian::native == std::endian::big)
        return __builtin_bswap32(loaded);
    return loaded;
}

std::string SizeText(const SheetLayout& layout)
{
    char text[64];
    std::snprintf(text, sizeof text, "%lld x %lld", static_cast<long long>(layout.sheetWidth),
                  static_cast<long long>(layout.sheetHeight));
    return text;
}

std::string NoMemoryMessage(const SheetLayout& layout)
{
    return "There is not enough memory to draw a sheet of " + SizeText(layout) + " pixels.";
}

// Kept apart and free of branches, with a fixed stride.
void MapPackedPixels(const std::uint8_t* bits, std::size_t count, const std::uint32_t (&key)[4],
                     const std::uint8_t (&value)[4], std::uint8_t* indexes)
{
    const std::uint32_t k0 = key[0], k1 = key[1], k2 = key[2], k3 = key[3];
    const std::uint8_t v0 = value[0], v1 = value[1], v2 = value[2], v3 = value[3];
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t pixel;
        std::memcpy(&pixel, bits + i * gdi::Surface::kBytesPerPixel, sizeof pixel);
        pixel = LittleEndian(pixel) & 0x00FFFFFFu;
        std::uint8_t out = v0;
        out = pixel == k3 ? v3 : out;
        out = pixel == k2 ? v2 : out;
        out = pixel == k1 ? v1 : out;
        out = pixel == k0 ? v0 : out;
        indexes[i] = out;
    }
}

} // namespace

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
    const std::int64_t maxPixels = std::int64_t(gdi::Surface::kMaxBytes / gdi::Surface::kBytesPerPixel);
    // The product is only taken once both sides fit 31 bits, so it cannot overflow.
    const bool tooWide = layout.drawWidth > kMaxSide || layout.sheetHeight > kMaxSide;
    if (tooWide || layout.drawWidth * layout.sheetHeight > maxPixels) {
        return Refusal("A sheet of " + SizeText(layout) +
                       " pixels is too large to draw.\nChoose a smaller font or character width.");
    }
    return std::nullopt;
}

std::optional<Refusal> FindMissingChoice(FontSheetSettings& settings, PathRule paths)
{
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

std::optional<Refusal> FindOutputConflict(const FontSheetSettings& settings,
                                              const std::string& settingsFile)
{
    struct Output {
        const std::string& path;
        const char* what;
    };
    std::vector<Output> outputs = {{settings.m_strOutputFile, "output file"}};
    if (settings.m_bGenerateWdl)
        outputs.push_back({settings.m_strWdlFile, "WDL file"});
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
                return Refusal(std::string("The ") + output.what + " would replace the " +
                               input.what + ":\n" + output.path + "\nChoose another " +
                               output.what + ".");
            }
        }
    }
    if (outputs.size() == 2 && NameSameFile(outputs[0].path, outputs[1].path)) {
        return Refusal("The output file and the WDL file are the same file:\n" +
                       outputs[1].path + "\nChoose another WDL file.");
    }
    if (settings.m_bGenerateWdl)
        return CheckWdlBitmapName(settings.m_strOutputFile);
    return std::nullopt;
}

std::optional<Refusal> CheckFontSize(const FontSheetSettings& settings)
{
    const gdi::LOGFONT* font = settings.m_pLogFont.get();
    if (!font || !gdi::Font::Create(*font)->ScaledDown())
        return std::nullopt;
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
    natural.lfWidth = 0;
    if (font->lfWidth != 0 && !gdi::Font::Create(natural)->ScaledDown()) {
        return Refusal("A font " + std::to_string(font->lfWidth) +
                       " pixels wide is too large to draw.\n"
                       "Choose the font again, so that it takes its own width.");
    }
    return Refusal("A font " + std::to_string(font->lfHeight) +
                   " pixels high is too large to draw." + largest);
}

void MapToPaletteIndexes(const gdi::Surface& surface, const FontSheetSettings& settings,
                         std::uint8_t* indexes)
{
    const std::int32_t order[4] = {settings.m_nBackIndex, settings.m_nForeIndex,
                                   settings.m_nOutlineIndex, settings.m_nShadowIndex};
    std::uint32_t key[4];
    std::uint8_t value[4];
    for (int k = 0; k < 4; ++k) {
        assert(order[k] >= 0 && order[k] < kPaletteEntries);
        key[k] = PackedEntry(settings.m_palette, order[k]);
        value[k] = std::uint8_t(order[k]);
    }

    // The surface stores its pixels in the index buffer's order (bottom row first, no
    // gaps), so one linear pass maps them. Testing in reverse lets the earliest equal
    // entry win without branches; the fourth byte of a pixel is masked off.
    const std::uint8_t* bits = surface.Bits();
    const std::size_t count = std::size_t(surface.Width()) * std::size_t(surface.Height());
    MapPackedPixels(bits, count, key, value, indexes);
}

GenerationResult GenerateSheet(FontSheetSettings& settings, MessageReporter& reporter,
                               const SheetGenerationHooks& hooks)
{
    GenerationResult result;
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

    if (std::optional<Refusal> conflict = FindOutputConflict(settings, hooks.settingsFile)) {
        reporter.ShowMessage(conflict->message);
        result.outcome = GenerationOutcome::OutputRefused;
        return result;
    }

    const SheetLayout layout = ComputeSheetLayout(settings);
    result.layout = layout;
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

    // Everything the run needs is had before the first pixel is drawn.
    const auto drawWidth = std::int32_t(layout.drawWidth);
    const auto sheetWidth = std::int32_t(layout.sheetWidth);
    const auto sheetHeight = std::int32_t(layout.sheetHeight);
    const bool digits = settings.m_nFormat == kFormatDigits;
    std::unique_ptr<gdi::Surface> drawn = gdi::Surface::Create(drawWidth, sheetHeight);
    std::unique_ptr<gdi::Surface> cut =
        digits ? gdi::Surface::Create(sheetWidth, sheetHeight) : nullptr;
    const std::size_t pixelCount = std::size_t(sheetWidth) * std::size_t(sheetHeight);
    std::unique_ptr<std::uint8_t[]> indexes(new (std::nothrow) std::uint8_t[pixelCount ? pixelCount : 1]);
    if (!drawn || (digits && !cut) || !indexes) {
        reporter.ShowMessage(NoMemoryMessage(layout));
        return result;
    }

    {
        gdi::DeviceContext dc(*drawn);
        RenderGlyphs(dc, settings, gdi::RECT{0, 0, drawWidth, sheetHeight}, RenderMode::Sheet);
        dc.Flush();
    }
    if (digits) {
        // The ten digit cells are kept whole; the eleventh cell, the space, shows the
        // background.
        gdi::DeviceContext dc(*cut);
        dc.FillSolidRect(cut->Bounds(), settings.PaletteColor(settings.m_nBackIndex));
        dc.BitBlt(0, 0, std::int32_t(kDigitsDrawn * layout.cellWidth), sheetHeight, *drawn, 0, 0);
        dc.Flush();
        drawn = std::move(cut);
    }

    MapToPaletteIndexes(*drawn, settings, indexes.get());
    drawn.reset();

    const Status saved =
        WriteSheetBitmap(settings.m_strOutputFile, {.width = sheetWidth, .height = sheetHeight},
                         settings.m_palette, {indexes.get(), pixelCount});
    indexes.reset();
    if (!saved) {
        result.failure = saved.Error();
        reporter.ShowMessage("Failed saving bitmap to:\n[" + settings.m_strOutputFile +
                             "].\nThe directory may not exist.");
        result.outcome = GenerationOutcome::BitmapNotSaved;
        return result;
    }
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
    Result<std::unique_ptr<gdi::Surface>> loaded = gdi::LoadBitmapFile(settings.m_strOutputFile);
    if (!loaded) {
        reporter.ShowMessage("Failed loading Bitmap file.");
        result.failure = loaded.Error();
        result.outcome = GenerationOutcome::BitmapNotLoaded;
        return result;
    }
    result.bitmap = std::move(*loaded);
    result.outcome = GenerationOutcome::Generated;
    return result;
}
