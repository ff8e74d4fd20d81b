// letterkiln-cli runs that make several sheets, list the fonts, and name the characters
// that reach beyond their cells.
#include "CliTestSupport.h"
#include "ClippedNote.h"

#include "base/Paths.h"
#include "gdi/GdiTypes.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using clitest::CliRun;
using clitest::kPalette;
using clitest::RunCliWith;

// A run from no settings file with the shipped palette, a shadow and an outline, and more.
std::vector<std::string> Args(const ScratchDir& dir, std::vector<std::string> more)
{
    std::vector<std::string> args = {"--settings", dir.Path("none.ini"), "--palette", kPalette,
                                     "--colors", "0,15,4,8", "--shadow", "1", "--outline", "1"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Each size of DejaVu Sans on its own, into its own directory: the sheet, the definition
// file and the FONT line, to hold the several sheets of one run against.
struct SingleSheet {
    std::string bitmap;
    std::string definition;
    std::string line;
};

SingleSheet MakeAlone(const ScratchDir& dir, const std::string& size, const std::string& name)
{
    const std::string alone = dir.Path("alone-" + size);
    std::filesystem::create_directory(alone);
    const CliRun run = RunCliWith(Args(dir, {"--font", "DejaVu Sans", "--size", size, "--out-dir", alone}));
    EXPECT_EQ(run.status, 0) << run.err;
    return {ReadBytes(alone + "/" + name + ".bmp"), ReadBytes(alone + "/" + name + ".txt"), run.out};
}

} // namespace

// One run of five sizes writes the five sheets and definition files, under the default
// file names, byte for byte as five runs of one size each would, and prints their FONT
// lines in order: made one after another, or four at the same time.
TEST(CliSeveralFonts, OneRunWritesEachSheetAsItsOwnRunWould)
{
    ScratchDir dir;
    const struct {
        const char* size;
        const char* name;
    } fonts[] = {{"8", "DejaVu_8"}, {"10", "DejaVu10"}, {"12", "DejaVu12"}, {"16", "DejaVu16"}, {"20", "DejaVu20"}};
    std::vector<SingleSheet> alone;
    std::string lines;
    for (const auto& font : fonts) {
        alone.push_back(MakeAlone(dir, font.size, font.name));
        EXPECT_TRUE(Contains(alone.back().line, std::string("<") + font.name + ".bmp>")) << alone.back().line;
        lines += alone.back().line;
    }

    for (const char* jobs : {"1", "4"}) {
        SCOPED_TRACE(jobs);
        const std::string sheets = dir.Path(std::string("sheets") + jobs);
        std::filesystem::create_directory(sheets);
        const CliRun run = RunCliWith(
            Args(dir, {"--font", "DejaVu Sans", "--size", "8,10,12,16,20", "--out-dir", sheets, "--jobs", jobs}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, lines);
        for (std::size_t i = 0; i < alone.size(); ++i) {
            SCOPED_TRACE(fonts[i].name);
            EXPECT_EQ(ReadBytes(sheets + "/" + fonts[i].name + ".bmp"), alone[i].bitmap);
            EXPECT_EQ(ReadBytes(sheets + "/" + fonts[i].name + ".txt"), alone[i].definition);
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sheets), std::filesystem::directory_iterator()), 10);
    }
}

