// The main dialog's start-up (settings, remembered palette, the font and its measures,
// the default names), the system menu and About box, and the confirmed quit.

#include "AppTestSupport.h"

#include "app/CFontSheetApp.h"
#include "settings/PrivateProfile.h"
#include "ui/AppTitle.h"
#include "ui/ResourceTable.h"
#include "sheet/DefaultFileNames.h"
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"

#include <cstring>
#include <functional>

namespace {

using namespace res;
using namespace ui;
using apptest::MainDialogTest;
using apptest::TestDesktop;

// name in the working directory, as the system writes the path (UTF-8).
std::string InWorkingDir(const std::string& name)
{
    // u8string gives UTF-8 whatever the system's own path encoding is. Its characters may be of a
    // separate type, so they are copied one by one into a plain string.
    const std::u8string path = (std::filesystem::current_path() / name).u8string();
    return std::string(path.begin(), path.end());
}

// A negative height is the character height in pixels. At 96 pixels to the inch, 16 * 72 / 96
// gives 12 points, hence the name.
const std::string kDejaVu12 =
    "FACENAME=DejaVu Sans\r\nHEIGHT=-16\r\nWIDTH=0\r\nWEIGHT=400\r\nCHARSET=0\r\n";

// With no settings file the dialog describes its own font, and the cell size comes from measuring
// that font.
TEST_F(MainDialogTest, FirstStartTakesTheDialogFontAndItsWidestCharacter)
{
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);

    const gdi::LOGFONT own = DialogFontDescription();
    EXPECT_EQ(Text(dialog, IDC_FACE_NAME), own.lfFaceName);
    EXPECT_EQ(Text(dialog, IDC_POINT_SIZE), "8");
    EXPECT_EQ(Check(dialog, IDC_BOLD), 0);
    EXPECT_EQ(Check(dialog, IDC_ITALIC), 0);
    // Measured at run time instead of written as numbers, because the widths depend on the fonts
    // installed where the test runs.
    const FontMeasures measures = MeasureFont(own);
    EXPECT_EQ(dialog.m_nCharWidth, measures.widest);
    EXPECT_EQ(Text(dialog, IDC_CHAR_WIDTH), std::to_string(measures.widest));
    EXPECT_EQ(dialog.m_nCharHeight, measures.height);

    // Nothing remembered: no palette (and no message), colours 0-3, 128 characters.
    EXPECT_TRUE(desktop.Messages().empty());
    EXPECT_EQ(Text(dialog, IDC_PALETTE_FILE), "");
    EXPECT_EQ(dialog.m_nBackIndex, 0);
    EXPECT_EQ(dialog.m_nForeIndex, 1);
    EXPECT_EQ(dialog.m_nOutlineIndex, 2);
    EXPECT_EQ(dialog.m_nShadowIndex, 3);
    EXPECT_EQ(dialog.m_nFormat, kFormat128);
    EXPECT_EQ(Check(dialog, IDC_FORMAT_128), 1);
    EXPECT_EQ(Check(dialog, IDC_GENERATE_WDL), 1);

