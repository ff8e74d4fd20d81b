#include "sheet/SheetGenerator.h"

#include "gdi/DeviceContext.h"
#include "gdi/IndexedSurface.h"
#include "gdi/ScriptCodePage.h"
#include "gdi/Surface.h"
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/GlyphRenderer.h"
#include "PipeSheetCheck.h"
#include "support/RecordingReporter.h"
#include "support/LittleEndian.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const std::string kFontMessage =
    "You must choose a font by pressing the\nChoose... button in the Fonts group.";
const std::string kPaletteMessage =
    "You must choose a Palette by pressing the\n... button in the Preperties group.";
const std::string kOutputMessage =
    "You must choose an Output File by pressing the\n... button in the Generation group.";
const std::string kWdlMessage =
    "You must choose a WDL File by pressing the\n... button in the WDL group,\n"
    "or by unchecking 'Generate WDL for font'.";

void SetEntry(FontSheetSettings& s, int index, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    s.m_palette[std::size_t(index) * 3] = b;
    s.m_palette[std::size_t(index) * 3 + 1] = g;
    s.m_palette[std::size_t(index) * 3 + 2] = r;
}

// A record ready to generate into dir: DejaVu Sans 12 points, measured, four distinct
// colours at indexes 20-23.
FontSheetSettings ReadySettings(const ScratchDir& dir)
{
    FontSheetSettings s;
    TakeChosenFont(s, ChosenFontDescription("DejaVu Sans", 12, false, false), 12);
    UpdateFontMetrics(s, CellWidthRule::Widest);
    s.m_nFormat = kFormat128;
    s.m_strPaletteFile = "palette.raw";
    s.m_strOutputFile = dir.Path("sheet.bmp");
    s.m_strWdlFile = dir.Path("sheet.txt");
    SetEntry(s, 20, 255, 255, 255);
    SetEntry(s, 21, 200, 10, 10);
    SetEntry(s, 22, 10, 200, 10);
    SetEntry(s, 23, 10, 10, 200);
    s.m_nBackIndex = 20;
    s.m_nForeIndex = 21;
    s.m_nOutlineIndex = 22;
    s.m_nShadowIndex = 23;
    return s;
}

struct ReadBmp {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> indexes;  // top row first, width bytes a row

