// The preview control: which commands repaint it, and what it draws.

#include "AppTestSupport.h"

#include "sheet/FontChoice.h"
#include "ui/TestView.h"

#include <functional>

namespace {

using namespace res;
using namespace ui;
using apptest::MainDialogTest;
using apptest::TestDesktop;

// Ends the colour picker with a button, the selection as it was.
ScriptedDesktop::ModalAction Pick(int button)
{
    // The closure takes the button by value because it runs after Pick has returned, when the
    // dialog code opens the picker.
    return [button](CDialog& picker) {
        ui::TestDriver::Click(picker, button);
    };
}

// The cases share one dialog and run from top to bottom, so a case starts from what the earlier
// ones left behind. Cancelling is not uniform: a cancelled font or colour must leave the preview
// alone, while a cancelled palette browse is expected to repaint it.
TEST_F(MainDialogTest, ThePreviewRepaintsForWhatItShowsAndNothingElse)
{
    // A loaded palette enables the colour buttons. Without it the two colour cases would click
    // disabled controls and no picker would open.
    WriteSettings("PALETTEFILE=" + apptest::ShippedPalette() + "\r\n");
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    // Lets the paints caused by opening the dialog finish before the counter is attached.
    ui::TestDriver::ProcessEvents();
    TestView::Events paints(*dialog.GetDlgItem(IDC_PREVIEW));

    // Checked up front so that a missing or wrong spin control is reported by its id here, not as
    // a puzzling failure inside a case.
    for (int spin : {IDC_SPIN_OUTLINE_SIZE, IDC_SPIN_SHADOW_SIZE}) {
        ASSERT_NE(dialog.GetDlgItem(spin), nullptr) << spin;
        ASSERT_EQ(TestView::KindOf(*dialog.GetDlgItem(spin)), ControlKind::UpDown) << spin;
    }
    Desktop::FontChoice font;
    font.logFont = ChosenFontDescription("DejaVu Sans", 12, false, false);
    // Tenths of a point: 12 points give 120, matching the size passed on the line above.
    font.pointSizeTenths = 120;

    const struct {
        const char* what;
        std::function<void()> act;
        bool repaints;
    } cases[] = {
        {"Outline?", [&] { Click(dialog, IDC_USE_OUTLINE); }, true},
        {"Shadow?", [&] { Click(dialog, IDC_USE_SHADOW); }, true},
        {"outline size", [&] { EXPECT_TRUE(ui::TestDriver::ClickSpin(dialog, IDC_SPIN_OUTLINE_SIZE, true)); }, true},
        {"shadow size", [&] { EXPECT_TRUE(ui::TestDriver::ClickSpin(dialog, IDC_SPIN_SHADOW_SIZE, true)); }, true},
        {"cell width", [&] { SetText(dialog, IDC_CHAR_WIDTH, "14"); }, true},
        {"preview text", [&] { SetText(dialog, IDC_PREVIEW_TEXT, "Hello"); }, true},
        {"font", [&] { desktop.AnswerChooseFont(font); Click(dialog, IDC_CHOOSE_FONT); }, true},
        {"font cancelled", [&] { desktop.AnswerChooseFont(std::nullopt); Click(dialog, IDC_CHOOSE_FONT); }, false},
        {"palette cancelled", [&] { desktop.AnswerOpenFile(std::nullopt); Click(dialog, IDC_BROWSE_PALETTE); }, true},
        {"colour picked", [&] { desktop.AnswerModal(Pick(IDOK)); Click(dialog, IDC_FORE_COLOR); }, true},
        {"colour cancelled", [&] { desktop.AnswerModal(Pick(IDCANCEL)); Click(dialog, IDC_BACK_COLOR); }, false},
        {"256 characters", [&] { Click(dialog, IDC_FORMAT_256); }, false},
        {"WDL box", [&] { Click(dialog, IDC_GENERATE_WDL); }, false},
        {"Fixed Width Fonts Only", [&] { Click(dialog, IDC_FIXED_ONLY); }, false},
        {"output browse", [&] { desktop.AnswerOpenFile("/x/sheet.bmp"); Click(dialog, IDC_BROWSE_OUTPUT); }, false},
        {"definition line typed", [&] { SetText(dialog, IDC_WDL_LINE, "FONT x"); }, false},
    };
    for (const auto& c : cases) {
        // Paints still pending from the previous case are delivered before the counter is reset.
        // Otherwise they would be charged to this case and break those that expect none. The
        // second call, after the action, delivers the paints the action itself asked for.
        ui::TestDriver::ProcessEvents();
        paints.Reset();
        c.act();
        ui::TestDriver::ProcessEvents();
        if (c.repaints)
            EXPECT_GE(paints.Paints(), 1) << c.what;
        else
            EXPECT_EQ(paints.Paints(), 0) << c.what;
    }
}

TEST_F(MainDialogTest, ThePreviewTextIsHeldInTheFontsCodePage)
{
    // Character set 204 is the Windows Russian one, so the member holds its text in code page 1251
    // while the edit box works in UTF-8.
    WriteSettings("FACENAME=DejaVu Sans\r\nHEIGHT=-16\r\nCHARSET=204\r\n");
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    SetText(dialog, IDC_PREVIEW_TEXT, "\xD0\x96\xD0\xB0 \xE2\x82\xAC");  // Zhe, a, euro sign
    // Eight UTF-8 bytes become four: D0 96 to C6, D0 B0 to E0, the space unchanged, and E2 82 AC
    // to 88.
    EXPECT_EQ(dialog.m_strPreviewText, "\xC6\xE0 \x88");  // Windows-1251

    // A font of another character set shows the same bytes in its page.
    Desktop::FontChoice western;
    western.logFont = ChosenFontDescription("DejaVu Sans", 12, false, false);
    western.pointSizeTenths = 120;
    desktop.AnswerChooseFont(western);
    Click(dialog, IDC_CHOOSE_FONT);
    EXPECT_EQ(dialog.m_strPreviewText, "\xC6\xE0 \x88");
    // The bytes stay and their meaning changes: C6 reads as AE ligature, E0 as a with grave and 88
    // as a circumflex mark, which the edit box then shows in UTF-8.
    EXPECT_EQ(Text(dialog, IDC_PREVIEW_TEXT), "\xC3\x86\xC3\xA0 \xCB\x86");  // Windows-1252
}

} // namespace

