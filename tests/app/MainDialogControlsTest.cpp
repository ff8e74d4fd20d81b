// The main dialog's controls: the enabled states, the browse commands, the format radios,
// the cell width field and the up-downs.

#include "AppTestSupport.h"

#include "app/ShippedPaletteFolder.h"
#include "support/ScratchDir.h"
#include "ui/TestView.h"

#include <filesystem>
#include <initializer_list>

namespace {

using namespace res;
using namespace ui;
using apptest::MainDialogTest;
using apptest::TestDesktop;

// Controls that need a loaded palette and nothing else. The two check boxes belong here, but the
// rows they govern do not, since those need the box ticked as well.
const std::initializer_list<int> kPaletteSet = {IDC_FORE_LABEL,     IDC_BACK_LABEL,
                                                IDC_FORE_COLOR,     IDC_BACK_COLOR,
                                                IDC_OUTLINE_GROUP,  IDC_USE_OUTLINE,
                                                IDC_SHADOW_GROUP,   IDC_USE_SHADOW,
                                                IDC_CHAR_WIDTH,     IDC_CHAR_WIDTH_LABEL,
                                                IDC_SPIN_CHAR_WIDTH};
// Enabled only with a palette and the outline box ticked. The row's up-down is missing on purpose:
// it stays enabled and is listed in kAlwaysEnabled, unlike the cell width's up-down, which is in
// kPaletteSet.
const std::initializer_list<int> kOutlineRow = {IDC_OUTLINE_SIZE_LABEL, IDC_OUTLINE_SIZE,
                                                IDC_OUTLINE_COLOR_LABEL, IDC_OUTLINE_COLOR};
const std::initializer_list<int> kShadowRow = {IDC_SHADOW_COLOR_LABEL, IDC_SHADOW_COLOR,
                                               IDC_SHADOW_SIZE_LABEL, IDC_SHADOW_SIZE};
// This row follows the IDC_GENERATE_WDL box and not the palette, so ExpectRule leaves it out and
// the tests check it separately.
const std::initializer_list<int> kWdlRow = {IDC_WDL_FILE_LABEL, IDC_WDL_FILE, IDC_BROWSE_WDL};
// Never touched by a rule.
const std::initializer_list<int> kAlwaysEnabled = {
    IDC_SWATCH_FORE, IDC_SWATCH_BACK, IDC_SWATCH_SHADOW, IDC_SWATCH_OUTLINE,
    IDC_SPIN_SHADOW_SIZE, IDC_SPIN_OUTLINE_SIZE, IDC_CHOOSE_FONT, IDC_FIXED_ONLY,
    IDC_PALETTE_FILE, IDC_BROWSE_PALETTE, IDC_PREVIEW_TEXT, IDC_GENERATE};

// Every id must exist in the opened dialog, because the item is used without a null check. A
// failure prints the situation and the id, which tells apart the many calls made within one test.
void ExpectEnabled(const CFontSheetDlg& dialog, std::initializer_list<int> ids, bool enabled,
                   const char* situation)
{
    for (int id : ids)
        EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowEnabled(), enabled) << situation << ": " << id;
}

// The enabled state of the palette-dependent controls for a palette and the two boxes.
void ExpectRule(const CFontSheetDlg& dialog, bool palette, bool outline, bool shadow,
                const char* situation)
{
    ExpectEnabled(dialog, kPaletteSet, palette, situation);
    // A ticked box is not enough: without a palette its row is expected to be disabled too.
    ExpectEnabled(dialog, kOutlineRow, palette && outline, situation);
    ExpectEnabled(dialog, kShadowRow, palette && shadow, situation);
    // Bold and italic are expected to be disabled in every situation, with or without a palette.
    ExpectEnabled(dialog, {IDC_BOLD, IDC_ITALIC}, false, situation);
    ExpectEnabled(dialog, kAlwaysEnabled, true, situation);
}