    std::uint8_t At(std::int32_t x, std::int32_t y) const
    {
        return indexes[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

// Reads the 8-bit files the writer makes, straight from their bytes.
ReadBmp ReadSheetFile(const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    ReadBmp bmp;
    if (bytes.size() < 1078)
        return bmp;
    bmp.width = std::int32_t(Le32(bytes, 18));
    bmp.height = std::int32_t(Le32(bytes, 22));
    const std::size_t stride = (std::size_t(bmp.width) + 3) / 4 * 4;
    for (std::int32_t y = 0; y < bmp.height; ++y) {
        const std::size_t row = 1078 + std::size_t(bmp.height - 1 - y) * stride;
        for (std::int32_t x = 0; x < bmp.width; ++x)
            bmp.indexes.push_back(std::uint8_t(bytes.at(row + std::size_t(x))));
    }
    return bmp;
}

// The four colour indexes in the order they are matched, with their palette colours.
std::vector<gdi::IndexedSurface::Entry> PaletteEntries(const FontSheetSettings& s)
{
    std::vector<gdi::IndexedSurface::Entry> entries;
    for (const std::int32_t index : {s.m_nBackIndex, s.m_nForeIndex, s.m_nOutlineIndex, s.m_nShadowIndex})
        entries.push_back({s.PaletteColor(index), std::uint8_t(index)});
    return entries;
}

// The indexes of a 32-bit drawing, top row first: each pixel the first of the four
// indexes whose colour it has exactly, else the background.
std::vector<std::uint8_t> MapByExactColour(const gdi::Surface& surface, const FontSheetSettings& s)
{
    const std::vector<gdi::IndexedSurface::Entry> entries = PaletteEntries(s);
    std::vector<std::uint8_t> indexes;
    for (std::int32_t y = 0; y < surface.Height(); ++y) {
        for (std::int32_t x = 0; x < surface.Width(); ++x) {
            std::uint8_t index = std::uint8_t(s.m_nBackIndex);
            for (auto e = entries.rbegin(); e != entries.rend(); ++e)
                index = surface.GetPixel(x, y) == e->color ? e->index : index;
            indexes.push_back(index);
        }
    }
    return indexes;
}

// The sheet of a layout (not the digits) drawn on a 32-bit surface.
std::unique_ptr<gdi::Surface> DrawnIn32Bits(FontSheetSettings& s, const SheetLayout& layout)
{
    auto surface = gdi::Surface::Create(std::int32_t(layout.sheetWidth), std::int32_t(layout.sheetHeight));
    gdi::DeviceContext dc(*surface);
    RenderGlyphs(dc, s, surface->Bounds(), RenderMode::Sheet);
    return surface;
}

} // namespace

// The four checks in order, each path trimmed in place just before its own test and only
// once the earlier ones passed; the definition path only while the definition is on.
TEST(SheetGenerator, ChecksTheChoicesInOrder)
{
    struct Case {
        const char* face;
        std::int32_t points;
        const char* palette;
        const char* output;
        std::int32_t generateWdl;
        const char* wdl;
        std::string message;  // empty: all checks pass
        const char* paletteAfter;
        const char* wdlAfter;
    } cases[] = {
        {"", 0, "", "", 1, "", kFontMessage, "", ""},
        {"  \t", 12, " p ", " o ", 1, " w ", kFontMessage, " p ", " w "},
        {"Face", 0, " p ", "o", 1, "w", kFontMessage, " p ", "w"},
        {" Face ", 12, " \r\n", "o", 1, "w", kPaletteMessage, "", "w"},
        {"Face", 12, " p ", "   ", 1, " w ", kOutputMessage, "p", " w "},
        {"Face", 12, "p", "o", 1, " \t ", kWdlMessage, "p", ""},
        {"Face", 12, "p", "o", 0, "  ", "", "p", "  "},
        {"Face", -3, "p", " o ", 1, " w ", "", "p", "w"},
    };
    for (const Case& c : cases) {
        FontSheetSettings s;
        s.m_strFaceName = c.face;
        s.m_nPointSize = c.points;
        s.m_strPaletteFile = c.palette;
        s.m_strOutputFile = c.output;
        s.m_bGenerateWdl = c.generateWdl;
        s.m_strWdlFile = c.wdl;
        SCOPED_TRACE(testing::Message() << "face '" << c.face << "' palette '" << c.palette
                                        << "' output '" << c.output << "' wdl '" << c.wdl << "'");
        const std::optional<Refusal> refusal = FindMissingChoice(s);
        EXPECT_EQ(refusal ? refusal->message : "", c.message);
        EXPECT_EQ(s.m_strPaletteFile, c.paletteAfter);
        EXPECT_EQ(s.m_strWdlFile, c.wdlAfter);
    }
}

TEST(SheetGenerator, SizesTheSheetByFormat)
{
    struct Case {
        std::int32_t format, useShadow;
        std::int64_t sheetWidth, sheetHeight, drawWidth;
    } cases[] = {
        {kFormat128, 1, 384, 72, 384},
        {kFormat256, 1, 384, 144, 384},
        {kFormatDigits, 1, 132, 18, 144},
        {7, 1, 384, 72, 384},
        {-1, 1, 384, 72, 384},
        {kFormat128, 0, 320, 64, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        FontSheetSettings s;
        s.m_nFormat = c.format;
        s.m_nCharWidth = 10;
        s.m_nCharHeight = 16;
        s.m_bUseShadow = c.useShadow;
        s.m_nShadowSize = 2;
        const SheetLayout layout = ComputeSheetLayout(s);
        EXPECT_EQ(layout.cellWidth, c.useShadow ? 12 : 10);
        EXPECT_EQ(layout.cellHeight, c.useShadow ? 18 : 16);
        EXPECT_EQ(layout.sheetWidth, c.sheetWidth);
        EXPECT_EQ(layout.sheetHeight, c.sheetHeight);
        EXPECT_EQ(layout.drawWidth, c.drawWidth);
        EXPECT_FALSE(CheckSheetLayout(layout));
    }
}

TEST(SheetGenerator, RefusesSheetsNoSurfaceCanHold)
{
    struct Case {
        std::int32_t charWidth, charHeight, format;
        bool refused;
    } cases[] = {
        {-4, 16, kFormat256, true},
        {10, -1, kFormat128, true},
        {0, 16, kFormat256, false},   // empty: the writer reports it
        {10, 0, kFormat256, false},
        {std::numeric_limits<std::int32_t>::max(), 0, kFormat256, true},  // 2^36 wide
        {2048, 129, kFormat256, true},                                     // just over 256 MiB
        {2048, 128, kFormat256, false},                                    // exactly 256 MiB
        {2048, 1024, kFormatDigits, false},                                // 12 cells drawn
        {4096, 2048, kFormatDigits, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.charWidth << " x " << c.charHeight);
        FontSheetSettings s;
        s.m_nCharWidth = c.charWidth;
        s.m_nCharHeight = c.charHeight;
        s.m_nFormat = c.format;
        EXPECT_EQ(CheckSheetLayout(ComputeSheetLayout(s)).has_value(), c.refused);
    }
}

// Exact colours only, the earliest of background, character, outline, shadow winning.
TEST(SheetGenerator, MapsPixelsByExactColour)
{
    FontSheetSettings s;
    SetEntry(s, 9, 1, 2, 3);      // background
    SetEntry(s, 40, 200, 0, 0);   // characters
    SetEntry(s, 41, 0, 200, 0);   // outline
    SetEntry(s, 42, 200, 0, 0);   // shadow, the same colour as the characters
    s.m_nBackIndex = 9;
    s.m_nForeIndex = 40;
    s.m_nOutlineIndex = 41;
    s.m_nShadowIndex = 42;
    const gdi::COLORREF colours[2][3] = {
        {gdi::RGB(200, 0, 0), gdi::RGB(0, 200, 0), gdi::RGB(0, 199, 0)},  // a blended edge pixel
        {gdi::RGB(1, 2, 3), gdi::RGB(3, 2, 1), gdi::RGB(0, 200, 0)},      // red and blue swapped
    };
    const auto map = [&] {
        auto bitmap = gdi::IndexedBitmap::Create(3, 2);
        gdi::IndexedSurface surface(*bitmap, PaletteEntries(s), std::uint8_t(s.m_nBackIndex));
        gdi::DeviceContext dc(surface);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                dc.FillSolidRect(gdi::RECT{x, y, x + 1, y + 1}, colours[y][x]);
        std::vector<std::uint8_t> indexes;
        for (int y = 0; y < 2; ++y)
            indexes.insert(indexes.end(), bitmap->Row(y), bitmap->Row(y) + 3);
        return indexes;
    };
    EXPECT_EQ(map(), (std::vector<std::uint8_t>{40, 41, 9, 9, 9, 41}));

    // A character colour equal to the background maps everything to the background.
    s.m_nForeIndex = 9;
    EXPECT_EQ(map()[0], 42);  // shadow still matches (200, 0, 0)
    SetEntry(s, 42, 1, 2, 3);
    EXPECT_EQ(map()[0], 9);
}

// Drawing straight into indexes gives what drawing in 32 bits and then mapping each
// pixel's colour gives, blended edges of anti-aliased glyphs that overlap included.
TEST(SheetGenerator, DrawsIndexesAsMappingA32BitDrawing)
{
    ScratchDir dir;
    for (const std::uint8_t quality : {gdi::PROOF_QUALITY, gdi::ANTIALIASED_QUALITY}) {
        FontSheetSettings s = ReadySettings(dir);
        s.m_pLogFont->lfQuality = quality;
        UpdateFontMetrics(s, CellWidthRule::Keep);
        s.m_nFormat = kFormat256;
        s.m_nCharWidth = 6;  // narrow cells: glyphs, shadows and outlines overlap
        s.m_bUseShadow = 1;
        s.m_nShadowSize = 2;
        s.m_bUseOutline = 1;
        s.m_nOutlineSize = 2;
        SetEntry(s, 23, 100, 100, 0);  // a shadow that blends onto other colours
        const SheetLayout layout = ComputeSheetLayout(s);
        const auto sheet = DrawSheetBitmap(s, layout);
        ASSERT_TRUE(sheet);
        const std::vector<std::uint8_t> expected = MapByExactColour(*DrawnIn32Bits(s, layout), s);
        std::vector<std::uint8_t> drawn;
        for (std::int32_t y = 0; y < sheet->Height(); ++y)
            drawn.insert(drawn.end(), sheet->Row(y), sheet->Row(y) + sheet->Width());
        EXPECT_TRUE(drawn == expected) << "quality " << int(quality);
    }
}

TEST(SheetGenerator, WritesTheSheetAndTheDefinition)
{
    ScratchDir dir;
    FontSheetSettings s = ReadySettings(dir);
    s.m_nCharWidth = 10;
    s.m_nCharHeight = 16;  // the height at the start of the run sizes the sheet
    s.m_bUseShadow = 1;
    s.m_nShadowSize = 2;
    s.m_bUseOutline = 1;
    s.m_strOutputFile = " " + dir.Path("sheet.bmp") + " ";

    RecordingReporter reporter;
    std::vector<std::string> calls;
    SheetGenerationHooks hooks;
    hooks.readControls = [&] { calls.push_back("read"); };
    hooks.sizeFieldText = [&] { return std::string("12"); };
    hooks.refreshFields = [&] { calls.push_back("refresh:" + s.m_strWdlLine); };
    const GenerationResult result = GenerateSheet(s, reporter, hooks);

    EXPECT_EQ(result.outcome, GenerationOutcome::Generated);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(s.m_strOutputFile, dir.Path("sheet.bmp"));
    EXPECT_EQ(s.m_strWdlLine, "FONT DejaVu_Sans_12, <sheet.bmp>, 12, 18;");
    EXPECT_EQ(calls, (std::vector<std::string>{"read", "refresh:" + s.m_strWdlLine}));
    EXPECT_EQ(ReadBytes(dir.Path("sheet.txt")),
              "// Font generated by Letterkiln, Brackwater Software\r\n" + s.m_strWdlLine + "\r\n");

    ASSERT_TRUE(result.bitmap);
    EXPECT_EQ(result.bitmap->Width(), 384);
    EXPECT_EQ(result.bitmap->Height(), 72);
    const ReadBmp bmp = ReadSheetFile(dir.Path("sheet.bmp"));
    EXPECT_EQ(bmp.width, 384);
    EXPECT_EQ(bmp.height, 72);
    const std::set<std::uint8_t> seen(bmp.indexes.begin(), bmp.indexes.end());
    EXPECT_EQ(seen, (std::set<std::uint8_t>{20, 21, 22, 23}));
    // The loaded bitmap shows the palette colours of the written indexes.
    EXPECT_EQ(result.bitmap->GetPixel(0, 0), s.PaletteColor(bmp.At(0, 0)));
}

// The definition file is bytes of the code page the engine reads its scripts in (Windows:
// the system's ANSI page; here: the page of the sheet's character set), while the line
// the dialog shows stays UTF-8. A name the page cannot hold is refused before anything
// is drawn or written.
TEST(SheetGenerator, WritesTheDefinitionInTheEnginesCodePage)
{
#ifdef _WIN32
    if (gdi::ScriptCodePage::ForSheet(gdi::ANSI_CHARSET).Number() != 1252)
        GTEST_SKIP() << "the cases are those of a Western system (ANSI code page 1252)";
#endif
    const std::string eAcute = "Blatt \xC3\xA9.bmp";
    const std::string cyrillic = "\xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82.bmp";
    const std::string polish = "Blatt \xC5\x82.bmp";
    struct Case {
        std::uint8_t charSet;
        std::string name;
        std::string bytes;  // of the name in the file; empty: refused, naming this
        std::string unfit;
    } cases[] = {
        {gdi::ANSI_CHARSET, "DejaVu_12.bmp", "DejaVu_12.bmp", ""},
        {gdi::ANSI_CHARSET, eAcute, "Blatt \xE9.bmp", ""},
        {gdi::ANSI_CHARSET, polish, "", "\"\xC5\x82\" (U+0142), which code page 1252"},
#ifdef _WIN32
        {gdi::RUSSIAN_CHARSET, eAcute, "Blatt \xE9.bmp", ""},
        {gdi::RUSSIAN_CHARSET, cyrillic, "", "\"\xD0\xA8\" (U+0428), which code page 1252"},
#else
        {gdi::RUSSIAN_CHARSET, cyrillic, "\xD8\xF0\xE8\xF4\xF2.bmp", ""},
        {gdi::RUSSIAN_CHARSET, eAcute, "", "\"\xC3\xA9\" (U+00E9), which code page 1251"},
        {gdi::EASTEUROPE_CHARSET, polish, "Blatt \xB3.bmp", ""},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.name) + " in set " + std::to_string(c.charSet));
        ScratchDir dir;
        FontSheetSettings s = ReadySettings(dir);
        s.m_pLogFont->lfCharSet = c.charSet;
        s.m_strOutputFile = dir.Path(c.name);
        RecordingReporter reporter;
        SheetGenerationHooks hooks;
        hooks.loadBack = false;
        const GenerationResult result = GenerateSheet(s, reporter, hooks);
        if (c.bytes.empty()) {
            EXPECT_EQ(result.outcome, GenerationOutcome::OutputRefused);
            EXPECT_EQ(reporter.messages,
                      (std::vector<std::string>{
                          "The output file name cannot stand in the WDL definition:\nit holds " +
                          c.unfit + " cannot hold.\nChoose another output file name."}));
            EXPECT_TRUE(dir.Entries().empty()) << testing::PrintToString(dir.Entries());
            EXPECT_EQ(s.m_strWdlLine, "");
            continue;
        }
        ASSERT_EQ(result.outcome, GenerationOutcome::Generated) << testing::PrintToString(reporter.messages);
        const std::string line = "FONT DejaVu_Sans_12, <" + c.name + ">, " +
                                 std::to_string(s.m_nCharWidth) + ", " +
                                 std::to_string(s.m_nCharHeight) + ";";
        EXPECT_EQ(s.m_strWdlLine, line);
        EXPECT_EQ(ReadBytes(dir.Path("sheet.txt")),
                  "// Font generated by Letterkiln, Brackwater Software\r\nFONT DejaVu_Sans_12, <" +
                      c.bytes + ">, " + std::to_string(s.m_nCharWidth) + ", " +
                      std::to_string(s.m_nCharHeight) + ";\r\n");
    }
}

// The digit sheet keeps all ten drawn cells whole, every row, and its eleventh cell is
// background, whatever colour the outline has.
TEST(SheetGenerator, DigitSheetKeepsTenWholeCellsAndABackgroundSpace)
{
    ScratchDir dir;
    FontSheetSettings s = ReadySettings(dir);
    s.m_nFormat = kFormatDigits;
    s.m_nCharWidth = 12;
    s.m_bUseOutline = 1;
    SetEntry(s, 22, 0, 0, 0);  // a black outline
    s.m_bGenerateWdl = 0;
    RecordingReporter reporter;
    ASSERT_EQ(GenerateSheet(s, reporter).outcome, GenerationOutcome::Generated);
    const ReadBmp bmp = ReadSheetFile(dir.Path("sheet.bmp"));
    ASSERT_EQ(bmp.width, 132);
    ASSERT_EQ(bmp.height, s.m_nCharHeight);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("sheet.txt")));

    // The same drawing made by hand on the 12-cell surface.
    auto drawn = gdi::Surface::Create(144, bmp.height);
    {
        gdi::DeviceContext dc(*drawn);
        RenderGlyphs(dc, s, drawn->Bounds(), RenderMode::Sheet);
    }
    const std::vector<std::uint8_t> all = MapByExactColour(*drawn, s);
    for (std::int32_t y = 0; y < bmp.height; ++y) {
        for (std::int32_t x = 0; x < 132; ++x) {
            const std::uint8_t want = x < 120 ? all[std::size_t(y) * 144 + std::size_t(x)] : 20;
            ASSERT_EQ(bmp.At(x, y), want) << "at " << x << ", " << y;
        }
    }
}