// A sheet that cannot be written (its name is taken by a directory) fails alone: the
// others are written, their lines printed, the failure named, and the status says so;
// the same whether the sheets are made one after another or at once.
TEST(CliSeveralFonts, AFailureDoesNotStopTheOthers)
{
    for (const char* failing : {"8", "10", "12"}) {
        std::string report;  // what the first way printed, for the second
        for (const char* jobs : {"1", "3"}) {
            SCOPED_TRACE(std::string(failing) + " points, jobs " + jobs);
            ScratchDir dir;
            const std::string sheets = dir.Path("sheets");
            std::filesystem::create_directory(sheets);
            const std::string blocked = std::string(failing) == "8" ? "DejaVu_8" : std::string("DejaVu") + failing;
            std::filesystem::create_directory(sheets + "/" + blocked + ".bmp");

            const CliRun run = RunCliWith(Args(
                dir, {"--font", "DejaVu Sans", "--size", "8,10,12", "--out-dir", sheets, "--jobs", jobs}));
            EXPECT_EQ(run.status, 1);
            EXPECT_TRUE(Contains(run.err, "Failed saving bitmap to:\n[" + sheets + kDirectorySeparator +
                                              blocked + ".bmp]."))
                << run.err;
            EXPECT_TRUE(Contains(run.err, std::string("letterkiln-cli: DejaVu Sans at ") + failing +
                                              " points: not generated.\n"))
                << run.err;
            const std::vector<std::string> lines = Lines(run.out);
            ASSERT_EQ(lines.size(), 2u) << run.out;
            for (const char* name : {"DejaVu_8", "DejaVu10", "DejaVu12"}) {
                if (name == blocked)
                    continue;
                EXPECT_TRUE(std::filesystem::is_regular_file(sheets + "/" + name + ".bmp")) << name;
                EXPECT_TRUE(std::filesystem::is_regular_file(sheets + "/" + name + ".txt")) << name;
                EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return Contains(l, std::string("<") + name + ".bmp>"); }),
                          1);
            }
            EXPECT_FALSE(std::filesystem::exists(sheets + "/" + blocked + ".txt"));
            // The scratch directory's name differs; the rest is the same.
            std::string printed = run.out + run.err;
            for (std::size_t at; (at = printed.find(dir.Dir())) != std::string::npos;)
                printed.replace(at, dir.Dir().size(), "DIR");
            if (report.empty())
                report = printed;
            else
                EXPECT_EQ(printed, report);
        }
    }
}

// Two faces whose default names are one name: the second would replace the first's
// files, so it is not written, and the run says which font and file.
TEST(CliSeveralFonts, TwoFontsOfOneFileNameDoNotReplaceEachOther)
{
    ScratchDir dir;
    const std::string sheets = dir.Path("sheets");
    std::filesystem::create_directory(sheets);
    const CliRun run = RunCliWith(
        Args(dir, {"--font", "DejaVu Sans", "--font", "DejaVu Sans Mono", "--size", "12", "--out-dir", sheets}));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, sheets + kDirectorySeparator +
                                      "DejaVu12.bmp is written by an earlier font of this run"))
        << run.err;
    EXPECT_TRUE(Contains(run.err, "letterkiln-cli: DejaVu Sans Mono at 12 points: not generated.\n"))
        << run.err;
    EXPECT_EQ(Lines(run.out).size(), 1u) << run.out;
    const SingleSheet sans = MakeAlone(dir, "12", "DejaVu12");
    EXPECT_EQ(ReadBytes(sheets + "/DejaVu12.bmp"), sans.bitmap);
    EXPECT_EQ(ReadBytes(sheets + "/DejaVu12.txt"), sans.definition);
}

// An earlier font of the same names that wrote nothing (its directory is missing) leaves
// them to the later one, which fails or is written for itself.
TEST(CliSeveralFonts, AnEarlierFontThatWroteNothingDoesNotBlockTheNames)
{
    for (const char* jobs : {"1", "2"}) {
        SCOPED_TRACE(jobs);
        ScratchDir dir;
        WriteBytes(dir.Path("Letterkiln.ini"),
                   "[RESOURCES]\nOUTPUTFILE=/nonexistent/dir/x.bmp\nWDLFILE=/nonexistent/dir/x.txt\n");
        const CliRun run = RunCliWith({"--settings", dir.Path("Letterkiln.ini"), "--palette", kPalette,
                                       "--font", "DejaVu Sans", "--font", "DejaVu Sans Mono", "--size", "12",
                                       "--jobs", jobs});
        EXPECT_EQ(run.status, 1);
        const std::string failed = "Failed saving bitmap to:\n[/nonexistent/dir/DejaVu12.bmp].\n"
                                   "The directory may not exist.\n"
                                   "letterkiln-cli: /nonexistent/dir/DejaVu12.bmp: No such file or directory\n";
        EXPECT_EQ(run.err, failed + "letterkiln-cli: DejaVu Sans at 12 points: not generated.\n" + failed +
                               "letterkiln-cli: DejaVu Sans Mono at 12 points: not generated.\n");
        EXPECT_TRUE(run.out.empty());
    }
}