// The preview keeps its font, with the glyphs it has drawn, from one keystroke to the next,
// and takes a new one when the outline size or the font changes. Each dialog has its own.
TEST_F(MainDialogTest, ThePreviewKeepsItsFontWhileTheFontAndOutlineStay)
{
    // Outline size 1 is the bottom of the spin's range of 1 to 3, which leaves the click further
    // down room to change it.
    WriteSettings("PALETTEFILE=" + apptest::ShippedPalette() + "\r\nUSEOUTLINE=1\r\nOUTLINESIZE=1\r\n");
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    ui::TestDriver::ProcessEvents();
    const gdi::Font* kept = dialog.m_previewFont.Current();
    ASSERT_NE(kept, nullptr);
    SetText(dialog, IDC_PREVIEW_TEXT, "Hello");
    ui::TestDriver::ProcessEvents();
    ASSERT_EQ(dialog.m_previewFont.Current(), kept);
    gdi::Font& font = const_cast<gdi::Font&>(*kept);
    // Addresses are kept, not images: if the next keystroke rebuilt the font or drew the glyph
    // anew, they would be expected to differ. Both texts contain H, so the glyph is in use before
    // and after.
    const gdi::GlyphImage* glyph = &font.Glyph('H');
    const gdi::GlyphImage* ring = &font.Outline('H', dialog.m_nOutlineSize);
    SetText(dialog, IDC_PREVIEW_TEXT, "Hell");
    ui::TestDriver::ProcessEvents();
    EXPECT_EQ(dialog.m_previewFont.Current(), kept);
    EXPECT_EQ(&font.Glyph('H'), glyph);
    EXPECT_EQ(&font.Outline('H', dialog.m_nOutlineSize), ring);

    CFontSheetDlg second;
    // This dialog is never opened, so it has drawn nothing; a font found here would mean the two
    // dialogs share one.
    EXPECT_EQ(second.m_previewFont.Current(), nullptr);

    EXPECT_TRUE(ui::TestDriver::ClickSpin(dialog, IDC_SPIN_OUTLINE_SIZE, true));
    ui::TestDriver::ProcessEvents();
    const gdi::Font* afterOutline = dialog.m_previewFont.Current();
    // The old pointer is compared but no longer followed, because the font it named may be gone by
    // now.
    EXPECT_NE(afterOutline, kept);
    Desktop::FontChoice choice;
    choice.logFont = ChosenFontDescription("DejaVu Sans", 20, false, false);
    choice.pointSizeTenths = 200;
    desktop.AnswerChooseFont(choice);
    Click(dialog, IDC_CHOOSE_FONT);
    ui::TestDriver::ProcessEvents();
    ASSERT_NE(dialog.m_previewFont.Current(), nullptr);
    // Recognised by its height rather than its address, since a new font could be placed where an
    // earlier one was.
    EXPECT_EQ(dialog.m_previewFont.Current()->Description().lfHeight, choice.logFont.lfHeight);
}