TEST(SheetGenerator, FailuresSayWhatAndKeepEarlierFiles)
{
    struct Case {
        const char* name;
        std::int32_t charWidth;
        std::int32_t points;
        std::int32_t format;
        bool missingOutputDir;
        bool missingWdlDir;
        GenerationOutcome outcome;
        const char* messageStart;
    } cases[] = {
        {"negative width", -4, 72, kFormat256, false, false, GenerationOutcome::SheetRefused,
         "A character cell of -4 x "},
        {"width 0", 0, 72, kFormat256, false, false, GenerationOutcome::BitmapNotSaved,
         "Failed saving bitmap to:\n["},
        {"output directory missing", 10, 12, kFormat128, true, false,
         GenerationOutcome::BitmapNotSaved, "Failed saving bitmap to:\n["},
        {"definition directory missing", 10, 12, kFormat128, false, true,
         GenerationOutcome::DefinitionNotSaved, "Could not write WDL to file:\n"},
        // A format no radio button stands for, as a hand-edited settings file may hold.
        {"format 99", 10, 12, 99, false, false, GenerationOutcome::MissingChoice,
         "The sheet format 99 is unknown.\nChoose the format of 128 or 256 characters."},
        {"format -1", 10, 12, kFormatUnset, false, false, GenerationOutcome::MissingChoice,
         "The sheet format -1 is unknown.\nChoose the format of 128 or 256 characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        FontSheetSettings s = ReadySettings(dir);
        TakeChosenFont(s, ChosenFontDescription("DejaVu Sans", c.points, false, false), c.points);
        UpdateFontMetrics(s, CellWidthRule::Keep);
        s.m_nCharWidth = c.charWidth;
        s.m_nFormat = c.format;
        if (c.missingOutputDir)
            s.m_strOutputFile = dir.Path("nowhere/sheet.bmp");
        if (c.missingWdlDir)
            s.m_strWdlFile = dir.Path("nowhere/sheet.txt");
        WriteBytes(dir.Path("sheet.bmp"), "earlier");
        WriteBytes(dir.Path("sheet.txt"), "earlier text");

        RecordingReporter reporter;
        const GenerationResult result = GenerateSheet(s, reporter);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_FALSE(result.bitmap);
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].rfind(c.messageStart, 0), 0u) << reporter.messages[0];
        if (c.outcome == GenerationOutcome::BitmapNotSaved) {
            EXPECT_EQ(reporter.messages[0], "Failed saving bitmap to:\n[" + s.m_strOutputFile +
                                                "].\nThe directory may not exist.");
        }
        if (c.outcome == GenerationOutcome::DefinitionNotSaved) {
            EXPECT_EQ(ReadSheetFile(dir.Path("sheet.bmp")).width, 320);
        } else {
            EXPECT_EQ(ReadBytes(dir.Path("sheet.bmp")), "earlier");
        }
        EXPECT_EQ(ReadBytes(dir.Path("sheet.txt")), "earlier text");
    }
}