// Walks one dialog through a chain of clicks, each step starting from the state the last one left,
// so the order of the steps matters. The dialog without a palette comes first, in a scope of its
// own, while the scratch directory has no settings file yet.
TEST_F(MainDialogTest, EnabledStatesFollowThePaletteAndTheBoxes)
{
    {
        // Declared before the dialog, so it is destroyed after it and can take the dialog's
        // requests for as long as the dialog lives.
        TestDesktop desktop;
        CFontSheetDlg dialog;
        Open(dialog);
        ExpectRule(dialog, false, false, false, "no palette");
        ExpectEnabled(dialog, kWdlRow, true, "no palette");
    }

    // Written before the dialog is constructed and opened, so that it starts from these values.
    WriteSettings("PALETTEFILE=" + apptest::ShippedPalette() + "\r\nUSEOUTLINE=1\r\nGENWDL=0\r\n");
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    ExpectRule(dialog, true, true, false, "palette, outline on");
    // The definition row waits for a click on its box.
    ExpectEnabled(dialog, kWdlRow, true, "GENWDL=0 at start");

    // The stored values start the boxes at outline on, shadow off. The two clicks lead to both on,
    // then to shadow alone, which shows that each row follows its own box.
    Click(dialog, IDC_USE_SHADOW);
    ExpectRule(dialog, true, true, true, "shadow ticked");
    Click(dialog, IDC_USE_OUTLINE);
    ExpectRule(dialog, true, false, true, "outline cleared");
    // The stored 0 left the box clear with its row still enabled. The first click ticks the box,
    // so only the second one, which clears it, can show the row being disabled.
    Click(dialog, IDC_GENERATE_WDL);
    ExpectEnabled(dialog, kWdlRow, true, "definition ticked");
    Click(dialog, IDC_GENERATE_WDL);
    ExpectEnabled(dialog, kWdlRow, false, "definition cleared");

    // A palette that fails after a good one: everything palette-dependent goes off, the
    // boxes keep their values.
    WriteBytes(m_scratch.Path("short.lmp"), std::string(767, '\x10'));
    // The file is one byte short of the 768 that 256 entries of three bytes take. Both answers are
    // queued before the click, in the order they are asked for, because the click runs the file
    // dialog and the message box before it returns.
    desktop.AnswerOpenFile(m_scratch.Path("short.lmp"));
    desktop.AnswerMessageBox(IDOK);
    // A copy, so that the comparison at the end shows whether the failed load changed any entry.
    const Palette before = dialog.m_palette;
    Click(dialog, IDC_BROWSE_PALETTE);
    EXPECT_EQ(desktop.Messages().back(), "Could not read from the palette file.");
    EXPECT_EQ(Text(dialog, IDC_PALETTE_FILE), "");
    // With no palette the two box arguments make no difference. False is passed for the shadow
    // although its box is still ticked, as the next check shows.
    ExpectRule(dialog, false, false, false, "failed after a good one");
    EXPECT_EQ(Check(dialog, IDC_USE_SHADOW), 1);
    EXPECT_EQ(dialog.m_palette, before);
}

// With no palette chosen, the dialog opens where the shipped palettes are: the installed
// folder beside the program, or res/palettes of the source tree in a build tree (as
// here). With a palette, at that palette; the folder stays on offer.
TEST_F(MainDialogTest, ThePaletteDialogOpensAmongTheShippedPalettes)
{
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    // An empty answer cancels the file dialog. The request is recorded all the same, and its
    // starting folder and name are all this step needs.
    desktop.AnswerOpenFile(std::nullopt);
    Click(dialog, IDC_BROWSE_PALETTE);
    // Copied rather than referenced, because it is compared again after two more requests have
    // been recorded.
    const Desktop::OpenFileRequest first = desktop.Requests().back().openFile;
    EXPECT_EQ(first.initialName, "");
    const std::string shipped = std::string(LK_SOURCE_DIR) + "/res/palettes";
    // Compares the folders themselves and not their spelling, so a path written differently still
    // passes. Both have to exist.
    EXPECT_TRUE(std::filesystem::equivalent(first.initialDir, shipped)) << first.initialDir;

    // This browse loads a palette. Only the next one, cancelled again, shows what the dialog
    // offers once a palette is chosen.
    desktop.AnswerOpenFile(apptest::ShippedPalette());
    Click(dialog, IDC_BROWSE_PALETTE);
    desktop.AnswerOpenFile(std::nullopt);
    Click(dialog, IDC_BROWSE_PALETTE);
    const auto& second = desktop.Requests().back().openFile;
    EXPECT_EQ(second.initialName, apptest::ShippedPalette());
    EXPECT_EQ(second.initialDir, first.initialDir);
}

