#include "palette/PaletteReader.h"

#include "../sheet/ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// 768 + extra bytes; byte k holds k * 7 + seed, so every position is recognisable.
std::string PatternBytes(std::size_t size, int seed)
{
    std::string bytes(size, '\0');
    for (std::size_t k = 0; k < size; ++k)
        bytes[k] = char((k * 7 + std::size_t(seed)) & 0xFF);
    return bytes;
}

// The palette the reader should make of 768 file bytes (red, green, blue triples).
Palette Expected(std::string_view fileBytes)
{
    Palette p{};
    for (int i = 0; i < kPaletteEntries; ++i) {
        const std::size_t at = std::size_t(3 * i);
        p[at] = std::uint8_t(fileBytes[at + 2]);
        p[at + 1] = std::uint8_t(fileBytes[at + 1]);
        p[at + 2] = std::uint8_t(fileBytes[at]);
    }
    return p;
}

// A palette that differs from anything a test file holds, to see that failures keep it.
Palette Marker()
{
    Palette p{};
    p.fill(0xA5);
    return p;
}

} // namespace

TEST(PaletteReader, LoadsTheRightBytesOfEachLayout)
{
    ScratchDir dir;
    const std::string raw800 = PatternBytes(800, 1);
    const std::string pcx900 = PatternBytes(900, 2);
    const std::string pcx768 = PatternBytes(768, 3);
    WriteBytes(dir.Path("pal.raw"), raw800);
    WriteBytes(dir.Path("GAME.PCX"), pcx900);
    WriteBytes(dir.Path("game.Pcx"), pcx900);
    WriteBytes(dir.Path("exact.pcx"), pcx768);
    WriteBytes(dir.Path("pal.pcx.raw"), pcx900);
    WriteBytes(dir.Path("noext"), raw800);
    WriteBytes(dir.Path("p"), raw800);

    struct Case {
        const char* name;
        Palette expected;
    } cases[] = {
        {"pal.raw", Expected(std::string_view(raw800).substr(0, 768))},   // last 32 ignored
        {"GAME.PCX", Expected(std::string_view(pcx900).substr(900 - 768))},
        {"game.Pcx", Expected(std::string_view(pcx900).substr(900 - 768))},
        {"exact.pcx", Expected(pcx768)},
        {"pal.pcx.raw", Expected(std::string_view(pcx900).substr(0, 768))},
        {"noext", Expected(std::string_view(raw800).substr(0, 768))},
        {"p", Expected(std::string_view(raw800).substr(0, 768))},
    };
    for (const Case& c : cases) {
        FontSheetSettings s;
        s.m_strPaletteFile = dir.Path(c.name);
        RecordingReporter reporter;
        EXPECT_TRUE(LoadPalette(s, reporter)) << c.name;
        EXPECT_TRUE(reporter.messages.empty()) << c.name;
        EXPECT_EQ(s.m_palette, c.expected) << c.name;
    }
}

TEST(PaletteReader, FirstTripleBecomesBlueGreenRed)
{
    ScratchDir dir;
    std::string bytes(768, '\0');
    bytes[0] = 10;
    bytes[1] = 20;
    bytes[2] = 30;
    WriteBytes(dir.Path("a.lmp"), bytes);
    FontSheetSettings s;
    s.m_strPaletteFile = dir.Path("a.lmp");
    RecordingReporter reporter;
    ASSERT_TRUE(LoadPalette(s, reporter));
    EXPECT_EQ(s.m_palette[0], 30);
    EXPECT_EQ(s.m_palette[1], 20);
    EXPECT_EQ(s.m_palette[2], 10);
    EXPECT_EQ(s.PaletteColor(0), gdi::RGB(10, 20, 30));
}

