// Generate from the main dialog: the checks in their order, the files written, the FONT
// line shown, and the failure paths with their one message.

#include "AppTestSupport.h"

#include "gdi/BitmapLoader.h"
#include "ui/TestView.h"
#include "viewer/CSheetViewerDlg.h"

#include "base/TextUtil.h"

#include <functional>

namespace {

using namespace res;
using namespace ui;
using apptest::MainDialogTest;
using apptest::TestDesktop;

// This and the three texts below are compared as whole strings, line breaks included, so any
// change of wording in the dialog has to be made here as well.
const char* const kFontMissing =
    "You must choose a font by pressing the\nChoose... button in the Fonts group.";
const char* const kPaletteMissing =
    "You must choose a Palette by pressing the\n... button in the Preperties group.";
const char* const kOutputMissing =
    "You must choose an Output File by pressing the\n... button in the Generation group.";
const char* const kWdlMissing =
    "You must choose a WDL File by pressing the\n... button in the WDL group,\n"
    "or by unchecking 'Generate WDL for font'.";

// The signature fits AnswerModal, so the function can be queued directly or called at the end of a
// longer action.
void CloseViewer(CDialog& viewer)
{
    ui::TestDriver::Click(viewer, IDOK);
}

// The fixture holds the desktop and the dialog as members, so that StartReady and the test body
// work on the same pair.
class GenerateTest : public MainDialogTest {
protected:
    // Starts with the shipped palette and DejaVu Sans (16 pixels unless more says
    // otherwise), the files in the scratch directory.
    void StartReady(const std::string& more = "HEIGHT=-16\r\n")
    {
        // The lines in more follow the fixed ones and replace the default argument as a whole, so
        // a test that passes its own lines has to repeat HEIGHT if it needs one.
        WriteSettings("PALETTEFILE=" + apptest::ShippedPalette() +
                      "\r\nFACENAME=DejaVu Sans\r\nCHARSET=0\r\n" + more);
        Open(m_dialog);
        // A message at start-up would shift the counts that the tests make later, so it is ruled
        // out here.
        ASSERT_TRUE(m_desktop.Messages().empty());
    }