// A cell width of 1000 with a 72-point font in the 256 format is a large sheet but one a
// surface can hold: it is drawn and written whole.
TEST(SheetGenerator, DrawsALargeSheet)
{
    ScratchDir dir;
    FontSheetSettings s = ReadySettings(dir);
    TakeChosenFont(s, ChosenFontDescription("DejaVu Sans", 72, false, false), 72);
    UpdateFontMetrics(s, CellWidthRule::Keep);
    s.m_nCharWidth = 1000;
    s.m_nFormat = kFormat256;
    s.m_bGenerateWdl = 0;
    RecordingReporter reporter;
    const GenerationResult result = GenerateSheet(s, reporter);
    ASSERT_EQ(result.outcome, GenerationOutcome::Generated) << testing::PrintToString(reporter.messages);
    EXPECT_EQ(result.bitmap->Width(), 32000);
    EXPECT_EQ(result.bitmap->Height(), 8 * s.m_nCharHeight);
}

// The dialog's settings file reaches the check through the hooks: an output naming it is
// refused before anything is drawn or written.
TEST(SheetGenerator, RefusesAnOutputThatNamesTheSettingsFile)
{
    ScratchDir dir;
    FontSheetSettings s = ReadySettings(dir);
    WriteBytes(dir.Path("Letterkiln.ini"), "[RESOURCES]\n");
    s.m_strWdlFile = dir.Dir() + "/./Letterkiln.ini";
    SheetGenerationHooks hooks;
    hooks.settingsFile = dir.Path("Letterkiln.ini");
    RecordingReporter reporter;
    EXPECT_EQ(GenerateSheet(s, reporter, hooks).outcome, GenerationOutcome::OutputRefused);
    EXPECT_EQ(reporter.messages, (std::vector<std::string>{
                                     "The WDL file would replace the settings file:\n" +
                                     s.m_strWdlFile + "\nChoose another WDL file."}));
    EXPECT_EQ(ReadBytes(dir.Path("Letterkiln.ini")), "[RESOURCES]\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("sheet.bmp")));

    // With the definition off its path plays no part.
    s.m_bGenerateWdl = 0;
    hooks.loadBack = false;
    const GenerationResult result = GenerateSheet(s, reporter, hooks);
    EXPECT_EQ(result.outcome, GenerationOutcome::Generated);
    EXPECT_FALSE(result.bitmap);
    EXPECT_EQ(result.writtenFiles, (std::vector<std::string>{s.m_strOutputFile}));
}

// A size is drawn as asked up to the largest drawn em, and refused beyond it, whichever
// field of the description asks for it; the message names what the description asks for
// and what to choose instead.
TEST(SheetGenerator, RefusesAFontLargerThanItCanDraw)
{
    FontSheetSettings s;
    const std::string size = "\nChoose a size of at most 1536 points.";
    const std::string width = " pixels wide is too large to draw.\n"
                              "Choose the font again, so that it takes its own width.";
    struct Case {
        std::int32_t height;
        std::int32_t width;
        std::string refusal;  // empty: drawn
    } cases[] = {
        {-2048, 0, ""},
        {-16, 0, ""},
        {-2049, 0, "A font of 1537 points is too large to draw." + size},
        {-13333, 0, "A font of 10000 points is too large to draw." + size},
        {-13333, 100000, "A font of 10000 points is too large to draw." + size},
        {2049, 0, "A font 2049 pixels high is too large to draw." + size},
        {-16, 100000, "A font 100000" + width},
        {-1, 1000000, "A font 1000000" + width},
        {-16, -100000, "A font -100000" + width},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " / " << c.width);
        TakeChosenFont(s, ChosenFontDescription("DejaVu Sans", 12, false, false), 8);
        s.m_pLogFont->lfHeight = c.height;
        s.m_pLogFont->lfWidth = c.width;
        const std::optional<Refusal> refusal = CheckFontSize(s);
        ASSERT_EQ(refusal.has_value(), !c.refusal.empty());
        if (refusal) {
            EXPECT_EQ(refusal->message, c.refusal);
        }
    }
}