// The families are listed sorted, each once; every one of them is a face the run then
// draws with as it is named, without putting another in its place.
TEST(CliListFonts, ListsFamiliesThatCanBeChosen)
{
    const CliRun all = RunCliWith({"--list-fonts"});
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_TRUE(all.err.empty()) << all.err;
    const std::vector<std::string> families = Lines(all.out);
    for (const char* face : {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "DejaVu Sans Condensed"})
        EXPECT_NE(std::find(families.begin(), families.end(), face), families.end()) << face;
#ifndef _WIN32
    // The test font's family has 40 bytes, more than a font description holds: it is
    // listed whole, and the run below draws it by that name. (Windows finds its fonts
    // through GDI, which does not see the test font.)
    EXPECT_NE(std::find(families.begin(), families.end(), LK_TEST_FONT_FAMILY), families.end());
    // A further name of a face that is no subfamily of its own is not offered. GDI lists
    // it as a family of its own, and so does the system's chooser.
    EXPECT_EQ(std::find(families.begin(), families.end(), "DejaVu Sans Light"), families.end());
#endif
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return s;
    };
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end(),
                               [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); }));
    EXPECT_EQ(std::adjacent_find(families.begin(), families.end(),
                                 [&](const std::string& a, const std::string& b) { return lower(a) == lower(b); }),
              families.end());

    const CliRun fixed = RunCliWith({"--list-fonts", "--fixed-only"});
    ASSERT_EQ(fixed.status, 0) << fixed.err;
    const std::vector<std::string> fixedFamilies = Lines(fixed.out);
    EXPECT_NE(std::find(fixedFamilies.begin(), fixedFamilies.end(), "DejaVu Sans Mono"), fixedFamilies.end());
    EXPECT_EQ(std::find(fixedFamilies.begin(), fixedFamilies.end(), "DejaVu Sans"), fixedFamilies.end());
    for (const std::string& family : fixedFamilies)
        EXPECT_NE(std::find(families.begin(), families.end(), family), families.end()) << family;

    ScratchDir dir;
    for (const std::string& family : families) {
        SCOPED_TRACE(family);
        const CliRun run = RunCliWith({"--settings", dir.Path("none.ini"), "--palette", kPalette,
                                       "--font", family, "--size", "10", "--format", "digits",
                                       "--out", dir.Path("digits.bmp"), "--no-wdl"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_FALSE(Contains(run.err, "no font named")) << run.err;
    }
}

// Characters beyond their cells are named after the sheet is written; the sheet and the
// FONT line are the same either way, and --strict turns the note into status 3.
TEST(CliClipped, NamesTheCharactersAndStrictFailsTheRun)
{
    ScratchDir dir;
    auto run = [&](const std::vector<std::string>& style, bool strict) {
        std::vector<std::string> args = {"--settings", dir.Path("none.ini"), "--palette", kPalette,
                                         "--font", "DejaVu Sans Mono", "--size", "12",
                                         "--out", dir.Path("mono.bmp"), "--no-wdl"};
        args.insert(args.end(), style.begin(), style.end());
        if (strict)
            args.push_back("--strict");
        const CliRun result = RunCliWith(args);
        return std::make_pair(result, ReadBytes(dir.Path("mono.bmp")));
    };

    // The italic fixed-pitch face overhangs its cells: "W" among others.
    const auto [italic, italicSheet] = run({"--italic"}, false);
    EXPECT_EQ(italic.status, 0) << italic.err;
    const std::string note = "letterkiln-cli: note: in " + dir.Path("mono.bmp") + ", ";
    EXPECT_EQ(italic.err.rfind(note, 0), 0u) << italic.err;
    EXPECT_TRUE(Contains(italic.err, " characters reach beyond their cells, by up to ")) << italic.err;
    EXPECT_TRUE(Contains(italic.err, " 87 'W'")) << italic.err;
    const auto [strictItalic, strictSheet] = run({"--italic"}, true);
    EXPECT_EQ(strictItalic.status, 3);
    EXPECT_EQ(strictItalic.err, italic.err);
    EXPECT_EQ(strictItalic.out, italic.out);
    EXPECT_EQ(strictSheet, italicSheet);

    // The upright face keeps to its cells: no note, and --strict has nothing to fail.
    const auto [upright, uprightSheet] = run({}, true);
    EXPECT_EQ(upright.status, 0) << upright.err;
    EXPECT_TRUE(upright.err.empty()) << upright.err;

    // With several fonts, a failure outranks clipped characters.
    const std::string sheets = dir.Path("sheets");
    std::filesystem::create_directory(sheets);
    const std::vector<std::string> several = {"--settings", dir.Path("none.ini"), "--palette", kPalette,
                                              "--font", "DejaVu Sans Mono", "--italic", "--size", "10,12",
                                              "--out-dir", sheets, "--strict"};
    EXPECT_EQ(RunCliWith(several).status, 3);
    std::filesystem::remove(sheets + "/DejaVu12.bmp");
    std::filesystem::create_directory(sheets + "/DejaVu12.bmp");
    EXPECT_EQ(RunCliWith(several).status, 1);
}

TEST(CliClipped, NamesCharactersByNumberAndAsTheyShow)
{
    const struct {
        std::uint8_t code;
        std::uint8_t charSet;
        const char* name;
    } cases[] = {
        {87, gdi::ANSI_CHARSET, "87 'W'"},
        {39, gdi::DEFAULT_CHARSET, "39 '''"},
        {32, gdi::ANSI_CHARSET, "32 (space)"},
        {7, gdi::ANSI_CHARSET, "7"},
        {127, gdi::ANSI_CHARSET, "127"},
        {0x81, gdi::ANSI_CHARSET, "129"},          // a code Windows-1252 leaves empty
        {0xE9, gdi::ANSI_CHARSET, "233 '\xC3\xA9'"},  // é
        {0x80, gdi::ANSI_CHARSET, "128 '\xE2\x82\xAC'"},  // the euro sign
        {0xC0, gdi::RUSSIAN_CHARSET, "192 '\xD0\x90'"},   // Cyrillic A in Windows-1251
        {0x41, gdi::SYMBOL_CHARSET, "65"},         // a symbol font's own picture
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharacterName(c.code, gdi::CodePage(c.charSet)), c.name) << int(c.code);

    const std::vector<ClippedCharacter> one = {{.cell = 65, .code = 65, .left = 0, .top = 1, .right = 0, .bottom = 0}};
    EXPECT_EQ(ClippedCharactersNote("a.bmp", one, gdi::ANSI_CHARSET),
              "letterkiln-cli: note: in a.bmp, 1 character reaches beyond its cell, by up to 1 pixel "
              "above: 65 'A'");
    const std::vector<ClippedCharacter> three = {{.cell = 0, .code = 0, .left = 2, .top = 0, .right = 0, .bottom = 0},
                                                 {.cell = 1, .code = 'f', .left = 1, .top = 0, .right = 3, .bottom = 0},
                                                 {.cell = 2, .code = 'j', .left = 0, .top = 0, .right = 0, .bottom = 1}};
    EXPECT_EQ(ClippedCharactersNote("b.bmp", three, gdi::ANSI_CHARSET),
              "letterkiln-cli: note: in b.bmp, 3 characters reach beyond their cells, by up to 2 pixels "
              "left, 3 pixels right and 1 pixel below: 0, 102 'f', 106 'j'");
    EXPECT_EQ(ClippedCharactersNote("c.bmp", {}, gdi::ANSI_CHARSET), "");
}
