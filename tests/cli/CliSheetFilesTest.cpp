// letterkiln-cli --png and --fnt: the PNG in place of the BMP, the BMFont descriptor beside
// it, and the rules every output of a run keeps.
#include "CliTestSupport.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using clitest::CliRun;
using clitest::kPalette;
using clitest::RunCliWith;

// DejaVu Sans at 12 points from defaults, with the shipped palette; the sheet goes by its
// default name into dir (the working directory's files are named by full paths).
std::vector<std::string> InDir(const ScratchDir& dir, std::vector<std::string> more)
{
    std::vector<std::string> args = {"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans",
                                     "--size", "12", "--palette", kPalette, "--out-dir", dir.Dir()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

bool IsPng(const std::string& bytes)
{
    return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

} // namespace

// --png gives the default name .png; the FONT line and the definition file name it, and the
// descriptor names it as seen from the descriptor's folder.
TEST(CliSheetFiles, APngSheetWithItsDescriptor)
{
    ScratchDir dir;
    std::filesystem::create_directory(dir.Path("fonts"));
    const CliRun run = RunCliWith({"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans",
                                   "--size", "12", "--palette", kPalette, "--png", "--out",
                                   dir.Path("sheet.png"), "--fnt", dir.Path("fonts/sheet.fnt"),
                                   "--verbose"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "FONT DejaVu_Sans_12, <sheet.png>, 21, 19;\n");
    EXPECT_TRUE(IsPng(ReadBytes(dir.Path("sheet.png"))));
    EXPECT_NE(ReadBytes(dir.Path("sheet.txt")).find("<sheet.png>"), std::string::npos);
    const std::string fnt = ReadBytes(dir.Path("fonts/sheet.fnt"));
    EXPECT_EQ(fnt.rfind("info face=\"DejaVu Sans\" size=16 ", 0), 0u) << fnt;
    EXPECT_NE(fnt.find("\npage id=0 file=\"../sheet.png\"\n"), std::string::npos) << fnt;
    EXPECT_NE(run.err.find("wrote " + dir.Path("fonts/sheet.fnt")), std::string::npos) << run.err;

    const CliRun byDefault = RunCliWith(InDir(dir, {"--png", "--png-kind", "rgba"}));
    ASSERT_EQ(byDefault.status, 0) << byDefault.err;
    EXPECT_EQ(byDefault.out, "FONT DejaVu_Sans_12, <DejaVu12.png>, 21, 19;\n");
    const std::string rgba = ReadBytes(dir.Path("DejaVu12.png"));
    ASSERT_TRUE(IsPng(rgba));
    EXPECT_EQ(rgba[25], 6) << "colour type RGBA";
    EXPECT_FALSE(std::filesystem::exists(dir.Path("DejaVu12.bmp")));
}

// The descriptor may replace no input and no other output; nothing is written then.
TEST(CliSheetFiles, TheDescriptorGoesThroughTheOutputChecks)
{
    ScratchDir dir;
    const std::string palette = dir.Path("pal.raw");
    std::filesystem::copy_file(kPalette, palette);
    const std::string settings = dir.Path("Letterkiln.ini");
    WriteBytes(settings, "[RESOURCES]\r\n");
    struct Case {
        std::string fnt;
        std::string message;
    };
    const Case cases[] = {
        {palette, "The BMFont file would replace the palette file:\n" + palette},
        {settings, "The BMFont file would replace the settings file:\n" + settings},
        {dir.Dir() + "/./sheet.png", "The output file and the BMFont file are the same file:\n"},
        {dir.Path("sheet.txt"), "The WDL file and the BMFont file are the same file:\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fnt);
        const CliRun run = RunCliWith({"--settings", settings, "--font", "DejaVu Sans", "--palette",
                                       palette, "--png", "--out", dir.Path("sheet.png"), "--wdl",
                                       dir.Path("sheet.txt"), "--fnt", c.fnt});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(ReadBytes(settings), "[RESOURCES]\r\n");
        EXPECT_EQ(ReadBytes(palette), ReadBytes(kPalette));
        EXPECT_FALSE(std::filesystem::exists(dir.Path("sheet.png")));
        EXPECT_FALSE(std::filesystem::exists(dir.Path("sheet.txt")));
    }
}

// A descriptor that cannot be written fails the run with its message and the system's
// reason; the sheet and the definition stay written, and no FONT line is printed.
TEST(CliSheetFiles, ADescriptorThatCannotBeWritten)
{
    ScratchDir dir;
    const std::string fnt = dir.Path("missing/sheet.fnt");
    const CliRun run = RunCliWith({"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans",
                                   "--palette", kPalette, "--png", "--out", dir.Path("DejaVu12.png"),
                                   "--fnt", fnt});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("Could not write the BMFont file:\n" + fnt + "\nletterkiln-cli: " + fnt + ": ", 0),
              0u)
        << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_TRUE(IsPng(ReadBytes(dir.Path("DejaVu12.png"))));
    EXPECT_TRUE(std::filesystem::exists(dir.Path("DejaVu12.txt")));
    EXPECT_FALSE(std::filesystem::exists(fnt));
}

// A sheet name the text form cannot quote is refused before anything is written; the XML
// form holds it. (Windows allows no '"' in a file name.)
TEST(CliSheetFiles, ASheetNameTheTextFormCannotHold)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows makes no file name with a double quote";
#endif
    ScratchDir dir;
    const std::string sheet = dir.Path("say \"hi\".bmp");
    std::vector<std::string> args = {"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans",
                                     "--palette", kPalette, "--out", sheet, "--no-wdl", "--fnt",
                                     dir.Path("f.fnt")};
    const CliRun text = RunCliWith(args);
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err.rfind("The sheet's name cannot stand in a BMFont text file", 0), 0u) << text.err;
    EXPECT_FALSE(std::filesystem::exists(sheet));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("f.fnt")));

    args.insert(args.end(), {"--fnt-format", "xml"});
    const CliRun xml = RunCliWith(args);
    EXPECT_EQ(xml.status, 0) << xml.err;
    EXPECT_NE(ReadBytes(dir.Path("f.fnt")).find("file=\"say &quot;hi&quot;.bmp\""), std::string::npos);
}
