// Generate from the main dialog: the checks in their order, the files written, the FONT
// line shown, and the failure paths with their one message.

#include "AppTestSupport.h"

#include "gdi/BitmapLoader.h"

#include <sys/stat.h>

namespace {

using namespace res;
using namespace ui;
using apptest::MainDialogTest;
using apptest::TestDesktop;

const char* const kFontMissing =
    "You must choose a font by pressing the\nChoose... button in the Fonts group.";
const char* const kPaletteMissing =
    "You must choose a Palette by pressing the\n... button in the Preperties group.";
const char* const kOutputMissing =
    "You must choose an Output File by pressing the\n... button in the Generation group.";
const char* const kWdlMissing =
    "You must choose a WDL File by pressing the\n... button in the WDL group,\n"
    "or by unchecking 'Generate WDL for font'.";

class GenerateTest : public MainDialogTest {
protected:
    // Starts with the shipped palette and DejaVu Sans at 16 pixels, the files in the
    // scratch directory.
    void StartReady(const std::string& more = {})
    {
        WriteSettings("PALETTEFILE=" + apptest::ShippedPalette() +
                      "\r\nFACENAME=DejaVu Sans\r\nHEIGHT=-16\r\nCHARSET=0\r\n" + more);
        Open(m_dialog);
        ASSERT_TRUE(m_desktop.Messages().empty());
    }

    TestDesktop m_desktop;
    CFontSheetDlg m_dialog;
};

TEST_F(GenerateTest, EachMissingChoiceHasItsMessageInOrder)
{
    StartReady();
    const std::string output = Text(m_dialog, IDC_OUTPUT_FILE);
    // Everything missing at once: only the first message.
    m_dialog.m_strFaceName.clear();
    m_dialog.m_strPaletteFile = "  ";
    m_dialog.m_strOutputFile.clear();
    m_dialog.m_strWdlFile.clear();
    m_dialog.UpdateData(false);

    const struct {
        std::function<void()> mend;  // puts right the previous step's omission
        const char* message;
    } steps[] = {
        {[] {}, kFontMissing},
        {[&] { SetText(m_dialog, IDC_FACE_NAME, "DejaVu Sans"); }, kPaletteMissing},
        {[&] { SetText(m_dialog, IDC_PALETTE_FILE, apptest::ShippedPalette()); }, kOutputMissing},
        {[&] { SetText(m_dialog, IDC_OUTPUT_FILE, " \t" + output + " "); }, kWdlMissing},
    };
    for (const auto& step : steps) {
        step.mend();
        m_desktop.AnswerMessageBox(IDOK);
        Click(m_dialog, IDC_GENERATE);
        ASSERT_FALSE(m_desktop.Messages().empty());
        EXPECT_EQ(m_desktop.Messages().back(), step.message);
        const auto& box = m_desktop.Requests().back().messageBox;
        EXPECT_EQ(box.caption, AfxGetAppTitle());
        EXPECT_EQ(box.buttons, Desktop::Buttons::Ok);
    }
    EXPECT_EQ(m_desktop.Messages().size(), 4u);
    // The trimmed path replaced the member.
    EXPECT_EQ(m_dialog.m_strOutputFile, output);
    EXPECT_FALSE(std::filesystem::exists(output));

    // A size of 0 counts as no font; it is checked first.
    m_dialog.m_nPointSize = 0;
    m_dialog.UpdateData(false);
    m_desktop.AnswerMessageBox(IDOK);
    Click(m_dialog, IDC_GENERATE);
    EXPECT_EQ(m_desktop.Messages().back(), kFontMissing);
}

TEST_F(GenerateTest, AnUnwritableBitmapShowsItsMessageAndWritesNoDefinition)
{
    StartReady();
    const std::string output = m_scratch.Path("missing/dir/sheet.bmp");
    m_dialog.m_strOutputFile = output;
    m_dialog.UpdateData(false);
    const std::string wdl = Text(m_dialog, IDC_WDL_FILE);
    m_desktop.AnswerMessageBox(IDOK);
    Click(m_dialog, IDC_GENERATE);
    ASSERT_EQ(m_desktop.Messages().size(), 1u);
    EXPECT_EQ(m_desktop.Messages()[0],
              "Failed saving bitmap to:\n[" + output + "].\nThe directory may not exist.");
    EXPECT_FALSE(std::filesystem::exists(wdl));
    EXPECT_EQ(Text(m_dialog, IDC_WDL_LINE), "");
}

TEST_F(GenerateTest, AnUnwritableDefinitionShowsItsMessageAndOpensNoViewer)
{
    StartReady();
    const std::string output = Text(m_dialog, IDC_OUTPUT_FILE);
    const std::string wdl = m_scratch.Path("nowhere/defs.txt");
    m_dialog.m_strWdlFile = wdl;
    m_dialog.UpdateData(false);
    m_desktop.AnswerMessageBox(IDOK);
    Click(m_dialog, IDC_GENERATE);
    ASSERT_EQ(m_desktop.Messages().size(), 1u);
    EXPECT_EQ(m_desktop.Messages()[0], "Could not write WDL to file:\n" + wdl);
    // The bitmap stays written; no dialog was run (the desktop would have asked).
    EXPECT_TRUE(gdi::LoadBitmapFile(output));
    EXPECT_EQ(m_desktop.Requests().size(), 1u);
}

TEST_F(GenerateTest, ANegativeCellIsRefusedBeforeAnythingIsWritten)
{
    StartReady("FONTWIDTH=-1\r\n");
    SetText(m_dialog, IDC_CHAR_WIDTH, "-4");
    const std::string output = Text(m_dialog, IDC_OUTPUT_FILE);
    m_desktop.AnswerMessageBox(IDOK);
    Click(m_dialog, IDC_GENERATE);
    ASSERT_EQ(m_desktop.Messages().size(), 1u);
    EXPECT_NE(m_desktop.Messages()[0].find("cannot be drawn"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(output));
}

} // namespace
