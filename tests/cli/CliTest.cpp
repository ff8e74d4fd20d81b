#include "CliOptions.h"
#include "CliTestSupport.h"
#include "sheet/FontSheetSettings.h"

#include "support/LittleEndian.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using clitest::CliRun;
using clitest::kPalette;
using clitest::RunCliWith;

// Arguments that generate a 128-character sheet of DejaVu Sans into dir.
std::vector<std::string> Basic(const ScratchDir& dir, std::vector<std::string> more = {})
{
    std::vector<std::string> args = {"--settings", dir.Path("Letterkiln.ini"), "--font",
                                     "DejaVu Sans", "--size", "12", "--palette", kPalette,
                                     "--out", dir.Path("sheet.bmp"), "--wdl", dir.Path("sheet.txt")};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

} // namespace

TEST(CliOptions, RefusesWhatItCannotUse)
{
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"},
        {"--size"},
        {"--size", "0"},
        {"--size", "12pt"},
        {"--size", "99999999999"},
        {"--colors", "1,2,3"},
        {"--colors", "1,2,3,4,5"},
        {"--colors", "0,15,4,256"},
        {"--colors", "-1,15,4,8"},
        {"--colors", "a,b,c,d"},
        {"--colors", "1,,3,4"},
        {"--shadow", "0"},
        {"--shadow", "16"},
        {"--outline", "4"},
        {"--width", "ten"},
        {"--width", "-1"},
        {"--width", "1001"},
        {"--width", "2147483648"},
        {"--width", "+-5"},
        {"--width", "++5"},
        {"--format", "512"},
        {"--bold=yes"},
        {"--wdl", "a.txt", "--no-wdl"},
        {"--shadow", "2", "--no-shadow"},
        {"--outline", "1", "--no-outline"},
        {"stray"},
        {"-x"},
        {"--size", "8,,12"},
        {"--size", "8,12,"},
        {"--size", ",8"},
        {"--size", "8,0"},
        {"--size", "8;12"},
        // Beyond the largest size drawn as it is asked for.
        {"--size", "1537"},
        {"--size", "10000"},
        {"--size", "8,10000"},
        {"--strict=yes"},
        {"--version=2"},
        {"--fixed-only"},
        {"--list-fonts", "--font", "DejaVu Sans"},
        {"--list-fonts", "--size", "12"},
        // A path that is empty or only blanks names nothing, and a file's path does not end
        // in '/'.
        {"--out-dir", ""},
        {"--out-dir", " "},
        {"--out-dir=\t"},
        {"--out-dir", " \n "},
        {"--out", ""},
        {"--out", "   "},
        {"--out", "x.bmp/"},
        {"--wdl", "\t"},
        {"--wdl", "defs/"},
        {"--palette", " "},
        {"--settings", ""},
        {"--settings", "\r"},
        {"--jobs", "0"},
        {"--jobs", "65"},
        {"--out-dir", "d", "--out", "a.bmp"},
        {"--out-dir", "d", "--wdl", "a.txt"},
        // One file name for several fonts.
        {"--size", "8,12", "--out", "a.bmp"},
        {"--font", "A", "--font", "B", "--wdl", "a.txt"},
        {"--size", "8,12", "--fnt", "a.fnt"},
        {"--out-dir", "d", "--fnt", "a.fnt"},
        // The descriptor's and the PNG's own choices.
        {"--fnt", ""},
        {"--fnt", "fonts/"},
        {"--fnt-format", "xml"},
        {"--fnt", "a.fnt", "--fnt-format", "json"},
        {"--png-kind", "rgba"},
        {"--png", "--png-kind", "gray"},
        {"--png=yes"},
        {"--png", "--out", "sheet.BMP"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(testing::PrintToString(args));
        const CliParseResult parsed = ParseCliOptions(args);
        EXPECT_FALSE(parsed.options);
        EXPECT_FALSE(parsed.error.empty());
        const CliRun run = RunCliWith(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(CliOptions, ReadsEveryOption)
{
    const CliParseResult parsed = ParseCliOptions(
        {"--format", "digits", "--colors=9,8,7,6", "--width", "1000", "--font", "Face Name",
         "--size=1536", "--bold", "--italic", "--shadow", "15", "--outline", "3", "--palette",
         " p.pcx", "--out", "o.bmp\t", "--wdl", "w .txt", "--settings", "s.ini "});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const CliOptions& o = *parsed.options;
    EXPECT_EQ(o.format, kFormatDigits);
    EXPECT_EQ(o.colors, (std::array<std::int32_t, 4>{9, 8, 7, 6}));
    EXPECT_EQ(o.charWidth, 1000);
    EXPECT_EQ(o.faces, std::vector<std::string>{"Face Name"});
    EXPECT_EQ(o.points, std::vector<std::int32_t>{1536});
    EXPECT_TRUE(o.bold && o.italic && o.ChoosesFont());
    EXPECT_EQ(o.shadowSize, 15);
    EXPECT_EQ(o.outlineSize, 3);
    // Paths as they were typed.
    EXPECT_EQ(o.paletteFile, " p.pcx");
    EXPECT_EQ(o.outputFile, "o.bmp\t");
    EXPECT_EQ(o.wdlFile, "w .txt");
    EXPECT_EQ(o.settingsFile, "s.ini ");
    EXPECT_FALSE(o.noWdl || o.help);
    EXPECT_FALSE(o.fntFile || o.fntFormat || o.png || o.pngKind);

    const CliParseResult files = ParseCliOptions(
        {"--fnt", "f .fnt", "--fnt-format=xml", "--png", "--png-kind", "rgba", "--out", "s.png"});
    ASSERT_TRUE(files.options) << files.error;
    EXPECT_EQ(files.options->fntFile, "f .fnt");
    EXPECT_EQ(files.options->fntFormat, BmFontFormat::Xml);
    EXPECT_TRUE(files.options->png);
    EXPECT_EQ(files.options->pngKind, PngKind::Rgba);

    for (const char* option : {"--help", "-h"}) {
        const CliRun help = RunCliWith({option});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out, CliUsage());
        EXPECT_NE(help.out.find("--colors B,F,O,S"), std::string::npos);
    }
    const CliRun version = RunCliWith({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "letterkiln-cli 1.0\n");
}

// Faces add up, one sheet each; a size list gives one sheet a size, and a later --size
// replaces an earlier one, as any option that takes one value does.
TEST(CliOptions, ReadsSeveralFontsAndTheListOptions)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> faces;
        std::vector<std::int32_t> points;
        std::size_t fonts;
    } cases[] = {
        {{"--size", "8,10,12"}, {}, {8, 10, 12}, 3},
        {{"--size=8,+10", "--font", "A"}, {"A"}, {8, 10}, 2},
        {{"--size", "8,10", "--size", "16"}, {}, {16}, 1},
        {{"--font", "A", "--font=B,C", "--font", "A"}, {"A", "B,C", "A"}, {}, 3},
        {{"--font", "A", "--font", "B", "--size", "8,10,12", "--out-dir", "d"}, {"A", "B"}, {8, 10, 12}, 6},
        {{"--bold"}, {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliParseResult parsed = ParseCliOptions(c.args);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->faces, c.faces);
        EXPECT_EQ(parsed.options->points, c.points);
        EXPECT_EQ(parsed.options->FontCount(), c.fonts);
        EXPECT_TRUE(parsed.options->ChoosesFont());
    }

    const CliParseResult list = ParseCliOptions({"--fixed-only", "--list-fonts"});
    ASSERT_TRUE(list.options) << list.error;
    EXPECT_TRUE(list.options->listFonts && list.options->fixedOnly);
    const CliParseResult run = ParseCliOptions({"--strict", "--out-dir=sheets", "--size", "8", "--jobs=4"});
    ASSERT_TRUE(run.options) << run.error;
    EXPECT_TRUE(run.options->strict);
    EXPECT_EQ(run.options->jobs, 4);
    EXPECT_EQ(run.options->outDir, "sheets");
}

TEST(Cli, GeneratesAndPrintsTheFontLine)
{
    ScratchDir dir;
    const CliRun run = RunCliWith(Basic(dir, {"--colors", "0,15,4,8", "--shadow", "2", "--width", "10"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // Only the note on the characters wider than the 10-pixel cell.
    EXPECT_EQ(run.err.rfind("letterkiln-cli: note: in " + dir.Path("sheet.bmp") + ", ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(" 87 'W'"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    const std::string bmp = ReadBytes(dir.Path("sheet.bmp"));
    ASSERT_GE(bmp.size(), 1078u);
    EXPECT_EQ(std::int32_t(Le32(bmp, 18)), 32 * 12);
    const std::int32_t cellHeight = std::int32_t(Le32(bmp, 22)) / 4;
    EXPECT_EQ(run.out, "FONT DejaVu_Sans_12, <sheet.bmp>, 12, " + std::to_string(cellHeight) + ";\n");
    EXPECT_EQ(ReadBytes(dir.Path("sheet.txt")),
              "// Font generated by Letterkiln, Brackwater Software\r\n" +
                  run.out.substr(0, run.out.size() - 1) + "\r\n");
    // No settings file is ever written.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Letterkiln.ini")));
}

TEST(Cli, NoWdlStillPrintsTheLine)
{
    ScratchDir dir;
    std::vector<std::string> args = Basic(dir, {"--no-wdl"});
    args.erase(args.end() - 3, args.end() - 1);  // drop "--wdl FILE"
    const CliRun run = RunCliWith(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("FONT DejaVu_Sans_12, <sheet.bmp>, ", 0), 0u) << run.out;
    EXPECT_FALSE(std::filesystem::exists(dir.Path("sheet.txt")));
}

// The font comes first, so --width wins over the widest character whatever the order
// on the command line; --palette resets the colours unless --colors says otherwise.
TEST(Cli, AppliesOptionsInTheDialogsOrder)
{
    ScratchDir dir;
    std::vector<std::string> args = {"--width", "7", "--colors", "1,2,3,4"};
    const std::vector<std::string> basic = Basic(dir);
    args.insert(args.end(), basic.begin(), basic.end());
    const CliRun run = RunCliWith(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(", 7, "), std::string::npos) << run.out;
    const std::string bmp = ReadBytes(dir.Path("sheet.bmp"));
    std::set<std::uint8_t> used(bmp.begin() + 1078, bmp.end());
    EXPECT_TRUE(used.count(1) && used.count(2)) << "background 1 and characters 2";
    EXPECT_FALSE(used.count(0));
}

// A shadow and an outline the settings file has on are turned off by the options: the
// cell loses the shadow offset and the sheet holds no outline or shadow pixels.
TEST(Cli, NoShadowAndNoOutlineOverrideTheSettingsFile)
{
    ScratchDir dir;
    WriteBytes(dir.Path("Letterkiln.ini"),
               "[RESOURCES]\r\nUSESHADOW=1\r\nSHADOWSIZE=5\r\nUSEOUTLINE=1\r\nOUTLINESIZE=2\r\n");
    const std::vector<std::string> common = {"--colors", "0,15,4,8", "--width", "10"};
    std::vector<std::string> withEffects = Basic(dir, common);
    const CliRun on = RunCliWith(withEffects);
    ASSERT_EQ(on.status, 0) << on.err;
    EXPECT_NE(on.out.find(", 15, "), std::string::npos) << on.out;
    const std::string onBmp = ReadBytes(dir.Path("sheet.bmp"));
    const std::set<std::uint8_t> onUsed(onBmp.begin() + 1078, onBmp.end());
    // (At this size a 2-pixel pen may cover the character colour entirely.)
    EXPECT_TRUE(onUsed.count(0) && onUsed.count(4) && onUsed.count(8));

    std::vector<std::string> without = withEffects;
    without.insert(without.end(), {"--no-shadow", "--no-outline"});
    const CliRun off = RunCliWith(without);
    ASSERT_EQ(off.status, 0) << off.err;
    EXPECT_NE(off.out.find(", 10, "), std::string::npos) << off.out;
    const std::string offBmp = ReadBytes(dir.Path("sheet.bmp"));
    const std::set<std::uint8_t> offUsed(offBmp.begin() + 1078, offBmp.end());
    EXPECT_EQ(offUsed, (std::set<std::uint8_t>{0, 15}));
}

TEST(Cli, GenerationFailuresExitWithOneAndTheMessage)
{
    struct Case {
        std::vector<std::string> more;
        std::string err;
    } cases[] = {
        {{"--width", "0"}, "Failed saving bitmap to:\n["},
        // After the dialog's message, the path and the system's reason.
        {{"--palette", "/nonexistent/p.raw"},
         "Could not open the palette file.\n"
         "letterkiln-cli: /nonexistent/p.raw: No such file or directory\n"
         "You must choose a Palette by pressing the\n... button in the Preperties group.\n"},
        {{"--out", "/nonexistent/dir/sheet.bmp"},
         "Failed saving bitmap to:\n[/nonexistent/dir/sheet.bmp].\nThe directory may not exist.\n"
         "letterkiln-cli: /nonexistent/dir/sheet.bmp: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        ScratchDir dir;
        const CliRun run = RunCliWith(Basic(dir, c.more));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

// Values of a settings file that no sheet can be drawn with: the refusal names the cause.
// A font too large is measured at the largest size drawn, so its refusal comes before the
// sheet's size; a width of the description's own is no matter of the point size.
TEST(Cli, SettingsThatCannotBeDrawnAreRefusedForTheirCause)
{
    struct Case {
        std::string settings;
        std::string err;
    } cases[] = {
        {"FACENAME=DejaVu Sans\nHEIGHT=-13333\n",
         "A font of 10000 points is too large to draw.\nChoose a size of at most 1536 points.\n"},
        {"FACENAME=DejaVu Sans\nHEIGHT=2147483647\n",
         "A font 2147483647 pixels high is too large to draw.\nChoose a size of at most 1536 points.\n"},
        {"FACENAME=DejaVu Sans\nHEIGHT=-16\nWIDTH=1000000\n",
         "A font 1000000 pixels wide is too large to draw.\n"
         "Choose the font again, so that it takes its own width.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        ScratchDir dir;
        WriteBytes(dir.Path("Letterkiln.ini"), "[RESOURCES]\n" + c.settings);
        const CliRun run = RunCliWith({"--settings", dir.Path("Letterkiln.ini"), "--palette", kPalette,
                                       "--out", dir.Path("sheet.bmp")});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
        EXPECT_TRUE(dir.Entries() == std::vector<std::string>{"Letterkiln.ini"});
    }
}

// --out-dir is made with every folder above it that is missing; a part of it that is not
// a directory refuses the run with one line before anything is drawn.
TEST(Cli, TheOutputDirectoryIsMadeOrRefused)
{
    ScratchDir dir;
    WriteBytes(dir.Path("file"), "x");
    const std::string deep = dir.Path("a/b/c");
    const CliRun made = RunCliWith({"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans", "--size",
                                    "8,10", "--palette", kPalette, "--out-dir", deep + "/"});
    ASSERT_EQ(made.status, 0) << made.err;
    for (const char* name : {"DejaVu_8.bmp", "DejaVu_8.txt", "DejaVu10.bmp", "DejaVu10.txt"})
        EXPECT_TRUE(std::filesystem::is_regular_file(deep + "/" + name)) << name;

    struct Case {
        std::string outDir;
        std::string err;
    } refused[] = {
        {dir.Path("file"), "letterkiln-cli: --out-dir " + dir.Path("file") + " is not a directory.\n"},
        {dir.Path("file/sub"), "letterkiln-cli: --out-dir " + dir.Path("file/sub") + " cannot be made: " +
                                   dir.Path("file") + " is not a directory.\n"},
        {dir.Path("file/"), "letterkiln-cli: --out-dir " + dir.Path("file/") + " cannot be made: " +
                                dir.Path("file") + " is not a directory.\n"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.outDir);
        const CliRun run = RunCliWith({"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans",
                                       "--palette", kPalette, "--out-dir", c.outDir});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_EQ(ReadBytes(dir.Path("file")), "x");
}

// A sheet wider or higher than most image tools and graphics hardware take is written, and
// a note says so; --strict does not count it.
TEST(Cli, NotesASheetLargerThanManyToolsTake)
{
    ScratchDir dir;
    const CliRun run = RunCliWith({"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans", "--size", "6",
                                   "--width", "1000", "--palette", kPalette, "--out", dir.Path("wide.bmp"),
                                   "--strict"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string bmp = ReadBytes(dir.Path("wide.bmp"));
    ASSERT_GE(bmp.size(), 1078u);
    EXPECT_EQ(std::int32_t(Le32(bmp, 18)), 32000);
    EXPECT_EQ(run.err, "letterkiln-cli: note: " + dir.Path("wide.bmp") + " is 32000 x " +
                           std::to_string(std::int32_t(Le32(bmp, 22))) +
                           " pixels; many image tools and graphics cards take at most 16384 pixels a side.\n");

    const CliRun small = RunCliWith({"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans", "--size", "6",
                                     "--width", "512", "--palette", kPalette, "--out", dir.Path("wide.bmp")});
    EXPECT_EQ(small.status, 0);
    EXPECT_EQ(small.err, "");
}

TEST(Cli, AFaceNoFontHasIsReplacedByTheOneFound)
{
    ScratchDir dir;
    std::vector<std::string> args = Basic(dir);
    args[3] = "No Such Face Anywhere";
    const CliRun run = RunCliWith(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("no font named \"No Such Face Anywhere\""), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("No_Such"), std::string::npos) << run.out;
}

// Hand-edited and damaged settings files: the run goes on with sound values and the file
// is left exactly as it was.
TEST(Cli, SurvivesAnySettingsFile)
{
    const std::string longFace(100, 'F');
    const std::string cases[] = {
        "",
        std::string("\x00\xff\xfe garbage \x01\x02[[[=\n\x7f", 21),
        "PALETTEFILE=x\nFORMAT=1\n",
        "[RESOURCES]\nSCOLOR=-1\nOCOLOR=99999\nFGCOLOR=1\nFGCOLOR=2\nFORMAT=7\n",
        "[RESOURCES]\r\nFACENAME=" + longFace + "\r\nHEIGHT=abc\r\nCHARSET=256\r\n",
        "\xEF\xBB\xBF[resources]\nFACENAME=DejaVu Sans\nHEIGHT=-99999999999\nWEIGHT=99999999999\n"
        "FONTWIDTH=99999999999\nSHADOWSIZE=99999999999\nUSESHADOW=1\n",
    };
    for (const std::string& contents : cases) {
        SCOPED_TRACE(testing::PrintToString(contents));
        ScratchDir dir;
        WriteBytes(dir.Path("Letterkiln.ini"), contents);
        const CliRun run = RunCliWith({"--settings", dir.Path("Letterkiln.ini"), "--palette", kPalette,
                                    "--out", dir.Path("sheet.bmp"), "--no-wdl"});
        EXPECT_EQ(ReadBytes(dir.Path("Letterkiln.ini")), contents);
        if (run.status == 0) {
            const std::string bmp = ReadBytes(dir.Path("sheet.bmp"));
            ASSERT_GE(bmp.size(), 1078u);
            EXPECT_EQ(bmp.substr(0, 2), "BM");
        } else {
            // Only a refusal or a failure in the user's words, never a crash.
            EXPECT_EQ(run.status, 1);
            EXPECT_FALSE(run.err.empty());
        }
    }
}

// The written sheets, read by PIL, an independent BMP reader.
TEST(Cli, SheetsCheckOutWithAnIndependentReader)
{
#ifdef _WIN32
    GTEST_SKIP() << "the reader is a Linux Python program; the Windows sheets are compared "
                    "byte for byte with the Linux build's (tests/windows)";
#endif
    ScratchDir dir;
    const std::string command = "/usr/bin/python3 " + std::string(LK_SOURCE_DIR) +
                                "/tests/cli/check_sheets.py " + LK_CLI_PATH + " " + kPalette +
                                " " + dir.Path("sheets") + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << output;
}

// The settings file's colours hold with its own palette; choosing a palette resets them
// to 0, 1, 2, 3 as the browse command does.
TEST(Cli, APaletteOptionResetsTheColours)
{
    ScratchDir dir;
    WriteBytes(dir.Path("Letterkiln.ini"),
               "[RESOURCES]\nPALETTEFILE=" + kPalette + "\nBGCOLOR=9\nFGCOLOR=10\n");
    const std::vector<std::string> common = {"--settings", dir.Path("Letterkiln.ini"), "--out",
                                             dir.Path("sheet.bmp"), "--no-wdl"};
    auto usedIndexes = [&](std::vector<std::string> more) {
        more.insert(more.end(), common.begin(), common.end());
        const CliRun run = RunCliWith(more);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string bmp = ReadBytes(dir.Path("sheet.bmp"));
        return std::set<std::uint8_t>(bmp.begin() + std::min<std::size_t>(1078, bmp.size()), bmp.end());
    };
    EXPECT_EQ(usedIndexes({}), (std::set<std::uint8_t>{9, 10}));
    EXPECT_EQ(usedIndexes({"--palette", kPalette}), (std::set<std::uint8_t>{0, 1}));
}

// A settings file named on the command line that exists but cannot be read stops the run
// (status 2, the file and the system's reason) before anything is written; a missing one
// is still a start from defaults.
TEST(Cli, AnUnreadableSettingsFileIsAnError)
{
    ScratchDir dir;
    std::filesystem::create_directory(dir.Path("adir.ini"));
    struct Case {
        std::string file;
        std::string reason;
    };
    std::vector<Case> cases = {{dir.Path("adir.ini"), "Is a directory"}};
#ifndef _WIN32
    // Wine makes no symbolic links, so the loop is Linux's alone.
    std::filesystem::create_symlink(dir.Path("loop-b.ini"), dir.Path("loop-a.ini"));
    std::filesystem::create_symlink(dir.Path("loop-a.ini"), dir.Path("loop-b.ini"));
    cases.push_back({dir.Path("loop-a.ini"), "Too many levels of symbolic links"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> args = Basic(dir);
        args[1] = c.file;
        const CliRun run = RunCliWith(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "letterkiln-cli: cannot read the settings file " + c.file + ": " +
                               c.reason + "\n");
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(std::filesystem::exists(dir.Path("sheet.bmp")));
    }
    std::vector<std::string> args = Basic(dir);
    args[1] = dir.Path("missing.ini");
    EXPECT_EQ(RunCliWith(args).status, 0);
}

// An output that names the palette, the settings file or the other output is refused
// before anything is written, however the path is spelt; the inputs keep their bytes.
TEST(Cli, RefusesAnOutputThatWouldReplaceAnInput)
{
    ScratchDir dir;
    const std::string palette = dir.Path("pal.raw");
    std::filesystem::copy_file(kPalette, palette);
    const std::string paletteBytes = ReadBytes(palette);
    const std::string settings = dir.Path("Letterkiln.ini");
    const std::string settingsBytes = "[RESOURCES]\r\nGENWDL=1\r\n";
    WriteBytes(settings, settingsBytes);
#ifdef _WIN32
    // Wine makes no symbolic links: the other name of the palette is a hard link.
    std::filesystem::create_hard_link(palette, dir.Path("link.bmp"));
#else
    std::filesystem::create_symlink(palette, dir.Path("link.bmp"));
    // A link to the definition file that does not exist yet: a write to it makes that file.
    std::filesystem::create_symlink("sheet.txt", dir.Path("dangling.bmp"));
#endif
    const std::string dotted = dir.Dir() + "/./";

    struct Case {
        std::vector<std::string> more;
        std::string message;
    };
    std::vector<Case> cases = {
        {{"--out", dotted + "pal.raw"}, "The output file would replace the palette file:\n"},
        {{"--out", dir.Path("link.bmp")}, "The output file would replace the palette file:\n"},
        {{"--out", dotted + "Letterkiln.ini"}, "The output file would replace the settings file:\n"},
        {{"--wdl", palette}, "The WDL file would replace the palette file:\n"},
        {{"--wdl", settings}, "The WDL file would replace the settings file:\n"},
        {{"--wdl", dotted + "sheet.bmp"}, "The output file and the WDL file are the same file:\n"},
        {{"--out", dir.Path("same.txt")}, "The output file and the WDL file are the same file:\n"},
    };
#ifndef _WIN32
    cases.push_back({{"--out", dir.Path("dangling.bmp")}, "The output file and the WDL file are the same file:\n"});
#endif
#ifdef _WIN32
    // Windows' file systems ignore letter case: another spelling is the same file.
    cases.push_back({{"--out", dotted + "PAL.RAW"}, "The output file would replace the palette file:\n"});
    cases.push_back({{"--wdl", dir.Dir() + "\\letterkiln.INI"},
                     "The WDL file would replace the settings file:\n"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.more));
        std::vector<std::string> args = {"--settings", settings, "--font", "DejaVu Sans",
                                         "--palette", palette, "--out", dir.Path("sheet.bmp")};
        if (c.more[0] == "--out" && c.more[1] != dir.Path("same.txt"))
            args.insert(args.end(), {"--wdl", dir.Path("sheet.txt")});
        args.insert(args.end(), c.more.begin(), c.more.end());
        const CliRun run = RunCliWith(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        EXPECT_EQ(ReadBytes(palette), paletteBytes);
        EXPECT_EQ(ReadBytes(settings), settingsBytes);
        EXPECT_FALSE(std::filesystem::exists(dir.Path("sheet.bmp")));
        EXPECT_FALSE(std::filesystem::exists(dir.Path("sheet.txt")));
        EXPECT_FALSE(std::filesystem::exists(dir.Path("same.txt")));
    }
}

// A bitmap name that would end the angle brackets or split the FONT line is refused, with
// the character named, also when only the printed line would hold it; other characters
// stay as they are.
TEST(Cli, ABitmapNameMustFitTheFontLine)
{
    struct Case {
        std::string name;
        std::string named;  // empty: accepted
        // What Windows says of a name it cannot make (with the definition, its check comes
        // first; without, the printed line's); empty where it can make the name.
        std::string windows;
    } cases[] = {
        {"a<b.bmp", "\"<\"", "holds \"<\", which Windows does not allow"},
        {"a>b.bmp", "\">\"", "holds \">\", which Windows does not allow"},
        {"two\nlines.bmp", "a line feed", "holds the control character \\x0A"},
        {"esc\x1b[31m.bmp", "the control character 0x1B", "holds the control character \\x1B"},
        {"del\x7f.bmp", "the control character 0x7F", ""},
        {"blanks, commas; and \xC3\xA9.bmp", "", ""},
    };
    for (const bool definition : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c.name) + (definition ? " with" : " without"));
            ScratchDir dir;
            std::vector<std::string> args = {"--settings", dir.Path("none.ini"), "--font",
                                             "DejaVu Sans", "--palette", kPalette, "--out",
                                             dir.Path(c.name)};
            if (!definition)
                args.push_back("--no-wdl");
            const CliRun run = RunCliWith(args);
            if (c.named.empty()) {
                ASSERT_EQ(run.status, 0) << run.err;
                EXPECT_NE(run.out.find("<" + c.name + ">"), std::string::npos) << run.out;
                continue;
            }
            EXPECT_EQ(run.status, 1);
#ifdef _WIN32
            if (!c.windows.empty() && definition) {
                EXPECT_EQ(run.err.rfind("The output file cannot be made:\n", 0), 0u) << run.err;
                EXPECT_NE(run.err.find(c.windows), std::string::npos) << run.err;
                EXPECT_TRUE(dir.Entries().empty()) << testing::PrintToString(dir.Entries());
                continue;
            }
#endif
            EXPECT_EQ(run.err, "The output file name cannot stand in the WDL definition:\nit holds " +
                                   c.named + ".\nChoose another output file name.\n");
            EXPECT_TRUE(dir.Entries().empty()) << testing::PrintToString(dir.Entries());
        }
    }
}

// The definition file is written in the code page the engine reads; the printed line stays
// UTF-8. A name the page cannot hold is refused before anything is written, unless no
// definition file is asked for. A Cyrillic font of a settings file writes its page (on
// Windows the system's page decides; the cases are those of a Western system).
TEST(Cli, TheDefinitionFileIsInTheEnginesCodePage)
{
    const std::string polish = "Blatt \xC5\x82.bmp";
    struct Case {
        std::string charSet;  // of the settings file's font; empty: --font
        std::string name;
        std::string bytes;  // empty: refused
    } cases[] = {
        {"", "Blatt \xC3\xA9.bmp", "Blatt \xE9.bmp"},
        {"", polish, ""},
#ifndef _WIN32
        {"204", "\xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82.bmp", "\xD8\xF0\xE8\xF4\xF2.bmp"},
        {"238", polish, "Blatt \xB3.bmp"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.name) + " set " + c.charSet);
        ScratchDir dir;
        std::vector<std::string> args = {"--settings", dir.Path("Letterkiln.ini"), "--palette",
                                         kPalette, "--out", dir.Path(c.name), "--wdl",
                                         dir.Path("sheet.txt")};
        if (c.charSet.empty()) {
            args.insert(args.end(), {"--font", "DejaVu Sans"});
        } else {
            WriteBytes(dir.Path("Letterkiln.ini"),
                       "[RESOURCES]\nFACENAME=DejaVu Sans\nHEIGHT=-16\nWIDTH=0\nCHARSET=" +
                           c.charSet + "\n");
        }
        const CliRun run = RunCliWith(args);
        if (c.bytes.empty()) {
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, "The output file name cannot stand in the WDL definition:\nit holds "
                               "\"\xC5\x82\" (U+0142), which code page 1252 cannot hold.\n"
                               "Choose another output file name.\n");
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(dir.Entries(), std::vector<std::string>{});
            // Without a definition file the printed line may hold it.
            const CliRun printed = RunCliWith({"--settings", dir.Path("none.ini"), "--font",
                                               "DejaVu Sans", "--palette", kPalette, "--out",
                                               dir.Path(c.name), "--no-wdl"});
            EXPECT_EQ(printed.status, 0) << printed.err;
            EXPECT_NE(printed.out.find("<" + c.name + ">"), std::string::npos) << printed.out;
            continue;
        }
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("<" + c.name + ">"), std::string::npos) << run.out;
        const std::string file = ReadBytes(dir.Path("sheet.txt"));
        EXPECT_NE(file.find("<" + c.bytes + ">"), std::string::npos) << testing::PrintToString(file);
    }
}

// --out without --wdl puts the definition beside the bitmap under the bitmap's stem;
// --verbose names each file written.
TEST(Cli, TheDefinitionGoesBesideTheBitmap)
{
    struct Case {
        std::string out;
        std::string wdl;
    } cases[] = {
        {"Sheet.bmp", "Sheet.txt"},
        {"no-extension", "no-extension.txt"},
        {"dotted.dir/sheet", "dotted.dir/sheet.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        ScratchDir dir;
        std::filesystem::create_directory(dir.Path("dotted.dir"));
        const CliRun run = RunCliWith({"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans",
                                       "--palette", kPalette, "--out", dir.Path(c.out), "--verbose"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadBytes(dir.Path(c.wdl)),
                  "// Font generated by Letterkiln, Brackwater Software\r\n" +
                      run.out.substr(0, run.out.size() - 1) + "\r\n");
        EXPECT_EQ(run.err, "letterkiln-cli: wrote " + dir.Path(c.out) + "\nletterkiln-cli: wrote " +
                               dir.Path(c.wdl) + "\n");
    }
}

// Notes on standard error that do not stop the run: a face of the settings file that no
// font has, and two colours of the sheet that are one colour in the palette.
TEST(Cli, NotesWhatTheSheetWillNotShow)
{
    ScratchDir dir;
    WriteBytes(dir.Path("Letterkiln.ini"), "[RESOURCES]\nFACENAME=No Such Face Anywhere\nHEIGHT=-16\n");
    const std::vector<std::string> common = {"--settings", dir.Path("Letterkiln.ini"), "--palette",
                                             kPalette, "--out", dir.Path("sheet.bmp")};
    auto run = [&](std::vector<std::string> more) {
        more.insert(more.end(), common.begin(), common.end());
        const CliRun r = RunCliWith(more);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.err;
    };
    EXPECT_EQ(run({}).rfind("letterkiln-cli: no font named \"No Such Face Anywhere\"; using \"", 0), 0u);
    WriteBytes(dir.Path("Letterkiln.ini"), "[RESOURCES]\nFACENAME=DejaVu Sans\nHEIGHT=-16\n");
    EXPECT_EQ(run({}), "");
    // Index 16 of the shipped palette is black, as index 0 is; the shadow is off at first.
    EXPECT_EQ(run({"--colors", "0,16,4,4"}),
              "letterkiln-cli: note: the background colour (0) and the characters colour (16) are "
              "the same colour in the palette; their pixels cannot be told apart in the sheet.\n");
    EXPECT_EQ(run({"--colors", "0,15,4,4", "--outline", "1", "--shadow", "1"}),
              "letterkiln-cli: note: the outline colour (4) and the shadow colour (4) are the same "
              "colour in the palette; their pixels cannot be told apart in the sheet.\n");
}

// Control characters from a settings file or the command line reach standard error
// written out (\xNN), so that no escape sequence acts on the terminal; the line breaks of
// a message stay.
TEST(Cli, ControlCharactersReachTheTerminalWrittenOut)
{
    ScratchDir dir;
    WriteBytes(dir.Path("Letterkiln.ini"),
               "[RESOURCES]\nPALETTEFILE=/nowhere/\x1b[2J.raw\nFACENAME=No\x1b]0;Face\x07\n");
    const CliRun run = RunCliWith({"--settings", dir.Path("Letterkiln.ini"), "--out",
                                   dir.Path("sheet.bmp"), "--no-wdl"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.find_first_of("\x1b\x07"), std::string::npos) << run.err;
#ifdef _WIN32
    // Windows allows no control character in a name, and says so.
    const std::string reason = "The name \"\\x1B[2J.raw\" holds the control character \\x1B, which"
                               " Windows does not allow in a name.";
#else
    const std::string reason = "No such file or directory";
#endif
    EXPECT_NE(run.err.find("Could not open the palette file.\n"
                           "letterkiln-cli: /nowhere/\\x1B[2J.raw: " + reason + "\n"),
              std::string::npos) << run.err;
    EXPECT_NE(run.err.find("no font named \"No\\x1B]0;Face\\x07\""), std::string::npos) << run.err;

    const CliRun bad = RunCliWith({"--\x1b[31m"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err.find('\x1b'), std::string::npos) << bad.err;
}

// A settings file's font keeps its own size: the sheet of a stored 16-point font is
// named for 16, and so is its FONT line.
TEST(Cli, ASettingsFileKeepsItsFontsSize)
{
    ScratchDir dir;
    {
        std::ofstream ini(dir.Path("Letterkiln.ini"), std::ios::binary);
        ini << "[RESOURCES]\r\nPALETTEFILE=" << kPalette
            << "\r\nFACENAME=DejaVu Sans\r\nHEIGHT=-21\r\nWEIGHT=400\r\nGENWDL=1\r\n";
    }
    std::filesystem::create_directory(dir.Path("out"));
    const CliRun run =
        RunCliWith({"--settings", dir.Path("Letterkiln.ini"), "--out-dir", dir.Path("out")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("FONT DejaVu_Sans_16, <DejaVu16.bmp>, ", 0), 0u) << run.out;
    EXPECT_TRUE(std::filesystem::exists(dir.Path("out/DejaVu16.bmp")));
    EXPECT_TRUE(std::filesystem::exists(dir.Path("out/DejaVu16.txt")));
}
