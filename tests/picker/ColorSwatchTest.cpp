// The colour swatch: black until set, then the palette entry's colour.

#include "support/DialogTestSupport.h"

#include "palette/Palette.h"
#include "picker/CColorSwatch.h"
#include "ui/CDataExchange.h"
#include "ui/TestView.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

// Both ids must stay distinct from each other, because DDX_Control picks the swatch out of
// kControls by this number.
constexpr int kSwatch = 401;
constexpr ControlTemplate kControls[] = {
    {kSwatch, ControlKind::Static, "", 7, 7, 20, 10, SS_SUNKEN},
    {IDOK, ControlKind::PushButton, "OK", 40, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
};
constexpr DialogTemplate kTemplate{904, "Swatch", 100, 30, "MS Sans Serif", 8,
                                   DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, kControls};

class SwatchDialog : public CDialog {
public:
    SwatchDialog() : CDialog(&kTemplate) {}
    CColorSwatch m_swatch;
    // The exchange ties m_swatch to control 401, so the calls on it in the test reach the control
    // in the open dialog.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kSwatch, m_swatch); }
};

// Every client pixel of the swatch has this colour.
void ExpectFilled(CColorSwatch& swatch, gdi::COLORREF color)
{
    CRect client;
    swatch.GetClientRect(&client);
    // An empty client would leave the loops nothing to compare and the check would pass unseen.
    ASSERT_GT(client.Width(), 0);
    const TestImage image = TestView::GrabClient(swatch);
    ASSERT_EQ(image.width, client.Width());
    ASSERT_EQ(image.height, client.Height());
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            ASSERT_EQ(image.At(x, y), color) << x << "," << y;
}

TEST(ColorSwatch, PaintsBlackUntilSetThenTheEntrysColour)
{
    uitest::TestDesktop desktop;
    SwatchDialog dialog;
    uitest::Open(dialog);
    ExpectFilled(dialog.m_swatch, gdi::RGB(0, 0, 0));

    // Entry 2 holds blue 0x10, green 0x20, red 0x30; its neighbours differ.
    Palette palette{};
    // Entries are three bytes in blue, green, red order, so entry 2 starts at byte 2 * 3 = 6. A
    // wrong offset would pick up 0xEE, which none of the expected bytes equals.
    palette.fill(0xEE);
    palette[6] = 0x10;
    palette[7] = 0x20;
    palette[8] = 0x30;
    dialog.m_swatch.SetColorFromPalette(palette.data(), 2);
    EXPECT_EQ(dialog.m_swatch.m_byBlue, 0x10);
    EXPECT_EQ(dialog.m_swatch.m_byGreen, 0x20);
    EXPECT_EQ(dialog.m_swatch.m_byRed, 0x30);
    // RGB takes red first, the reverse of the stored order. Three different values make a swapped
    // channel show.
    ExpectFilled(dialog.m_swatch, gdi::RGB(0x30, 0x20, 0x10));
    dialog.EndDialog(IDCANCEL);
}

} // namespace