// Needs no dialog and no change of working directory, so it does without the fixture and makes its
// own scratch directory.
TEST(ShippedPaletteFolder, AnInstalledProgramTakesTheFolderInstalledWithIt)
{
    ScratchDir dir;
    // The installed layout of either system: share/letterkiln/palettes beside bin, or
    // palettes beside the program.
    std::filesystem::create_directories(dir.Path("prefix/bin/palettes"));
    // Both layouts exist side by side, so the test holds on either system. It therefore accepts
    // either folder and checks only that the result lies under the prefix.
    std::filesystem::create_directories(dir.Path("prefix/share/letterkiln/palettes"));
    // The program's folder is passed with its closing slash.
    const std::string found = ShippedPaletteFolderFor(dir.Path("prefix/bin") + "/");
    EXPECT_TRUE(found.starts_with(dir.Path("prefix/"))) << found;
    EXPECT_TRUE(std::filesystem::is_directory(found)) << found;
    // Elsewhere the source tree's.
    EXPECT_TRUE(std::filesystem::equivalent(ShippedPaletteFolderFor(dir.Path("none") + "/"),
                                            std::string(LK_SOURCE_DIR) + "/res/palettes"));
}

// A successful browse must replace the colour indices but leave the check boxes alone, so the
// settings give both values that differ from the expected reset.
TEST_F(MainDialogTest, APaletteThatLoadsResetsTheColoursAndEnablesByTheBoxes)
{
    WriteSettings("PALETTEFILE=" + apptest::ShippedPalette() +
                  "\r\nUSESHADOW=1\r\nSCOLOR=9\r\nFGCOLOR=12\r\n");
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    // Proves that the stored index was in use, so the 3 found after the browse comes from the
    // reset.
    EXPECT_EQ(dialog.m_nShadowIndex, 9);

    const std::string other = m_scratch.Path("game.PCX");
    // The palette fills the last 768 of the 1000 bytes, from offset 232, and the bytes before it
    // stay zero. A load from the front would give 0, 0, 0 as the first entry, where the tail gives
    // 0, 1, 2.
    std::string pcx(1000, '\0');
    // The remainder keeps each value within one byte while neighbouring bytes differ, so a swapped
    // or shifted channel shows up.
    for (int i = 0; i < 768; ++i)
        pcx[1000 - 768 + i] = char(i % 251);
    WriteBytes(other, pcx);
    desktop.AnswerOpenFile(other);
    Click(dialog, IDC_BROWSE_PALETTE);

    const auto& request = desktop.Requests().back().openFile;
    EXPECT_EQ(request.initialName, apptest::ShippedPalette());
    EXPECT_EQ(request.filter,
              "All Palette Files (*.raw;*.lmp;*.pcx)|*.raw;*.lmp;*.pcx|Raw Files (*.raw)|*.raw|"
              "Lmp Files (*.lmp)|*.lmp|Pcx Files (*.pcx)|*.pcx|All Files (*.*)|*.*||");
    EXPECT_EQ(request.flags, 0x20100Cu);
    EXPECT_EQ(Text(dialog, IDC_PALETTE_FILE), other);
    // The four indices become 0 to 3 whatever was stored: the foreground 12 turns into 1 and the
    // shadow 9 into 3.
    EXPECT_EQ(dialog.m_nBackIndex, 0);
    EXPECT_EQ(dialog.m_nForeIndex, 1);
    EXPECT_EQ(dialog.m_nOutlineIndex, 2);
    EXPECT_EQ(dialog.m_nShadowIndex, 3);
    // Entry 0 of the file is 0, 1, 2 (red, green, blue): held blue first.
    EXPECT_EQ(dialog.m_palette[0], 2);
    EXPECT_EQ(dialog.m_palette[2], 0);
    // USESHADOW=1 outlasts the load, so the shadow row is enabled, while the outline row stays
    // disabled.
    ExpectRule(dialog, true, false, true, "after the browse");

    // Cancelling leaves the path.
    desktop.AnswerOpenFile(std::nullopt);
    Click(dialog, IDC_BROWSE_PALETTE);
    EXPECT_EQ(Text(dialog, IDC_PALETTE_FILE), other);
}