TEST(PaletteReader, FailuresSayWhyAndKeepThePalette)
{
    ScratchDir dir;
    WriteBytes(dir.Path("empty.raw"), "");
    WriteBytes(dir.Path("short.lmp"), PatternBytes(767, 4));
    WriteBytes(dir.Path("short.pcx"), PatternBytes(767, 5));
    WriteBytes(dir.Path("empty.pcx"), "");
    ASSERT_EQ(::mkdir(dir.Path("adir").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(dir.Path("fifo.raw").c_str(), 0644), 0);
    // The reader's own memory as a file: it opens as a regular file, but reading at
    // offset 0 fails (a read error, also for root).
    ASSERT_EQ(::symlink("/proc/self/mem", dir.Path("mem.raw").c_str()), 0);

    const std::string cannotOpen = "Could not open the palette file.";
    const std::string cannotRead = "Could not read from the palette file.";
    const std::string noPalette = "Could not find palette in palette file.";
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {dir.Path("missing.raw"), cannotOpen},
        {dir.Path("adir"), cannotOpen},
        {dir.Path("fifo.raw"), cannotOpen},  // would block; never read
        {"/dev/zero", cannotOpen},           // would never end
        {dir.Path("empty.raw"), cannotRead},
        {dir.Path("short.lmp"), cannotRead},
        {dir.Path("short.pcx"), noPalette},
        {dir.Path("empty.pcx"), noPalette},
        {dir.Path("mem.raw"), cannotRead},
    };
    for (const Case& c : cases) {
        FontSheetSettings s;
        s.m_palette = Marker();
        s.m_strPaletteFile = c.path;
        RecordingReporter reporter;
        EXPECT_FALSE(LoadPalette(s, reporter)) << c.path;
        EXPECT_EQ(reporter.messages, std::vector<std::string>{c.message}) << c.path;
        EXPECT_EQ(s.m_palette, Marker()) << c.path;
        EXPECT_EQ(s.m_strPaletteFile, c.path);
    }
}

TEST(PaletteReader, UnreadableFileCannotBeOpened)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "file permissions do not stop root from reading";
    ScratchDir dir;
    const std::string path = dir.Path("locked.raw");
    WriteBytes(path, PatternBytes(768, 6));
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    FontSheetSettings s;
    s.m_palette = Marker();
    s.m_strPaletteFile = path;
    RecordingReporter reporter;
    EXPECT_FALSE(LoadPalette(s, reporter));
    EXPECT_EQ(reporter.messages, std::vector<std::string>{"Could not open the palette file."});
    EXPECT_EQ(s.m_palette, Marker());
}

TEST(PaletteReader, PathIsTrimmedInPlaceWhateverTheOutcome)
{
    ScratchDir dir;
    const std::string bytes = PatternBytes(768, 7);
    WriteBytes(dir.Path("pal.raw"), bytes);

    FontSheetSettings s;
    s.m_strPaletteFile = " \t" + dir.Path("pal.raw") + " \r\n";
    RecordingReporter reporter;
    EXPECT_TRUE(LoadPalette(s, reporter));
    EXPECT_EQ(s.m_strPaletteFile, dir.Path("pal.raw"));
    EXPECT_EQ(s.m_palette, Expected(bytes));

    s.m_strPaletteFile = "  " + dir.Path("gone.raw") + "  ";
    EXPECT_FALSE(LoadPalette(s, reporter));
    EXPECT_EQ(s.m_strPaletteFile, dir.Path("gone.raw"));

    // Blanks only: no file, no message.
    reporter.messages.clear();
    s.m_strPaletteFile = " \t ";
    s.m_palette = Marker();
    EXPECT_FALSE(LoadPalette(s, reporter));
    EXPECT_EQ(s.m_strPaletteFile, "");
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(s.m_palette, Marker());
}

TEST(PaletteReader, SwapRedBlueExchangesOuterBytesOfEachEntry)
{
    Palette p{};
    for (std::size_t k = 0; k < p.size(); ++k)
        p[k] = std::uint8_t(k);
    SwapRedBlue(p);
    for (std::size_t i = 0; i < p.size(); i += 3) {
        ASSERT_EQ(p[i], std::uint8_t(i + 2));
        ASSERT_EQ(p[i + 1], std::uint8_t(i + 1));
        ASSERT_EQ(p[i + 2], std::uint8_t(i));
    }
}