#ifndef _WIN32
// (Windows: SheetGeneratorWin32Test.cpp.)
// A sheet written into a FIFO cannot be loaded back, and the load-back says so at once
// instead of waiting for a writer.
TEST(SheetGenerator, LoadingASheetBackFromAFifoDoesNotBlock)
{
    ScratchDir dir;
    FontSheetSettings s = ReadySettings(dir);
    s.m_bGenerateWdl = 0;
    s.m_strOutputFile = dir.Path("fifo.bmp");
    ASSERT_EQ(::mkfifo(s.m_strOutputFile.c_str(), 0600), 0);
    for (const bool loadBack : {true, false}) {
        SCOPED_TRACE(loadBack);
        // The reader end is open before the sheet is written (a non-blocking open returns
        // at once, writer or not), so that the generator's open for writing finds it; a
        // thread drains the FIFO, so that the write itself completes. It stops at the end
        // of the data once the generator is done.
        const int fd = ::open(s.m_strOutputFile.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(fd, 0);
        std::atomic<bool> generated = false;
        std::size_t drained = 0;
        std::thread reader([&] {
            char buffer[65536];
            for (;;) {
                const ssize_t got = ::read(fd, buffer, sizeof buffer);
                if (got > 0) {
                    drained += std::size_t(got);
                    continue;
                }
                // 0: no writer (yet, or any more); -1 (EAGAIN): a writer, nothing written yet.
                if (got == 0 && generated)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        ExpectSheetThroughPipe(s, loadBack, [&] {
            generated = true;
            reader.join();
            ::close(fd);
            return drained;
        });
    }
}
#endif
