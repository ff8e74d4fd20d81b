/*
 * Runs LoadPalette and LoadChosenPalette on scratch files that are whole, short, empty, missing,
 * locked or not regular files at all, and on paths with blanks around them. The settings record is
 * both input and output: a test puts in a path, loads, then checks the status, the recorded
 * messages and what the record holds afterwards. LoadPalette trims the path and otherwise leaves
 * it, whereas LoadChosenPalette also resets the colour indexes on success and clears the path on
 * failure.
 */
#include "sheet/PaletteLoader.h"

#include "support/PaletteBytes.h"
#include "support/RecordingReporter.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A palette that differs from anything a test file holds, to see that failures keep it.
Palette Marker()
{
    Palette p{};
    p.fill(0xA5);
    return p;
}

} // namespace

TEST(PaletteLoader, FailuresSayWhyAndKeepThePalette)
{
    ScratchDir dir;
    WriteBytes(dir.Path("empty.raw"), "");
    // A raw palette takes 256 * 3 = 768 bytes, so 767 is the longest file that must still fail.
    WriteBytes(dir.Path("short.lmp"), PatternBytes(767, 4));
    WriteBytes(dir.Path("short.pcx"), PatternBytes(767, 5));
    WriteBytes(dir.Path("empty.pcx"), "");
    ASSERT_TRUE(std::filesystem::create_directory(dir.Path("adir")));

    const std::string cannotOpen = "Could not open the palette file.";
    const std::string cannotRead = "Could not read from the palette file.";
    const std::string noPalette = "Could not find palette in palette file.";
    struct Case {
        std::string path;
        std::string message;
    };
    // The extension decides the message: 767 bytes give a read failure as .lmp but a missing
    // palette as .pcx. On Linux a directory can be opened for reading, so its case needs the
    // loader to look at the kind of file.
    std::vector<Case> cases = {
        {dir.Path("missing.raw"), cannotOpen},
        {dir.Path("adir"), cannotOpen},
        {dir.Path("empty.raw"), cannotRead},
        {dir.Path("short.lmp"), cannotRead},
        {dir.Path("short.pcx"), noPalette},
        {dir.Path("empty.pcx"), noPalette},
    };
#ifdef _WIN32
    // Devices by their reserved names, in any folder and with any extension: never read.
    cases.push_back({"CON", cannotOpen});
    cases.push_back({dir.Path("nul.raw"), cannotOpen});
    cases.push_back({"\\\\.\\pipe\\letterkiln-palette", cannotOpen});
#else
    ASSERT_EQ(::mkfifo(dir.Path("fifo.raw").c_str(), 0644), 0);
    // The reader's own memory as a file: it opens as a regular file, but reading at
    // offset 0 fails (a read error, also for root).
    ASSERT_EQ(::symlink("/proc/self/mem", dir.Path("mem.raw").c_str()), 0);
    cases.push_back({dir.Path("fifo.raw"), cannotOpen});  // would block; never read
    cases.push_back({"/dev/zero", cannotOpen});           // would never end
    cases.push_back({dir.Path("mem.raw"), cannotRead});
#endif
    for (const Case& c : cases) {
        FontSheetSettings s;
        s.m_palette = Marker();
        s.m_strPaletteFile = c.path;
        RecordingReporter reporter;
        EXPECT_FALSE(LoadPalette(s, reporter).Ok()) << c.path;
        // Comparing the whole list also proves that one failure gives exactly one message; the
        // reporter is new for each case so that nothing carries over.
        EXPECT_EQ(reporter.messages, std::vector<std::string>{c.message}) << c.path;
        EXPECT_EQ(s.m_palette, Marker()) << c.path;
        EXPECT_EQ(s.m_strPaletteFile, c.path);
    }
}