// The extension is appended and never replaces another one: "/fonts/s.txt" becomes
// "/fonts/s.txt.bmp". Case does not matter in the comparison, and a near miss such as ".bm" counts
// as lacking it.
TEST_F(MainDialogTest, BrowsedPathsGetTheirExtensionWhenTheyLackIt)
{
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    const struct {
        int button;
        int field;
        const char* chosen;
        const char* result;
    } cases[] = {
        {IDC_BROWSE_OUTPUT, IDC_OUTPUT_FILE, "/fonts/Sheet", "/fonts/Sheet.bmp"},
        {IDC_BROWSE_OUTPUT, IDC_OUTPUT_FILE, "/fonts/SHEET.BMP", "/fonts/SHEET.BMP"},
        {IDC_BROWSE_OUTPUT, IDC_OUTPUT_FILE, "/a.bm", "/a.bm.bmp"},
        {IDC_BROWSE_OUTPUT, IDC_OUTPUT_FILE, "/fonts/s.txt", "/fonts/s.txt.bmp"},
        {IDC_BROWSE_WDL, IDC_WDL_FILE, "/defs/defs", "/defs/defs.txt"},
        {IDC_BROWSE_WDL, IDC_WDL_FILE, "/defs/DEFS.TXT", "/defs/DEFS.TXT"},
    };
    for (const auto& c : cases) {
        // Read before the click, since the file dialog has to start from the field's present text.
        // All cases share one dialog, so the second one is offered "/fonts/Sheet.bmp", the first
        // one's result.
        const std::string before = Text(dialog, c.field);
        desktop.AnswerOpenFile(c.chosen);
        Click(dialog, c.button);
        const auto& request = desktop.Requests().back().openFile;
        EXPECT_EQ(request.initialName, before) << c.chosen;
        EXPECT_EQ(request.flags, 0x20000Eu);
        EXPECT_EQ(request.filter, c.button == IDC_BROWSE_OUTPUT
                                      ? "Windows Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||"
                                      : "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||");
        EXPECT_EQ(Text(dialog, c.field), c.result) << c.chosen;
    }
    desktop.AnswerOpenFile(std::nullopt);
    Click(dialog, IDC_BROWSE_OUTPUT);
    // The two definition cases wrote to the other field, so the output field still holds the
    // result of the fourth case.
    EXPECT_EQ(Text(dialog, IDC_OUTPUT_FILE), "/fonts/s.txt.bmp");
}

TEST_F(MainDialogTest, FormatRadiosSelectTheFormatAndStoredValuesStand)
{
    // Values other than 0 and 1 are kept as they are and leave both visible radios clear: 2 checks
    // the hidden digits radio and 7 checks none.
    const struct {
        const char* line;
        int format;
        int radio128, radio256;
    } starts[] = {
        {"", 0, 1, 0}, {"FORMAT=1\r\n", 1, 0, 1}, {"FORMAT=2\r\n", 2, 0, 0}, {"FORMAT=7\r\n", 7, 0, 0},
    };
    for (const auto& s : starts) {
        // Each pass replaces the whole settings file and opens a new dialog on it. The empty line
        // leaves a section without keys, which gives format 0.
        WriteSettings(s.line);
        TestDesktop desktop;
        CFontSheetDlg dialog;
        Open(dialog);
        EXPECT_EQ(dialog.m_nFormat, s.format) << s.line;
        EXPECT_EQ(Check(dialog, IDC_FORMAT_128), s.radio128) << s.line;
        EXPECT_EQ(Check(dialog, IDC_FORMAT_256), s.radio256) << s.line;
        EXPECT_EQ(Check(dialog, IDC_FORMAT_DIGITS), s.format == 2 ? 1 : 0) << s.line;
        EXPECT_FALSE(dialog.GetDlgItem(IDC_FORMAT_DIGITS)->IsWindowVisible());
    }

    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    Click(dialog, IDC_FORMAT_256);
    EXPECT_EQ(dialog.m_nFormat, 1);
    EXPECT_EQ(Check(dialog, IDC_FORMAT_128), 0);
    Click(dialog, IDC_FORMAT_128);
    // The second click lands on a radio already chosen, which must stay checked and not toggle off
    // as a check box would.
    Click(dialog, IDC_FORMAT_128);
    EXPECT_EQ(dialog.m_nFormat, 0);
    EXPECT_EQ(Check(dialog, IDC_FORMAT_128), 1);
    EXPECT_EQ(Check(dialog, IDC_FORMAT_256), 0);
}