    // The order of these members matters. The base class has already entered the scratch
    // directory, and the desktop exists before the dialog is made. Destruction runs backwards: the
    // dialog goes first, then the desktop, and after that the old directory is restored.
    TestDesktop m_desktop;
    CFontSheetDlg m_dialog;
};

TEST_F(GenerateTest, EachMissingChoiceHasItsMessageInOrder)
{
    StartReady();
    const std::string output = Text(m_dialog, IDC_OUTPUT_FILE);
    // Everything missing at once: only the first message.
    m_dialog.m_strFaceName.clear();
    // A path of nothing but blanks has to count as missing.
    m_dialog.m_strPaletteFile = "  ";
    m_dialog.m_strOutputFile.clear();
    m_dialog.m_strWdlFile.clear();
    // Copies the changed members into the controls. Generate works from what the controls hold, so
    // without this call the old texts would still be there.
    m_dialog.UpdateData(false);

    // Each step mends one omission and leaves the later ones, so the message shown tells which
    // check comes next: font, palette, output file, WDL file.
    const struct {
        std::function<void()> mend;  // puts right the previous step's omission
        const char* message;
    } steps[] = {
        {[] {}, kFontMissing},
        {[&] { SetText(m_dialog, IDC_FACE_NAME, "DejaVu Sans"); }, kPaletteMissing},
        {[&] { SetText(m_dialog, IDC_PALETTE_FILE, apptest::ShippedPalette()); }, kOutputMissing},
        {[&] { SetText(m_dialog, IDC_OUTPUT_FILE, " \t" + output + " "); }, kWdlMissing},
    };
    // Each round queues exactly one answer, so Generate has to stop at the first failed check and
    // not go on to a second message.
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
    // All four presses were refused, the last one with a valid output path, so the checks run
    // before the bitmap is written.
    EXPECT_FALSE(std::filesystem::exists(output));

    // A size of 0 counts as no font; it is checked first.
    m_dialog.m_nPointSize = 0;
    // The WDL file is still missing here. Getting the font message and not the WDL one shows that
    // the size is tested ahead of it.
    m_dialog.UpdateData(false);
    m_desktop.AnswerMessageBox(IDOK);
    Click(m_dialog, IDC_GENERATE);
    EXPECT_EQ(m_desktop.Messages().back(), kFontMissing);

    // Enter in a field presses Generate, the default button.
    m_dialog.GetDlgItem(IDC_PREVIEW_TEXT)->SetFocus();
    ui::TestDriver::ProcessEvents();
    m_desktop.AnswerMessageBox(IDOK);
    ui::TestDriver::PressKey(*m_dialog.GetDlgItem(IDC_PREVIEW_TEXT), ui::TestDriver::Key::Enter);
    // Four messages from the steps, one for the size of 0 and one for Enter. The dialog must still
    // be open, because Enter presses Generate and doesn't close it.
    EXPECT_EQ(m_desktop.Messages().size(), 6u);
    EXPECT_EQ(m_desktop.Messages().back(), kFontMissing);
    EXPECT_FALSE(m_dialog.IsEnded());
}

TEST_F(GenerateTest, GenerateWritesBothFilesShowsTheLineAndOpensTheViewer)
{
    // A character width of 10 and a shadow of 2 make a cell 12 pixels wide. FORMAT=1 is the sheet
    // of 256 characters, 32 columns by 8 rows, so the bitmap is 32 * 12 = 384 wide and 8 * (H + 2)
    // high.
    StartReady("HEIGHT=-16\r\nFONTWIDTH=10\r\nUSESHADOW=1\r\nSHADOWSIZE=2\r\nFORMAT=1\r\n");
    const std::string output = Text(m_dialog, IDC_OUTPUT_FILE);
    const std::string wdl = Text(m_dialog, IDC_WDL_FILE);
    // The exact comparison at the end fails if any of these old lines survives, so the definition
    // file has to be replaced and not appended to.
    WriteBytes(wdl, "old line 1\r\nold line 2\r\nold line 3\r\n");
    const std::int32_t H = m_dialog.m_nCharHeight;

    int shownWidth = 0, shownHeight = 0;
    // The sizes are copied out while the viewer is open; the checks on them run after Click has
    // returned and the viewer has closed.
    m_desktop.AnswerModal([&](CDialog& dialog) {
        auto& viewer = static_cast<CSheetViewerDlg&>(dialog);
        shownWidth = viewer.m_nBitmapWidth;
        shownHeight = viewer.m_nBitmapHeight;
        CloseViewer(dialog);
    });
    Click(m_dialog, IDC_GENERATE);

    EXPECT_TRUE(m_desktop.Messages().empty());
    // The viewer is the single request, which also means that no message box was asked for.
    ASSERT_EQ(m_desktop.Requests().size(), 1u);
    EXPECT_EQ(m_desktop.Requests()[0].templateId, IDD_SHEET_VIEWER);
    EXPECT_EQ(shownWidth, 32 * 12);
    EXPECT_EQ(shownHeight, 8 * (H + 2));

    auto sheet = gdi::LoadBitmapFile(output);
    ASSERT_TRUE(sheet);
    EXPECT_EQ((*sheet)->Width(), 32 * 12);
    // The two 12s have different sources. The one in the name is the point size, 16 * 72 / 96,
    // while the one after the file name is the cell width, 10 + 2. Blanks in the face name become
    // underscores.
    const std::string line = "FONT DejaVu_Sans_12, <" + std::string(FileNamePart(output)) +
                             ">, 12, " + std::to_string(H + 2) + ";";
    EXPECT_EQ(Text(m_dialog, IDC_WDL_LINE), line);
    EXPECT_EQ(ReadBytes(wdl), "// Font generated by Letterkiln, Brackwater Software\r\n" + line + "\r\n");
}

TEST_F(GenerateTest, WithoutTheDefinitionGenerateGoesStraightToTheViewer)
{
    // With GENWDL=0 the empty WDL file name set below must not raise its message, though the same
    // name is refused when the definition is wanted.
    StartReady("HEIGHT=-16\r\nGENWDL=0\r\n");
    m_dialog.m_strWdlFile.clear();
    m_dialog.UpdateData(false);
    SetText(m_dialog, IDC_WDL_LINE, "kept");
    m_desktop.AnswerModal(CloseViewer);
    Click(m_dialog, IDC_GENERATE);
    EXPECT_TRUE(m_desktop.Messages().empty());
    // The line placed there beforehand shows that this path leaves the field alone and doesn't
    // clear it.
    EXPECT_EQ(Text(m_dialog, IDC_WDL_LINE), "kept");
    EXPECT_TRUE(gdi::LoadBitmapFile(Text(m_dialog, IDC_OUTPUT_FILE)));
}

TEST_F(GenerateTest, AnUnwritableBitmapShowsItsMessageAndWritesNoDefinition)
{
    StartReady();
    // Neither missing nor dir exists in the scratch directory, and Generate doesn't create them,
    // so saving the bitmap fails.
    const std::string output = m_scratch.Path("missing/dir/sheet.bmp");
    m_dialog.m_strOutputFile = output;
    m_dialog.UpdateData(false);
    const std::string wdl = Text(m_dialog, IDC_WDL_FILE);
    m_desktop.AnswerMessageBox(IDOK);
    Click(m_dialog, IDC_GENERATE);
    ASSERT_EQ(m_desktop.Messages().size(), 1u);
    EXPECT_EQ(m_desktop.Messages()[0],
              "Failed saving bitmap to:\n[" + output + "].\nThe directory may not exist.");
    // The bitmap is written before the definition, and its failure ends the run, so neither the
    // definition file nor the FONT line appears.
    EXPECT_FALSE(std::filesystem::exists(wdl));
    EXPECT_EQ(Text(m_dialog, IDC_WDL_LINE), "");
}

TEST_F(GenerateTest, AnUnwritableDefinitionShowsItsMessageAndOpensNoViewer)
{
    StartReady();
    const std::string output = Text(m_dialog, IDC_OUTPUT_FILE);
    // The output path stays valid and just this directory is absent, so the run gets past the
    // bitmap and fails at the second file.
    const std::string wdl = m_scratch.Path("nowhere/defs.txt");
    m_dialog.m_strWdlFile = wdl;
    m_dialog.UpdateData(false);
    m_desktop.AnswerMessageBox(IDOK);
    Click(m_dialog, IDC_GENERATE);
    ASSERT_EQ(m_desktop.Messages().size(), 1u);
    EXPECT_EQ(m_desktop.Messages()[0], "Could not write WDL to file:\n" + wdl);
    // The bitmap stays written; no dialog was run (the desktop would have asked).
    EXPECT_TRUE(gdi::LoadBitmapFile(output));
    // The one request is the message box.
    EXPECT_EQ(m_desktop.Requests().size(), 1u);
}

// The settings file in use is an input: an output naming it, however it is spelled, is
// refused before anything is written.
TEST_F(GenerateTest, AnOutputNamingTheSettingsFileIsRefusedAndTheFileKept)
{
    StartReady();
    // Read after the dialog has opened, so anything that start-up may do to the file is already
    // part of the bytes compared.
    const std::string before = ReadBytes(SettingsFile());
    std::size_t shown = 0;
    // The working directory is the scratch directory, so the relative and the full path name the
    // same file. Comparing the two as text would miss one of them.
    for (const std::string& output : {std::string("./Letterkiln.ini"), SettingsFile()}) {
        m_dialog.m_strOutputFile = output;
        m_dialog.UpdateData(false);
        m_desktop.AnswerMessageBox(IDOK);
        Click(m_dialog, IDC_GENERATE);
        const std::vector<std::string> messages = m_desktop.Messages();
        // The count goes up once per round, to 1 and then 2, so each spelling has to be refused
        // with one message of its own.
        ASSERT_EQ(messages.size(), ++shown) << output;
        EXPECT_NE(messages.back().find("would replace the settings file"), std::string::npos)
            << messages.back();
        EXPECT_EQ(ReadBytes(SettingsFile()), before) << output;
    }
}

TEST_F(GenerateTest, ANegativeCellIsRefusedBeforeAnythingIsWritten)
{
    StartReady();
    // The width is typed into the control, so it takes the same way into the dialog as a user's
    // entry and Generate has to read it from there.
    SetText(m_dialog, IDC_CHAR_WIDTH, "-4");
    const std::string output = Text(m_dialog, IDC_OUTPUT_FILE);
    m_desktop.AnswerMessageBox(IDOK);
    Click(m_dialog, IDC_GENERATE);
    ASSERT_EQ(m_desktop.Messages().size(), 1u);
    EXPECT_NE(m_desktop.Messages()[0].find("cannot be drawn"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(output));
}

// A settings file may hold a format that no radio button stands for: Generate refuses it,
// writes nothing, and works once a format is chosen.
TEST_F(GenerateTest, AnUnknownFormatIsRefusedUntilOneIsChosen)
{
    // The unknown 99 has to survive loading, since the message quotes it; it isn't silently
    // replaced with a known format.
    StartReady("HEIGHT=-16\r\nFORMAT=99\r\n");
    const std::string output = Text(m_dialog, IDC_OUTPUT_FILE);
    m_desktop.AnswerMessageBox(IDOK);
    Click(m_dialog, IDC_GENERATE);
    ASSERT_EQ(m_desktop.Messages().size(), 1u);
    EXPECT_EQ(m_desktop.Messages()[0],
              "The sheet format 99 is unknown.\nChoose the format of 128 or 256 characters.");
    EXPECT_FALSE(std::filesystem::exists(output));

    // Choosing a radio button replaces the 99, and nothing else is changed before the second
    // press.
    Click(m_dialog, IDC_FORMAT_256);
    m_desktop.AnswerModal([](CDialog& viewer) { CloseViewer(viewer); });
    Click(m_dialog, IDC_GENERATE);
    // Still the one message from the first press, so the second raised none.
    EXPECT_EQ(m_desktop.Messages().size(), 1u);
    auto sheet = gdi::LoadBitmapFile(output);
    ASSERT_TRUE(sheet);
    // The format of 256 characters has 8 rows, and without a shadow a row is just the character
    // height.
    EXPECT_EQ((*sheet)->Height(), 8 * m_dialog.m_nCharHeight);
}

} // namespace

namespace {

// What the colour mapping makes of a drawn pixel: one of the four colours, else the
// background.
gdi::COLORREF Mapped(const CFontSheetDlg& d, gdi::COLORREF drawn)
{
    // The loop looks for an exact match, so the order of the indices doesn't matter, nor does it
    // if two of them share a colour. A shade that lies between two of the colours matches none and
    // becomes the background.
    for (std::int32_t index : {d.m_nBackIndex, d.m_nForeIndex, d.m_nOutlineIndex, d.m_nShadowIndex}) {
        if (d.PaletteColor(index) == drawn)
            return drawn;
    }
    return d.PaletteColor(d.m_nBackIndex);
}

TEST_F(GenerateTest, ACharacterOfTheSheetHoldsThePixelsOfThePreview)
{
    // The four colours use the separate entries 15, 4, 8 and 0, so a pixel's colour tells which
    // part of the character it belongs to, provided that the palette gives them different colours.
    StartReady("HEIGHT=-28\r\nUSESHADOW=1\r\nSHADOWSIZE=2\r\nUSEOUTLINE=1\r\nOUTLINESIZE=2\r\nFORMAT=1\r\n"
               "FGCOLOR=15\r\nOCOLOR=4\r\nSCOLOR=8\r\nBGCOLOR=0\r\nFONTWIDTH=40\r\n");
    // If the settings weren't read, the comparison below would run with other colours, so the test
    // stops here.
    ASSERT_EQ(m_dialog.m_nForeIndex, 15);
    SetText(m_dialog, IDC_PREVIEW_TEXT, "A");
    // The new text reaches the preview's picture through a repaint, so the pending events have to
    // run before the pixels are grabbed.
    ui::TestDriver::ProcessEvents();

    ui::CWnd* previewWnd = m_dialog.GetDlgItem(IDC_PREVIEW);
    CRect client;
    previewWnd->GetClientRect(&client);
    const ui::TestImage preview = ui::TestView::GrabClient(*previewWnd);
    ASSERT_EQ(preview.width, client.Width());
    ASSERT_EQ(preview.height, client.Height());

    m_desktop.AnswerModal(CloseViewer);
    Click(m_dialog, IDC_GENERATE);
    auto loaded = gdi::LoadBitmapFile(Text(m_dialog, IDC_OUTPUT_FILE));
    ASSERT_TRUE(loaded);
    // A reference to the pointer inside loaded, which keeps ownership; loaded has to stay alive as
    // long as sheet is used.
    const std::unique_ptr<gdi::Surface>& sheet = *loaded;

    const int s = 2;
    const int W = m_dialog.m_nCharWidth, H = m_dialog.m_nCharHeight;
    ASSERT_EQ(W, 40);
    // The preview centres the character without its shadow: in a client area 200 wide, px is (200
    // - 40) / 2 = 80. The shadow then reaches 2 pixels further right and down, which the bounds
    // check below allows for.
    const int px = (client.Width() - W) / 2, py = (client.Height() - H) / 2;
    // The whole cell, the shadow's overhang below the character included, lies inside the
    // preview (its height comes from the dialog's font, which differs between systems).
    ASSERT_TRUE(px >= 0 && py >= 0 && px + W + s <= preview.width && py + H + s <= preview.height)
        << "cell " << W + s << "x" << H + s << " at " << px << ", " << py << " in " << preview.width
        << "x" << preview.height;
    // With 32 columns, 65 = 2 * 32 + 1. The cell is 42 pixels wide, so sx is 42, and sy is 2 * (H
    // + 2).
    const int sx = 1 * (W + s), sy = 2 * (H + s);  // code 65: row 2, column 1
    int inked = 0;
    for (int y = 0; y < H + s; ++y) {
        for (int x = 0; x < W + s; ++x) {
            const gdi::COLORREF drawn = preview.At(px + x, py + y);
            const gdi::COLORREF held = sheet->GetPixel(sx + x, sy + y);
            // The preview pixel goes through Mapped first, because the preview may hold shades
            // that the sheet, limited to its four colours, can't.
            ASSERT_EQ(held, Mapped(m_dialog, drawn)) << "at " << x << ", " << y;
            // The comparison adds 1 for each pixel that isn't background, which is entry 0 here.
            // Without this count two empty cells would pass as equal.
            inked += held != m_dialog.PaletteColor(0);
        }
    }
    // The character, its outline and its shadow are all there.
    EXPECT_GT(inked, 40);
    // The count alone could be reached by the character without its effects, so each colour is
    // looked for by itself: 15 for the character, 4 for the outline, 8 for the shadow. Both loops
    // stop at the first hit.
    for (std::int32_t index : {15, 4, 8}) {
        bool found = false;
        for (int y = 0; y < H + s && !found; ++y)
            for (int x = 0; x < W + s && !found; ++x)
                found = sheet->GetPixel(sx + x, sy + y) == m_dialog.PaletteColor(index);
        EXPECT_TRUE(found) << "colour " << index;
    }
}

} // namespace