    const std::string base = DefaultBaseName(own.lfFaceName, 8, "8");
    // With no stored paths, both files go to the working directory under one base name made from
    // the face and the size.
    EXPECT_EQ(Text(dialog, IDC_OUTPUT_FILE), InWorkingDir(base + ".bmp"));
    EXPECT_EQ(Text(dialog, IDC_WDL_FILE), InWorkingDir(base + ".txt"));
    // Starting writes nothing.
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

// The size after a restart is the stored font's own, so that the file names and the
// FONT name of the next sheet carry it.
TEST_F(MainDialogTest, AStoredFontShowsItsOwnSizeAndNamesTheFilesWithIt)
{
    // The sizes are rounded from pixels at 96 to the inch: 21 gives 15.75, shown as 16, and 13
    // gives 9.75, shown as 10. A one-digit size is set off by an underscore in the file name, as
    // in DejaVu_8, while a two-digit size follows directly.
    const struct {
        const char* height;
        const char* size;
        const char* base;
    } cases[] = {{"-16", "12", "DejaVu12"}, {"-21", "16", "DejaVu16"}, {"-13", "10", "DejaVu10"},
                 // No font is drawn that high: no size of its own, as with none stored.
                 {"2147483647", "8", "DejaVu_8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        // The stored paths carry old names on purpose, to show which parts survive. For height
        // -16, /sheets/old.bmp becomes /sheets/DejaVu12.bmp and /defs/old.wdl becomes
        // /defs/DejaVu12.txt: the directory stays, the base name is replaced, and the definition
        // file ends in .txt.
        WriteSettings(std::string("FACENAME=DejaVu Sans\r\nHEIGHT=") + c.height +
                      "\r\nWEIGHT=400\r\nOUTPUTFILE=/sheets/old.bmp\r\nWDLFILE=/defs/old.wdl\r\n");
        TestDesktop desktop;
        CFontSheetDlg dialog;
        Open(dialog);

        EXPECT_EQ(Text(dialog, IDC_FACE_NAME), "DejaVu Sans");
        EXPECT_EQ(Text(dialog, IDC_POINT_SIZE), c.size);
        // The stored height is kept as it was read, even in the last case, where the size shown
        // falls back to 8.
        EXPECT_EQ(std::to_string(dialog.m_pLogFont->lfHeight), c.height);
        EXPECT_EQ(Text(dialog, IDC_OUTPUT_FILE), std::string("/sheets/") + c.base + ".bmp");
        EXPECT_EQ(Text(dialog, IDC_WDL_FILE), std::string("/defs/") + c.base + ".txt");
        // The height is measured from the stored font.
        EXPECT_EQ(dialog.m_nCharHeight, MeasureFont(*dialog.m_pLogFont).height);
    }
}

// A missing width and -1 both mean "measure the font". Other negative values do not: -5 becomes 0,
// and a stored 0 stays 0 rather than being measured.
TEST_F(MainDialogTest, StoredCellWidthIsKeptUnlessMissingOrMinusOne)
{
    // Describes the same font as kDejaVu12, so that its widest character is the width the dialog
    // should arrive at by itself.
    gdi::LOGFONT stored;
    stored.lfHeight = -16;
    stored.lfCharSet = 0;
    std::strcpy(stored.lfFaceName, "DejaVu Sans");
    const std::int32_t widest = MeasureFont(stored).widest;

    const struct {
        const char* line;
        std::int32_t width;
    } cases[] = {
        {"FONTWIDTH=7\r\n", 7},   {"FONTWIDTH=-1\r\n", widest}, {"", widest},
        {"FONTWIDTH=-5\r\n", 0},  {"FONTWIDTH=0\r\n", 0},
    };
    for (const auto& c : cases) {
        WriteSettings(kDejaVu12 + c.line);
        TestDesktop desktop;
        CFontSheetDlg dialog;
        Open(dialog);
        EXPECT_EQ(dialog.m_nCharWidth, c.width) << c.line;
        EXPECT_EQ(Text(dialog, IDC_CHAR_WIDTH), std::to_string(c.width)) << c.line;
    }
}

// Bold begins just above weight 400, so 401 checks the box and 400 does not. Italic is not a plain
// yes or no: 1 and 2 reach the box and the member unchanged, while 255 counts as off.
TEST_F(MainDialogTest, StartUpStyleRulesForBoldAndItalic)
{
    const struct {
        const char* lines;
        int bold, italic;
        std::int32_t italicMember;
    } cases[] = {
        {"ITALIC=1\r\n", 0, 1, 1},
        {"ITALIC=255\r\n", 0, 0, 0},
        {"ITALIC=2\r\n", 0, 2, 2},
        {"WEIGHT=600\r\n", 1, 0, 0},
        {"WEIGHT=401\r\n", 1, 0, 0},
        {"WEIGHT=400\r\n", 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The font lines are spelled out instead of using kDejaVu12, whose own WEIGHT=400 would
        // stand ahead of the weight under test.
        WriteSettings("FACENAME=DejaVu Sans\r\nHEIGHT=-16\r\n" + std::string(c.lines));
        TestDesktop desktop;
        CFontSheetDlg dialog;
        Open(dialog);
        EXPECT_EQ(Check(dialog, IDC_BOLD), c.bold) << c.lines;
        EXPECT_EQ(Check(dialog, IDC_ITALIC), c.italic) << c.lines;
        EXPECT_EQ(dialog.m_bItalic, c.italicMember) << c.lines;
    }
}

TEST_F(MainDialogTest, ARememberedPaletteThatFailsShowsItsMessageAndResetsTheColours)
{
    WriteSettings("PALETTEFILE=  gone.raw \r\nSCOLOR=7\r\nBGCOLOR=9\r\nUSESHADOW=1\r\n");
    TestDesktop desktop;
    // Queued before Open, because the message appears while the dialog is still starting up.
    desktop.AnswerMessageBox(IDOK);
    CFontSheetDlg dialog;
    Open(dialog);

    ASSERT_EQ(desktop.Requests().size(), 1u);
    const auto& box = desktop.Requests()[0].messageBox;
    EXPECT_EQ(box.text, "Could not open the palette file.");
    EXPECT_EQ(box.caption, AfxGetAppTitle());
    EXPECT_EQ(box.buttons, Desktop::Buttons::Ok);
    EXPECT_EQ(Text(dialog, IDC_PALETTE_FILE), "");
    // The file asked for 7 and 9; the starting values 3 and 0 show that stored colours are dropped
    // when their palette cannot be loaded.
    EXPECT_EQ(dialog.m_nShadowIndex, 3);
    EXPECT_EQ(dialog.m_nBackIndex, 0);
    EXPECT_FALSE(Enabled(dialog, IDC_FORE_COLOR));
    EXPECT_FALSE(Enabled(dialog, IDC_SHADOW_COLOR));
    // The box keeps its value while disabled.
    EXPECT_EQ(Check(dialog, IDC_USE_SHADOW), 1);
}

// The counterpart of the failing case: the same SCOLOR=7 now survives, because the palette it
// refers to has loaded.
TEST_F(MainDialogTest, ARememberedPaletteLoadsWithTheStoredColours)
{
    WriteSettings("PALETTEFILE=" + apptest::ShippedPalette() + "\r\nSCOLOR=7\r\nFGCOLOR=15\r\n");
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    EXPECT_TRUE(desktop.Messages().empty());
    EXPECT_EQ(Text(dialog, IDC_PALETTE_FILE), apptest::ShippedPalette());
    EXPECT_EQ(dialog.m_nShadowIndex, 7);
    EXPECT_EQ(dialog.m_nForeIndex, 15);
    EXPECT_TRUE(Enabled(dialog, IDC_FORE_COLOR));
}

TEST_F(MainDialogTest, SystemMenuEndsWithTheAboutItemThatOpensTheAboutBox)
{
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    const std::vector<CMenu::Item> items = dialog.SystemMenuItems();
    // Stops the test before size() - 2, which would wrap round to a huge index on a shorter list.
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[items.size() - 2].flags, MF_SEPARATOR);
    // Windows uses the low four bits of a system command internally, so an item's id must leave
    // them zero, as 0x0010 does.
    EXPECT_EQ(items.back().id, 0x0010u);
    EXPECT_EQ(items.back().text, ui::LoadStringResource(IDS_ABOUTBOX));
    // Without this, the comparison above would also pass if the string resource were missing and
    // both texts were empty.
    EXPECT_FALSE(items.back().text.empty());

    // The menu item and the button open the same box; OK and Escape close it.
    desktop.AnswerModal([](CDialog& about) {
        ui::TestDriver::PressKey(about, ui::TestDriver::Key::Escape);
    });
    // The box is modal and is answered inside this call, so its scripted answer has to be queued
    // beforehand; the same holds for the button below.
    dialog.SendSysCommand(0x0010);
    desktop.AnswerModal([](CDialog& about) {
        ui::TestDriver::Click(about, IDOK);
    });
    Click(dialog, IDC_ABOUT);
    // (On Linux a right click on the dialog offers the same menu: MainDialogQtTest.cpp.)
    ASSERT_EQ(desktop.Requests().size(), 2u);
    for (const auto& r : desktop.Requests()) {
        EXPECT_EQ(r.kind, ScriptedDesktop::RequestKind::Modal);
        EXPECT_EQ(r.templateId, IDD_ABOUTBOX);
    }
    EXPECT_FALSE(dialog.IsEnded());
}

TEST_F(MainDialogTest, EveryWayOutAsksAndNoChangesNothing)
{
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    SetText(dialog, IDC_PREVIEW_TEXT, "kept");

    // The Cancel button, the Escape key and closing the window must all lead to the same question.
    const std::function<void()> ways[] = {
        [&] { Click(dialog, IDCANCEL); },
        [&] { ui::TestDriver::PressKey(dialog, ui::TestDriver::Key::Escape); },
        [&] { ui::TestDriver::Close(dialog); },
    };
    for (const auto& way : ways) {
        desktop.AnswerMessageBox(IDNO);
        way();
        EXPECT_FALSE(dialog.IsEnded());
    }
    // Three ways out and three requests: no way skipped the question, and none asked twice.
    ASSERT_EQ(desktop.Requests().size(), 3u);
    for (const auto& r : desktop.Requests()) {
        EXPECT_EQ(r.messageBox.text, "Do you really want to quit?");
        EXPECT_EQ(r.messageBox.caption, "Letterkiln");
        EXPECT_EQ(r.messageBox.buttons, Desktop::Buttons::YesNo);
        EXPECT_EQ(r.messageBox.defaultButton, IDYES);
        EXPECT_EQ(r.messageBox.icon, Desktop::Icon::None);
    }
    EXPECT_EQ(Text(dialog, IDC_PREVIEW_TEXT), "kept");
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

// Answering Yes saves the current state before the dialog ends. The profile is then read back from
// disk, so the test sees what the next start would see.
TEST_F(MainDialogTest, YesReadsTheFieldsWritesTheSettingsAndEnds)
{
    WriteSettings(kDejaVu12 + "ITALIC=0\r\nPITCHANDFAMILY=34\r\n");
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    Click(dialog, IDC_FIXED_ONLY);
    desktop.AnswerMessageBox(IDYES);
    Click(dialog, IDCANCEL);
    EXPECT_TRUE(dialog.IsEnded());
    // The dialog was left through Cancel, and its result stays IDCANCEL although the question was
    // answered with Yes.
    EXPECT_EQ(dialog.GetModalResult(), IDCANCEL);

    PrivateProfile profile(SettingsFile());
    ASSERT_TRUE(profile.Load());
    // The fallback -9 matches none of the expected values, so a key that was not written fails the
    // check instead of passing by accident.
    EXPECT_EQ(profile.GetInt("RESOURCES", "FIXEDONLY", -9), 1);
    EXPECT_EQ(profile.GetInt("RESOURCES", "PITCHANDFAMILY", -9), 34);
    EXPECT_EQ(profile.GetInt("RESOURCES", "HEIGHT", -9), -16);
    EXPECT_EQ(profile.GetInt("RESOURCES", "FORMAT", -9), 0);
    EXPECT_EQ(profile.GetString("RESOURCES", "OUTPUTFILE"), InWorkingDir("DejaVu12.bmp"));
    // For the remaining keys it is enough that they were written; their values are not compared.
    for (const char* key : {"PALETTEFILE", "WDLFILE", "SCOLOR", "OCOLOR", "FGCOLOR", "BGCOLOR",
                            "USESHADOW", "USEOUTLINE", "SHADOWSIZE", "OUTLINESIZE", "GENWDL",
                            "FONTWIDTH", "WIDTH", "ESCAPEMENT", "ORIENTATION", "WEIGHT",
                            "ITALIC", "UNDERLINE", "STRIKE", "CHARSET", "OUTPREC", "CLIPPREC",
                            "QUALITY"})
        EXPECT_TRUE(profile.GetValue("RESOURCES", key).has_value()) << key;
}

// A field that cannot be read leaves its member at the last good value, and that value is saved.
// Here the stored width 9 outlives the emptied box.
TEST_F(MainDialogTest, AFieldThatFailsToReadDoesNotStopTheSave)
{
    WriteSettings("PALETTEFILE=" + apptest::ShippedPalette() + "\r\nFONTWIDTH=9\r\n");
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    desktop.AnswerMessageBox(IDOK);      // the edit change reads the empty field at once
    SetText(dialog, IDC_CHAR_WIDTH, "");
    // Answers are used in the order they are queued, so this one goes to the quit question and the
    // next to the message about the empty field, which comes up after Yes.
    desktop.AnswerMessageBox(IDYES);
    desktop.AnswerMessageBox(IDOK);      // and the quit's read again
    Click(dialog, IDCANCEL);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(desktop.Messages().back(), "Please enter an integer.");
    PrivateProfile profile(SettingsFile());
    ASSERT_TRUE(profile.Load());
    EXPECT_EQ(profile.GetInt("RESOURCES", "FONTWIDTH", -9), 9);
}

TEST_F(MainDialogTest, IconsButtonImagesAndUpDownRangesAreSetUp)
{
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    ASSERT_NE(dialog.m_hIcon, nullptr);
    EXPECT_EQ(dialog.GetIcon(true), dialog.m_hIcon);
    EXPECT_EQ(dialog.GetIcon(false), dialog.m_hIcon);
    EXPECT_EQ(dialog.QueryDragIcon(), dialog.m_hIcon);
    for (CButton* b : {&dialog.m_btnBackColor, &dialog.m_btnForeColor, &dialog.m_btnOutlineColor,
                       &dialog.m_btnShadowColor})
        EXPECT_EQ(b->GetIcon(), dialog.m_hColorIcon);
    for (CButton* b : {&dialog.m_btnBrowsePalette, &dialog.m_btnBrowseOutput, &dialog.m_btnBrowseWdl})
        EXPECT_EQ(b->GetIcon(), dialog.m_hBrowseIcon);
    // Keeps the two groups of checks above from passing with one icon used for both kinds of
    // button.
    EXPECT_NE(dialog.m_hBrowseIcon, dialog.m_hColorIcon);

    // The ranges belong to the arrows. A stored cell width may lie outside them, as the stored 0
    // does in the cell width test.
    const struct {
        CSpinButtonCtrl* spin;
        int buddy, lower, upper;
    } spins[] = {{&dialog.m_spinShadowSize, IDC_SHADOW_SIZE, 1, 15},
                 {&dialog.m_spinOutlineSize, IDC_OUTLINE_SIZE, 1, 3},
                 {&dialog.m_spinCharWidth, IDC_CHAR_WIDTH, 1, 1000}};
    for (const auto& s : spins) {
        int lower = 0, upper = 0;
        s.spin->GetRange(lower, upper);
        EXPECT_EQ(lower, s.lower);
        EXPECT_EQ(upper, s.upper);
        ASSERT_NE(s.spin->GetBuddy(), nullptr);
        // Two controls without a window would compare as equal on the next line, so the buddy is
        // first shown to have one.
        EXPECT_NE(s.spin->GetBuddy()->GetSafeHwnd(), nullptr);
        EXPECT_EQ(s.spin->GetBuddy()->GetSafeHwnd(), dialog.GetDlgItem(s.buddy)->GetSafeHwnd());
    }
}

TEST_F(MainDialogTest, F1OpensTheUsersGuideThroughTheApplication)
{
    // The help request passes through the application object, so one has to exist before F1 is
    // pressed.
    CFontSheetApp app;
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    desktop.AnswerHelp(true);
    ui::TestDriver::PressKey(dialog, ui::TestDriver::Key::F1);
    ASSERT_EQ(desktop.Requests().size(), 1u);
    EXPECT_EQ(desktop.Requests()[0].kind, ScriptedDesktop::RequestKind::Help);
    // The guide the program finds: the installed guide.html, or the one its build tree
    // renders.
    const std::string guide = ui::FindUserGuide();
    // An empty path on both sides would otherwise satisfy the comparison below without any guide
    // having been found.
    ASSERT_FALSE(guide.empty());
    EXPECT_EQ(desktop.Requests()[0].path, guide);
}

TEST_F(MainDialogTest, InitInstanceRunsTheMainDialogAndEndsTheProgram)
{
    CFontSheetApp app;
    TestDesktop desktop;
    bool wasMainWindow = false;
    // InitInstance does not return until the dialog has closed, so the checks made while it is
    // open and the click that ends it have to run from this action.
    desktop.AnswerModal([&](CDialog& dialog) {
        EXPECT_EQ(dialog.GetTemplateId(), IDD_FONTSHEET_DIALOG);
        // Noted while the dialog is open, the moment at which the application must know it as its
        // main window.
        wasMainWindow = app.m_pMainWnd == &dialog;
        Click(static_cast<CFontSheetDlg&>(dialog), IDCANCEL);
    });
    // Queued before InitInstance starts, though it is used later, when the Cancel click inside the
    // action raises the quit question.
    desktop.AnswerMessageBox(IDYES);
    // False tells the framework not to enter a message loop, so the program ends once the dialog
    // has closed.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(wasMainWindow);
    // What the back end registers the id with: MainDialogQtTest.cpp, MainDialogWin32Test.cpp.
    EXPECT_EQ(app.GetAppID(), LETTERKILN_APP_ID);
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

} // namespace