TEST_F(MainDialogTest, CellWidthFieldTakesAnyIntegerAndRefusesTheRest)
{
    // Without a palette the cell width field is disabled, and the focus checks below need it
    // enabled.
    WriteSettings("PALETTEFILE=" + apptest::ShippedPalette() + "\r\n");
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    const CWnd& field = *dialog.GetDlgItem(IDC_CHAR_WIDTH);

    // Setting the text updates the member at once. Spaces around the number are ignored, and zero,
    // negative and large values pass, so the field itself sets no range here.
    for (const auto& [text, width] : {std::pair{" 12 ", 12}, {"0", 0}, {"-4", -4}, {"5000", 5000}}) {
        SetText(dialog, IDC_CHAR_WIDTH, text);
        EXPECT_EQ(dialog.m_nCharWidth, width) << text;
    }
    EXPECT_TRUE(desktop.Messages().empty());

    // "+0" and "-0" are refused although a plain "0" is accepted above.
    for (const char* text : {"12a", "", "+0", "-0"}) {
        // A value none of the texts could give, set anew on each pass, so that a refused entry
        // which still wrote to the member would be noticed.
        dialog.m_nCharWidth = 33;
        desktop.AnswerMessageBox(IDOK);
        SetText(dialog, IDC_CHAR_WIDTH, text);
        EXPECT_EQ(desktop.Messages().back(), "Please enter an integer.") << text;
        EXPECT_EQ(desktop.Requests().back().messageBox.icon, Desktop::Icon::Warning);
        EXPECT_EQ(dialog.m_nCharWidth, 33) << text;
        // The refused text stays in the field, focused and fully selected, so the next thing typed
        // replaces it.
        EXPECT_TRUE(TestView::HasFocus(field)) << text;
        EXPECT_EQ(TestView::SelectedText(field), text);
    }

    // With the field empty, typing in the preview text asks at once and keeps the old
    // preview text, which follows the cell width in the exchange order.
    desktop.AnswerMessageBox(IDOK);
    // The width field still holds the refused "-0" of the loop's last pass, so this change to
    // another field meets the same refusal.
    SetText(dialog, IDC_PREVIEW_TEXT, "xyz");
    // No answer left over means that the message box did come up.
    EXPECT_EQ(desktop.PendingAnswers(), 0u);
    EXPECT_EQ(dialog.m_strPreviewText, "AaBbCcWWW123!:?");
    EXPECT_TRUE(TestView::HasFocus(field));
}

TEST_F(MainDialogTest, UpDownsStepTheSizesWrapOrStopAndOutliveTheirRow)
{
    // A start of 999 puts the upper limit within reach of a few clicks.
    WriteSettings("PALETTEFILE=" + apptest::ShippedPalette() + "\r\nFONTWIDTH=999\r\n");
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    // Checked first, so that a missing or wrong control stops the test here and not in a later
    // click.
    for (int spin : {IDC_SPIN_OUTLINE_SIZE, IDC_SPIN_SHADOW_SIZE, IDC_SPIN_CHAR_WIDTH}) {
        ASSERT_NE(dialog.GetDlgItem(spin), nullptr) << spin;
        ASSERT_EQ(TestView::KindOf(*dialog.GetDlgItem(spin)), ControlKind::UpDown) << spin;
    }
    Click(dialog, IDC_USE_OUTLINE);
    Click(dialog, IDC_USE_SHADOW);
    ASSERT_TRUE(Enabled(dialog, IDC_OUTLINE_SIZE));

    std::vector<int> steps;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(ui::TestDriver::ClickSpin(dialog, IDC_SPIN_OUTLINE_SIZE, true));
        steps.push_back(dialog.m_nOutlineSize);
    }
    // From 1 the size goes to 2 and 3, then wraps round to 1 and reaches 2 again.
    EXPECT_EQ(steps, (std::vector<int>{2, 3, 1, 2}));
    ASSERT_TRUE(ui::TestDriver::ClickSpin(dialog, IDC_SPIN_SHADOW_SIZE, false));
    EXPECT_EQ(dialog.m_nShadowSize, 15);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ui::TestDriver::ClickSpin(dialog, IDC_SPIN_CHAR_WIDTH, true));
    // Three steps up from 999 end at 1000: this up-down stops at its limit and does not wrap.
    EXPECT_EQ(dialog.m_nCharWidth, 1000);

    // The rows disabled again: the up-downs stay enabled and still step their sizes.
    Click(dialog, IDC_USE_OUTLINE);
    // The second click on each box clears it, which disables the size fields but not their
    // up-downs.
    Click(dialog, IDC_USE_SHADOW);
    ASSERT_FALSE(Enabled(dialog, IDC_OUTLINE_SIZE));
    ASSERT_FALSE(Enabled(dialog, IDC_SHADOW_SIZE));
    EXPECT_TRUE(Enabled(dialog, IDC_SPIN_OUTLINE_SIZE));
    EXPECT_TRUE(Enabled(dialog, IDC_SPIN_SHADOW_SIZE));
    ASSERT_TRUE(ui::TestDriver::ClickSpin(dialog, IDC_SPIN_OUTLINE_SIZE, true));
    ASSERT_TRUE(ui::TestDriver::ClickSpin(dialog, IDC_SPIN_SHADOW_SIZE, false));
    // Both sizes go on from where they were, 2 to 3 and 15 to 14, so disabling the rows did not
    // reset them.
    EXPECT_EQ(dialog.m_nOutlineSize, 3);
    EXPECT_EQ(dialog.m_nShadowSize, 14);
}

} // namespace
