/*
 * Writes files of known bytes into a scratch folder, reads them back through ReadPaletteFile and
 * compares the result with the 768 bytes each layout should supply. A file with a pcx extension,
 * in any letter case, supplies its last 768 bytes; the other names supply their first 768. The
 * stored triples come back with their outer bytes exchanged, and SwapRedBlue is checked for that
 * same exchange in memory, without a file.
 */
#include "palette/PaletteReader.h"

#include "support/PaletteBytes.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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

    // pal.pcx.raw holds the same bytes as GAME.PCX yet expects bytes 0 to 767 instead of 132 to
    // 899, so only the last extension counts. In exact.pcx both ranges coincide.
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
        const Result<Palette> palette = ReadPaletteFile(dir.Path(c.name));
        // A failed read ends the test here, before the result is dereferenced.
        ASSERT_TRUE(palette.Ok()) << c.name << ": " << palette.Reason();
        EXPECT_EQ(*palette, c.expected) << c.name;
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
    const Result<Palette> palette = ReadPaletteFile(dir.Path("a.lmp"));
    ASSERT_TRUE(palette.Ok()) << palette.Reason();
    EXPECT_EQ((*palette)[0], 30);
    EXPECT_EQ((*palette)[1], 20);
    EXPECT_EQ((*palette)[2], 10);
}

TEST(PaletteReader, SwapRedBlueExchangesOuterBytesOfEachEntry)
{
    Palette p{};
    // Values wrap at 256, so the entry at byte 255 holds 255, 0, 1 and must become 1, 0, 255.
    for (std::size_t k = 0; k < p.size(); ++k)
        p[k] = std::uint8_t(k);
    SwapRedBlue(p);
    for (std::size_t i = 0; i < p.size(); i += 3) {
        ASSERT_EQ(p[i], std::uint8_t(i + 2));
        ASSERT_EQ(p[i + 1], std::uint8_t(i + 1));
        ASSERT_EQ(p[i + 2], std::uint8_t(i));
    }
}
