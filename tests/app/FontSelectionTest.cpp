// Choosing a font: what the chooser is asked, and what follows a choice or a cancel.

#include "AppTestSupport.h"

#include "sheet/DefaultFileNames.h"
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "base/TextUtil.h"

#include <cstring>

namespace {

using namespace res;
using namespace ui;
using apptest::MainDialogTest;
using apptest::TestDesktop;

// Builds the answer of a font chooser at 96 pixels per inch. The point size is in tenths, so an
// inch is 720 of them.
Desktop::FontChoice Choice(const char* face, int tenths, std::int32_t weight, std::uint8_t italic)
{
    Desktop::FontChoice choice;
    choice.logFont = ChosenFontDescription(face, (tenths + 5) / 10, false, false);
    // This replaces the height that the rounded size gave, and the negative sign follows the
    // LOGFONT convention for character height. The division truncates: 105 tenths give 10080 / 720
    // = 14, so -14, and 95 tenths give 12.67, so -12.
    choice.logFont.lfHeight = -std::int32_t(tenths * 96 / 720);
    choice.logFont.lfWeight = weight;
    choice.logFont.lfItalic = italic;
    choice.pointSizeTenths = tenths;
    return choice;
}

TEST_F(MainDialogTest, AChosenFontSetsSizeStyleMeasuresAndNames)
{
    // The rows pin down the edges. Tenths are cut off, not rounded: 105 shows "10" and 95 shows
    // "9". The Bold box is set at a weight of 700 but not at 600 or 800, and any non-zero italic
    // byte, 1 or 255, sets the Italic box.
    const struct {
        int tenths;
        std::int32_t weight;
        std::uint8_t italic;
        const char* size;
        int bold, italicBox;
    } cases[] = {
        {105, 400, 0, "10", 0, 0}, {95, 700, 0, "9", 1, 0}, {120, 600, 0, "12", 0, 0},
        {120, 800, 1, "12", 0, 1}, {240, 700, 255, "24", 1, 1},
    };
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    for (const auto& c : cases) {
        // Any choice replaces a typed cell width with the widest character.
        SetText(dialog, IDC_CHAR_WIDTH, "20");
        const Desktop::FontChoice choice = Choice("DejaVu Sans", c.tenths, c.weight, c.italic);
        desktop.AnswerChooseFont(choice);
        Click(dialog, IDC_CHOOSE_FONT);

        EXPECT_EQ(Text(dialog, IDC_FACE_NAME), "DejaVu Sans");
        EXPECT_EQ(Text(dialog, IDC_POINT_SIZE), c.size) << c.tenths;
        EXPECT_EQ(Check(dialog, IDC_BOLD), c.bold) << c.weight;
        EXPECT_EQ(Check(dialog, IDC_ITALIC), c.italicBox) << int(c.italic);
        // The comparison covers the structure's every byte, so the dialog has to keep the
        // chooser's description as a whole and not rebuild it from face, size and style.
        EXPECT_EQ(std::memcmp(dialog.m_pLogFont.get(), &choice.logFont, sizeof(gdi::LOGFONT)), 0);
        const FontMeasures measures = MeasureFont(choice.logFont);
        EXPECT_EQ(dialog.m_nCharWidth, measures.widest);
        EXPECT_EQ(Text(dialog, IDC_CHAR_WIDTH), std::to_string(measures.widest));
        EXPECT_EQ(dialog.m_nCharHeight, measures.height);
        // The name is built from the truncated size that the dialog shows, so 105 tenths give the
        // name for size 10.
        const std::string base = DefaultBaseName("DejaVu Sans", std::atoi(c.size), c.size);
        EXPECT_EQ(FileNamePart(Text(dialog, IDC_OUTPUT_FILE)), base + ".bmp");
        EXPECT_EQ(FileNamePart(Text(dialog, IDC_WDL_FILE)), base + ".txt");
    }
}

TEST_F(MainDialogTest, TheChooserStartsFromTheFontAndHonoursFixedWidthOnly)
{
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    desktop.AnswerChooseFont(std::nullopt);
    Click(dialog, IDC_CHOOSE_FONT);
    Click(dialog, IDC_FIXED_ONLY);  // read when Choose... is pressed
    desktop.AnswerChooseFont(std::nullopt);
    Click(dialog, IDC_CHOOSE_FONT);

    // One request for each press of Choose...; the click on the fixed-width box asks the desktop
    // for nothing.
    ASSERT_EQ(desktop.Requests().size(), 2u);
    const auto& first = desktop.Requests()[0].font;
    ASSERT_TRUE(first.initial.has_value());
    // Both choosers were cancelled, so the dialog's font is still the one that the first request
    // was given.
    EXPECT_EQ(std::memcmp(&*first.initial, dialog.m_pLogFont.get(), sizeof(gdi::LOGFONT)), 0);
    EXPECT_FALSE(first.fixedPitchOnly);
    EXPECT_TRUE(desktop.Requests()[1].font.fixedPitchOnly);
}

TEST_F(MainDialogTest, CancellingTheChooserChangesNothing)
{
    // Each value would visibly change if the cancel were taken as a choice. FONTWIDTH=20 is a
    // typed width, which a choice replaces with the measured one, and HEIGHT=-16 is 16 * 72 / 96 =
    // 12 points.
    WriteSettings("FACENAME=DejaVu Sans\r\nHEIGHT=-16\r\nFONTWIDTH=20\r\nWEIGHT=700\r\n");
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    // A copy by value, since a pointer into the dialog would follow any change and compare equal
    // to itself.
    const gdi::LOGFONT before = *dialog.m_pLogFont;
    const std::string output = Text(dialog, IDC_OUTPUT_FILE);
    desktop.AnswerChooseFont(std::nullopt);
    Click(dialog, IDC_CHOOSE_FONT);
    EXPECT_EQ(std::memcmp(&before, dialog.m_pLogFont.get(), sizeof before), 0);
    EXPECT_EQ(Text(dialog, IDC_FACE_NAME), "DejaVu Sans");
    EXPECT_EQ(Text(dialog, IDC_POINT_SIZE), "12");
    EXPECT_EQ(Check(dialog, IDC_BOLD), 1);
    EXPECT_EQ(Text(dialog, IDC_CHAR_WIDTH), "20");
    EXPECT_EQ(Text(dialog, IDC_OUTPUT_FILE), output);
}

} // namespace