TEST(PaletteLoader, UnreadableFileCannotBeOpened)
{
#ifdef _WIN32
    // GTEST_SKIP returns from the test, so on Windows the rest is compiled but not run; that is
    // why chmod has its own guard below.
    GTEST_SKIP() << "Windows has no permission bits to take away; a file locked by another "
                    "program is its counterpart";
#else
    if (::geteuid() == 0)
        GTEST_SKIP() << "file permissions do not stop root from reading";
#endif
    ScratchDir dir;
    const std::string path = dir.Path("locked.raw");
    // All 768 bytes are there, so only the permissions can make the load fail. They are taken away
    // after the write, which needs them.
    WriteBytes(path, PatternBytes(768, 6));
#ifndef _WIN32
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
#endif
    FontSheetSettings s;
    s.m_palette = Marker();
    s.m_strPaletteFile = path;
    RecordingReporter reporter;
    EXPECT_FALSE(LoadPalette(s, reporter).Ok());
    EXPECT_EQ(reporter.messages, std::vector<std::string>{"Could not open the palette file."});
    EXPECT_EQ(s.m_palette, Marker());
}

TEST(PaletteLoader, PathIsTrimmedInPlaceWhateverTheOutcome)
{
    ScratchDir dir;
    const std::string bytes = PatternBytes(768, 7);
    WriteBytes(dir.Path("pal.raw"), bytes);

    FontSheetSettings s;
    s.m_strPaletteFile = " \t" + dir.Path("pal.raw") + " \r\n";
    RecordingReporter reporter;
    EXPECT_TRUE(LoadPalette(s, reporter).Ok());
    EXPECT_EQ(s.m_strPaletteFile, dir.Path("pal.raw"));
    EXPECT_EQ(s.m_palette, Expected(bytes));

    // No such file was written. The path must come back trimmed although the load fails, and the
    // message this adds is why the reporter is cleared before the next case.
    s.m_strPaletteFile = "  " + dir.Path("gone.raw") + "  ";
    EXPECT_FALSE(LoadPalette(s, reporter).Ok());
    EXPECT_EQ(s.m_strPaletteFile, dir.Path("gone.raw"));

    // Blanks only: no file, no message.
    reporter.messages.clear();
    s.m_strPaletteFile = " \t ";
    s.m_palette = Marker();
    EXPECT_FALSE(LoadPalette(s, reporter).Ok());
    EXPECT_EQ(s.m_strPaletteFile, "");
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(s.m_palette, Marker());
}

// A chosen palette starts the four colours afresh; one that fails leaves no palette
// chosen and the colours as they were.
TEST(PaletteLoader, ChosenPaletteResetsTheColoursOrEmptiesThePath)
{
    ScratchDir dir;
    WriteBytes(dir.Path("pal.raw"), PatternBytes(768, 8));
    FontSheetSettings s;
    // Start values outside 0 to 3, so that a reset shows in each of the four.
    s.m_nBackIndex = 10;
    s.m_nForeIndex = 11;
    s.m_nOutlineIndex = 12;
    s.m_nShadowIndex = 13;
    s.m_strPaletteFile = dir.Path("pal.raw");
    RecordingReporter reporter;
    ASSERT_TRUE(LoadChosenPalette(s, reporter).Ok());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{s.m_nBackIndex, s.m_nForeIndex, s.m_nOutlineIndex, s.m_nShadowIndex}),
              (std::array{0, 1, 2, 3}));
    EXPECT_EQ(s.m_strPaletteFile, dir.Path("pal.raw"));

    // The successful load left 1 here; 200 tells colours that were kept from colours that were
    // reset again.
    s.m_nForeIndex = 200;
    s.m_palette = Marker();
    s.m_strPaletteFile = dir.Path("gone.raw");
    const Status failed = LoadChosenPalette(s, reporter);
    ASSERT_FALSE(failed.Ok());
    EXPECT_EQ(failed.Error().errorNumber, ENOENT);
    EXPECT_EQ(s.m_strPaletteFile, "");
    EXPECT_EQ(s.m_nForeIndex, 200);
    EXPECT_EQ(s.m_palette, Marker());
    // The reporter served both loads, so a single message also shows that the successful one
    // reported nothing.
    EXPECT_EQ(reporter.messages, std::vector<std::string>{"Could not open the palette file."});
}
