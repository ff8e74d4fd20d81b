// Start-up from the settings file, as the program and the command line share it: the
// record and the remembered palette, then the font, its measures and the default names,
// with the steps a window adds in between.

#include "settings/StartUp.h"

#include "sheet/FontMetrics.h"
#include "support/RecordingReporter.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A settings file in dir with keys, whose output and definition paths are old names in
// the folder sheets (the default names replace only the names).
struct SheetsIni {
    explicit SheetsIni(const ScratchDir& dir) : path(dir.Path("Letterkiln.ini")), sheets(dir.Path("sheets") + "/") {}
    void Write(const std::string& keys) const
    {
        WriteBytes(path, "[RESOURCES]\n" + keys + "OUTPUTFILE=" + sheets + "old.bmp\nWDLFILE=" + sheets +
                             "old.txt\n");
    }
    std::string path;
    std::string sheets;
};

TEST(StartUp, KeepsTheIndexesOnlyWhenThePaletteLoads)
{
    ScratchDir dir;
    const std::string palette = dir.Path("game.raw");
    WriteBytes(palette, std::string(768, '\x11'));
    const std::string ini = dir.Path("Letterkiln.ini");
    const std::string keys = "SCOLOR=7\nFGCOLOR=12\nFORMAT=1\nFONTWIDTH=-1\n";

    {
        WriteBytes(ini, "[RESOURCES]\nPALETTEFILE= " + palette + " \n" + keys);
        FontSheetSettings s;
        RecordingReporter reporter;
        const StartUpResult r = StartFromSettingsFile(ini, s, reporter);
        EXPECT_TRUE(r.paletteLoaded);
        EXPECT_EQ(r.fontWidth, -1);
        EXPECT_TRUE(reporter.messages.empty());
        EXPECT_EQ(s.m_strPaletteFile, palette);
        EXPECT_EQ(s.m_nShadowIndex, 7);
        EXPECT_EQ(s.m_nForeIndex, 12);
        EXPECT_EQ(s.m_nFormat, 1);
        EXPECT_EQ(s.m_palette[0], 0x11);
    }
    {
        WriteBytes(ini, "[RESOURCES]\nPALETTEFILE=" + dir.Path("gone.raw") + "\n" + keys);
        FontSheetSettings s;
        RecordingReporter reporter;
        const StartUpResult r = StartFromSettingsFile(ini, s, reporter);
        EXPECT_FALSE(r.paletteLoaded);
        EXPECT_EQ(reporter.messages, std::vector<std::string>{"Could not open the palette file."});
        EXPECT_EQ(s.m_strPaletteFile, "");
        EXPECT_EQ(s.m_nShadowIndex, 3);
        EXPECT_EQ(s.m_nForeIndex, 1);
        EXPECT_EQ(s.m_nFormat, 1);
    }
    {
        FontSheetSettings s;
        RecordingReporter reporter;
        const StartUpResult r = StartFromSettingsFile(dir.Path("none.ini"), s, reporter);
        EXPECT_FALSE(r.paletteLoaded);
        EXPECT_TRUE(reporter.messages.empty());  // no palette named: nothing to say
        EXPECT_EQ(s.m_nFormat, 0);
        EXPECT_EQ(s.m_nBackIndex, 0);
        EXPECT_EQ(s.m_nShadowIndex, 3);
    }
}

// The steps a window adds come in start-up's order, and a caller that leaves the
// dialog's font or the measuring out gets neither.
class StartUpTest : public testing::Test {
protected:
    ScratchDir dir;
    const SheetsIni file{dir};
    const std::string& sheets = file.sheets;
};

TEST_F(StartUpTest, TheCallersStepsComeInOrder)
{
    const std::string& ini = file.path;
    file.Write("FORMAT=2\n");
    std::vector<std::string> order;
    StartUpSteps steps;
    FontSheetSettings s;
    steps.setFormat = [&](std::int32_t format) {
        order.push_back("format " + std::to_string(format));
        s.m_nFormat = format;
    };
    steps.settingsLoaded = [&](const StartUpResult& r) {
        order.push_back(r.paletteLoaded ? "palette" : "no palette");
        EXPECT_FALSE(s.m_pLogFont);
    };
    steps.fontTaken = [&] {
        order.push_back("font " + s.m_strFaceName);
        EXPECT_EQ(s.m_nCharHeight, MeasureFont(*s.m_pLogFont).height);
    };
    steps.sizeText = [&] {
        order.push_back("size");
        return std::string("77");
    };
    RecordingReporter reporter;
    StartFromSettingsFile(ini, s, reporter, steps);
    ASSERT_TRUE(s.m_pLogFont);
    EXPECT_EQ(order, (std::vector<std::string>{"format 2", "no palette", "font " + s.m_strFaceName, "size"}));
    EXPECT_EQ(s.m_nFormat, 2);
    EXPECT_NE(s.m_strOutputFile.find("77.bmp"), std::string::npos) << s.m_strOutputFile;
    EXPECT_EQ(s.m_strOutputFile.rfind(sheets, 0), 0u) << s.m_strOutputFile;

    FontSheetSettings bare;
    StartUpSteps without;
    without.dialogFontWhenNone = false;
    StartFromSettingsFile(ini, bare, reporter, without);
    EXPECT_FALSE(bare.m_pLogFont);
    EXPECT_EQ(bare.m_strOutputFile, sheets + "old.bmp");  // no font: no default names

    WriteBytes(ini, "[RESOURCES]\nFACENAME=DejaVu Sans\nHEIGHT=-16\n");
    FontSheetSettings unmeasured;
    unmeasured.m_nCharHeight = 3;
    without.measureFont = false;
    StartFromSettingsFile(ini, unmeasured, reporter, without);
    ASSERT_TRUE(unmeasured.m_pLogFont);  // the file's font is taken all the same
    EXPECT_EQ(unmeasured.m_nPointSize, 12);
    EXPECT_EQ(unmeasured.m_nCharHeight, 3);
}

// A stored height no font can be drawn at gives no size of its own: the size and the
// default names are the dialog font's 8, as with no size at all, while the description
// keeps the height for the refusal that generating gives.
TEST_F(StartUpTest, AHeightThatCannotBeDrawnNamesNoSize)
{
    const struct {
        const char* height;
        std::int32_t points;
        const char* base;
    } cases[] = {
        {"2147483647", 8, "DejaVu_8"}, {"-3000", 8, "DejaVu_8"},
        {"2048", 1319, "Deja1319"}, {"-2048", 1536, "Deja1536"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        file.Write("FACENAME=DejaVu Sans\nHEIGHT=" + std::string(c.height) + "\n");
        FontSheetSettings s;
        RecordingReporter reporter;
        StartFromSettingsFile(file.path, s, reporter);
        ASSERT_TRUE(s.m_pLogFont);
        EXPECT_EQ(std::to_string(s.m_pLogFont->lfHeight), c.height);
        EXPECT_EQ(s.m_nPointSize, c.points);
        EXPECT_EQ(s.m_strOutputFile, sheets + c.base + ".bmp");
        EXPECT_EQ(s.m_strWdlFile, sheets + c.base + ".txt");
    }
}

} // namespace
