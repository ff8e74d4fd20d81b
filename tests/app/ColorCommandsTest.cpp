// The four colour commands through the colour picker, and the four swatches.

#include "AppTestSupport.h"

#include "picker/CColorPickerDlg.h"
#include "picker/PaletteGridGeometry.h"


namespace {

using namespace res;
using namespace ui;
using apptest::MainDialogTest;
using apptest::TestDesktop;

// The swatch's colour as red + 256 green + 65536 blue.
gdi::COLORREF SwatchColor(CFontSheetDlg& dialog, int id)
{
    // The cast is unchecked, so id has to name one of the four IDC_SWATCH_ controls. The bytes are
    // read from the swatch object itself, so the tests compare the colour it holds and not a
    // screen grab.
    auto* swatch = static_cast<CColorSwatch*>(dialog.GetDlgItem(id));
    return gdi::RGB(swatch->m_byRed, swatch->m_byGreen, swatch->m_byBlue);
}

// Releases the mouse over a palette entry of the picker's grid, then presses OK or Cancel.
ScriptedDesktop::ModalAction PickEntry(int entry, int button, int* shownSelected)
{
    // The closure copies the pointer shownSelected, not the int behind it, so that int has to
    // outlive the modal run. The caller queues the action with AnswerModal and the next Click on a
    // colour command runs it.
    return [=](CDialog& dialog) {
        // The grid's selection is saved before the click below, because it tells which entry the
        // picker was opened with.
        auto& picker = static_cast<CColorPickerDlg&>(dialog);
        *shownSelected = picker.m_grid.m_nSelected;
        const gdi::RECT cell = PaletteCellRect(entry);
        // The click lands 3 pixels inside the cell's top-left corner, in the grid's own
        // coordinates, so it doesn't depend on how the cell's border is counted.
        ui::TestDriver::ClickAt(picker.m_grid, CPoint{cell.left + 3, cell.top + 3});
        ui::TestDriver::Click(picker, button);
    };
}

TEST_F(MainDialogTest, ColourCommandsTakeThePickedEntryOnOkOnly)
{
    WriteSettings("PALETTEFILE=" + apptest::ShippedPalette() +
                  "\r\nUSESHADOW=1\r\nUSEOUTLINE=1\r\nSCOLOR=8\r\nFGCOLOR=15\r\n");
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    // The swatches show the remembered colours' entries.
    EXPECT_EQ(SwatchColor(dialog, IDC_SWATCH_FORE), dialog.PaletteColor(15));
    EXPECT_EQ(SwatchColor(dialog, IDC_SWATCH_SHADOW), dialog.PaletteColor(8));
    // The settings above name no background and no outline colour, so these two checks show the
    // starting values, entries 0 and 2.
    EXPECT_EQ(SwatchColor(dialog, IDC_SWATCH_BACK), dialog.PaletteColor(0));
    EXPECT_EQ(SwatchColor(dialog, IDC_SWATCH_OUTLINE), dialog.PaletteColor(2));

    // Each row ties a button to the index member it changes, the swatch that shows it and the
    // entry to pick. The picked entries 17, 255, 4 and 16 all differ from the starting indices 0,
    // 15, 2 and 8, so a change can't go unnoticed.
    const struct {
        int button;
        std::int32_t CFontSheetDlg::*index;
        int swatch;
        int entry;
    } cases[] = {
        {IDC_BACK_COLOR, &CFontSheetDlg::m_nBackIndex, IDC_SWATCH_BACK, 17},
        {IDC_FORE_COLOR, &CFontSheetDlg::m_nForeIndex, IDC_SWATCH_FORE, 255},
        {IDC_OUTLINE_COLOR, &CFontSheetDlg::m_nOutlineIndex, IDC_SWATCH_OUTLINE, 4},
        {IDC_SHADOW_COLOR, &CFontSheetDlg::m_nShadowIndex, IDC_SWATCH_SHADOW, 16},
    };
    for (const auto& c : cases) {
        const std::int32_t before = dialog.*c.index;
        const gdi::COLORREF shownBefore = SwatchColor(dialog, c.swatch);
        // The value -2 equals none of the four starting indices, so the check on started fails if
        // the picker's action never ran.
        int started = -2;
        // Cancel comes first, while the old index and colour are still in place. The same entry is
        // then taken with OK, so the button pressed is the one difference between the two runs.
        desktop.AnswerModal(PickEntry(c.entry, IDCANCEL, &started));
        Click(dialog, c.button);
        EXPECT_EQ(started, before) << c.button;
        EXPECT_EQ(dialog.*c.index, before) << c.button;
        EXPECT_EQ(SwatchColor(dialog, c.swatch), shownBefore) << c.button;

        desktop.AnswerModal(PickEntry(c.entry, IDOK, &started));
        Click(dialog, c.button);
        EXPECT_EQ(dialog.*c.index, c.entry) << c.button;
        EXPECT_EQ(SwatchColor(dialog, c.swatch), dialog.PaletteColor(c.entry)) << c.button;
    }
    for (const auto& r : desktop.Requests())
        EXPECT_EQ(r.templateId, IDD_COLOR_PICKER);
}

TEST_F(MainDialogTest, ALoadedPaletteResetsTheSwatchesAndAFailedOneKeepsThem)
{
    WriteSettings("PALETTEFILE=" + apptest::ShippedPalette() + "\r\nFGCOLOR=15\r\n");
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);

    // Entry i of this palette is i, 2i, 3i (red, green, blue), low bytes.
    std::string bytes(768, '\0');
    // The char conversion keeps the low byte: entry 100 becomes 100, 200 and 300 - 256 = 44.
    for (int i = 0; i < 256; ++i) {
        bytes[3 * i] = char(i);
        bytes[3 * i + 1] = char(2 * i);
        bytes[3 * i + 2] = char(3 * i);
    }
    WriteBytes(m_scratch.Path("ramp.lmp"), bytes);
    desktop.AnswerOpenFile(m_scratch.Path("ramp.lmp"));
    Click(dialog, IDC_BROWSE_PALETTE);
    // The four swatches now show entries 0 to 3 in the order back, fore, outline, shadow. The
    // foreground was remembered as 15 and shows RGB(1, 2, 3), entry 1, so loading a palette resets
    // the indices as well as the colours.
    EXPECT_EQ(SwatchColor(dialog, IDC_SWATCH_BACK), gdi::RGB(0, 0, 0));
    EXPECT_EQ(SwatchColor(dialog, IDC_SWATCH_FORE), gdi::RGB(1, 2, 3));
    EXPECT_EQ(SwatchColor(dialog, IDC_SWATCH_OUTLINE), gdi::RGB(2, 4, 6));
    EXPECT_EQ(SwatchColor(dialog, IDC_SWATCH_SHADOW), gdi::RGB(3, 6, 9));

    // Nothing creates absent.raw, so the load fails and asks for one message box. The swatches
    // checked after it must still hold the ramp's colours from the first load.
    desktop.AnswerOpenFile(m_scratch.Path("absent.raw"));
    desktop.AnswerMessageBox(IDOK);
    Click(dialog, IDC_BROWSE_PALETTE);
    EXPECT_EQ(desktop.Messages().back(), "Could not open the palette file.");
    EXPECT_EQ(SwatchColor(dialog, IDC_SWATCH_FORE), gdi::RGB(1, 2, 3));
    EXPECT_EQ(SwatchColor(dialog, IDC_SWATCH_SHADOW), gdi::RGB(3, 6, 9));
}

} // namespace
