// The colour picker run modally through the scripted desktop: the painted grid and its
// ring, selecting by button release, the ways the dialog ends, and its layout.

#include "support/DialogTestSupport.h"
#include "support/GdiPrinters.h"

#include "picker/CColorPickerDlg.h"
#include "res/Resources.h"
#include "sheet/FontSheetSettings.h"
#include "ui/TestDriver.h"
#include "ui/TestView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace ui;
using gdi::COLORREF;
using gdi::RGB;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Entry i: blue i, green 255 - i, red 37i mod 256; no entry is white or pure red.
FontSheetSettings MakeSettings()
{
    FontSheetSettings s;
    // Blue alone tells the entries apart, so a cell painted from the wrong entry shows. Blue and
    // green add up to 255, while white needs both at 255 and pure red needs both at 0; the grid
    // test relies on this when it counts red pixels.
    for (int i = 0; i < 256; ++i) {
        s.m_palette[std::size_t(3 * i)] = std::uint8_t(i);
        s.m_palette[std::size_t(3 * i + 1)] = std::uint8_t(255 - i);
        s.m_palette[std::size_t(3 * i + 2)] = std::uint8_t(37 * i % 256);
    }
    return s;
}

// Turns the stored blue, green, red order round for RGB: entry 1 is stored as 1, 254, 37 and gives
// RGB(37, 254, 1).
COLORREF EntryColor(const FontSheetSettings& s, int i)
{
    const std::size_t b = std::size_t(3 * i);
    return RGB(s.m_palette[b + 2], s.m_palette[b + 1], s.m_palette[b]);
}

// Spells a colour as decimal red, green and blue, so a failed comparison prints its channels
// instead of one packed number.
std::string Describe(COLORREF c)
{
    return std::to_string(gdi::GetRValue(c)) + "," + std::to_string(gdi::GetGValue(c)) + "," +
           std::to_string(gdi::GetBValue(c));
}

class ColorPickerTest : public testing::Test {
protected:
    // Picks a colour as the main dialog does: a picker over settings started with index,
    // in which act works (and which act must end); on IDOK index takes the selection.
    // Returns DoModal's result.
    int Pick(std::int32_t& index, const std::function<void(CColorPickerDlg&)>& act)
    {
        CColorPickerDlg picker(&settings, index);
        // The handler must be in place before DoModal, which does not return until the dialog has
        // ended. It may hold act by reference because it is used within this call.
        desktop.AnswerModal([&](CDialog& d) {
            // Handles what opening the dialog left in the queue, so that act does not meet a
            // half-shown window.
            TestDriver::ProcessEvents();
            act(static_cast<CColorPickerDlg&>(d));
        });
        const int result = picker.DoModal();
        // The selection can still be read after the dialog has ended because the grid is a member
        // of picker, which lives until this function returns.
        if (result == IDOK)
            index = picker.m_grid.m_nSelected;
        return result;
    }

    // gtest builds a new fixture for each test, so each one starts with its own desktop and
    // unchanged settings.
    uitest::TestDesktop desktop;
    FontSheetSettings settings = MakeSettings();
};

TEST_F(ColorPickerTest, GridShowsEveryEntryAndRingsTheSelectedOne)
{
    // The first cell, the last cell, one with neighbours on all sides (17 is column 1, row 1), and
    // -1 for no selection.
    for (const int index : {0, 255, 17, -1}) {
        TestImage image;
        std::int32_t picked = index;
        // The image is grabbed inside the handler, while the grid's window is open, and examined
        // after the dialog has gone.
        Pick(picked, [&](CColorPickerDlg& picker) {
            image = TestView::GrabClient(picker.m_grid);
            picker.EndDialog(IDCANCEL);
        });
        // Sixteen steps of 17 pixels make 272, and a closing strip of 2 pixels makes 274.
        ASSERT_EQ(image.width, 274);
        ASSERT_EQ(image.height, 274);
        // The top-left corner of the ring: for entry 17 it is 17, 17, so the ring spans 17 to 35
        // in both directions. With no selection, -100 puts its square wholly outside the image.
        const int ringX = index >= 0 ? (index % 16) * 17 : -100;
        const int ringY = index >= 0 ? (index / 16) * 17 : -100;
        int mismatches = 0;
        int red = 0;
        for (int y = 0; y < 274; ++y) {
            for (int x = 0; x < 274; ++x) {
                // In each 17-pixel step, pixels 0 and 1 are the gap and 2 to 16 the colour. The
                // strip at 272 and 273 belongs to no cell.
                const bool inCell = x < 272 && y < 272 && x % 17 >= 2 && y % 17 >= 2;
                const bool inRing =
                    x >= ringX && x < ringX + 19 && y >= ringY && y < ringY + 19;
                COLORREF expected = kWhite;
                // The cell is tested before the ring because the ring's square also covers the 15
                // by 15 pixels of the cell it surrounds.
                if (inCell)
                    expected = EntryColor(settings, (y / 17) * 16 + x / 17);
                else if (inRing)
                    expected = kRed;
                const COLORREF seen = image.At(x, y);
                // Counted whether or not red was expected here, so the total must come to 361 -
                // 225 = 136 with a selection.
                red += seen == kRed;
                // Only the first five wrong pixels of an index are reported, which keeps a shifted
                // grid from printing thousands of failures.
                if (seen != expected && ++mismatches <= 5)
                    ADD_FAILURE() << "index " << index << ": pixel " << x << "," << y << " is "
                                  << Describe(seen) << ", not " << Describe(expected);
            }
        }
        // A 2-pixel ring around a 15-pixel cell, or none.
        EXPECT_EQ(red, index >= 0 ? 19 * 19 - 15 * 15 : 0) << "index " << index;
    }
}

// What the picker shows once open: its buttons, OK the default, its label and the grid,
// and nothing else.
TEST_F(ColorPickerTest, OpensWithItsButtonsLabelAndGrid)
{
    CColorPickerDlg picker(nullptr, 0);
    // Unlike Pick, this returns with the dialog open, so the test works on it directly and ends it
    // itself.
    uitest::Open(picker);
    const struct {
        int id;
        ControlKind kind;
        const char* text;
    } expected[] = {{IDOK, ControlKind::PushButton, "OK"},
                    {IDCANCEL, ControlKind::PushButton, "Cancel"},
                    {res::IDC_PICKER_LABEL, ControlKind::Label, "Palette:"},
                    {res::IDC_PICKER_GRID, ControlKind::Static, ""}};
    const std::vector<TestView::Control> shown = TestView::Controls(picker);
    // The loop below indexes expected by position, so the counts must agree first. The controls
    // must therefore also come in the order listed.
    ASSERT_EQ(shown.size(), std::size(expected));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(shown[i].id, expected[i].id);
        EXPECT_EQ(shown[i].kind, expected[i].kind);
        EXPECT_EQ(shown[i].text, expected[i].text);
        EXPECT_TRUE(shown[i].enabled);
        EXPECT_TRUE(shown[i].visible);
    }
    EXPECT_TRUE(TestView::IsDefaultButton(picker.m_btnOK));
    EXPECT_FALSE(TestView::IsDefaultButton(picker.m_btnCancel));
    picker.EndDialog(IDCANCEL);
}

TEST_F(ColorPickerTest, GridWithoutOwnerDrawsNothing)
{
    CColorPickerDlg picker(nullptr, 0);
    uitest::Open(picker);
    const TestImage image = TestView::GrabClient(picker.m_grid);
    const COLORREF background = TestView::BackgroundColour(picker.m_grid);
    // On a white background, white gaps painted by the grid could not be told from nothing drawn.
    ASSERT_NE(background, kWhite);
    // An empty image would let the loops below pass without comparing a pixel.
    ASSERT_GT(image.width, 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            ASSERT_EQ(Describe(image.At(x, y)), Describe(background)) << x << "," << y;
    picker.EndDialog(IDCANCEL);
}

TEST_F(ColorPickerTest, ReleaseSelectsTheCellUnderThePointerAndMovesTheRing)
{
    std::int32_t index = 200;
    Pick(index, [&](CColorPickerDlg& picker) {
        // Each release after the one before; the edge strip keeps what is selected.
        const struct {
            // A cell answers for its whole 17-pixel step, including the gap to its left and above:
            // 16 still falls in column 0 and 17 in column 1. The point 100, 50 is column 5, row 2,
            // so 2 * 16 + 5 = 37.
            CPoint client;
            // The strip is tried again after 37 because, with 255 already selected, a click
            // wrongly pulled in to the last cell would look the same as one that was ignored.
            int selected;
        } steps[] = {
            {{0, 0}, 0},     {{16, 16}, 0},    {{17, 0}, 1},     {{0, 17}, 16},
            {{271, 271}, 255}, {{272, 5}, 255}, {{5, 273}, 255}, {{273, 273}, 255},
            {{100, 50}, 37}, {{272, 272}, 37},
        };
        TestView::Events events(picker.m_grid);
        for (const auto& s : steps) {
            const int before = picker.m_grid.m_nSelected;
            // Drops the paints of earlier steps, so the count below belongs to this click alone.
            events.Reset();
            TestDriver::ClickAt(picker.m_grid, s.client);
            EXPECT_EQ(picker.m_grid.m_nSelected, s.selected) << s.client.x << "," << s.client.y;
            // A new selection is painted before the release's handling ends.
            if (s.selected != before) {
                // No events are processed between the click and this check, so a repaint left in
                // the queue would not be counted.
                EXPECT_GE(events.Paints(), 1) << s.client.x << "," << s.client.y;
            }
        }
        // The ring stands around entry 37 (column 5, row 2).
        const TestImage image = TestView::GrabClient(picker.m_grid);
        ASSERT_EQ(image.width, 274);
        // This pixel and the next one checked are opposite corners of the ring, which spans 85 to
        // 103 across and 34 to 52 down.
        EXPECT_EQ(Describe(image.At(85, 34)), Describe(kRed));
        EXPECT_EQ(Describe(image.At(103, 52)), Describe(kRed));
        // The corner of the ring that stood around entry 255, at 15 * 17 = 255 both ways; it must
        // be white again once the selection has moved.
        EXPECT_EQ(Describe(image.At(255, 255)), Describe(kWhite));

        // Pressing and moving with the button down select nothing; the release point
        // decides.
        TestDriver::DragFromTo(picker.m_grid, CPoint{20, 0}, CPoint{40, 0},
                               [&] { EXPECT_EQ(picker.m_grid.m_nSelected, 37); });
        // The release at x = 40 lies in column 2, whereas the press at x = 20 lay in column 1.
        EXPECT_EQ(picker.m_grid.m_nSelected, 2);
        picker.EndDialog(IDCANCEL);
    });
}

TEST_F(ColorPickerTest, OkEnterAndDoubleClickAcceptCancelEscapeAndCloseBoxLeaveTheIndex)
{
    // The key goes to whichever control has the focus, so these cases also depend on where the
    // picker puts it. The returned function copies key because it runs after this call has ended.
    const auto focusKey = [](ui::TestDriver::Key key) {
        return [key](CColorPickerDlg& picker) { TestDriver::PressKeyInFocus(picker, key); };
    };
    const struct {
        const char* name;
        std::function<void(CColorPickerDlg&)> end;
        int result;
        // The click common to all cases selects 18. The double click at 51, 34 is column 3, row 2,
        // so it must move the selection to 35 as well as accept it.
        int index;
    } cases[] = {
        {"OK",
         [](CColorPickerDlg& p) { TestDriver::Click(p, IDOK); },
         IDOK, 18},
        {"Enter", focusKey(TestDriver::Key::Enter), IDOK, 18},
        {"double click",
         [](CColorPickerDlg& p) { TestDriver::DoubleClickAt(p.m_grid, CPoint{51, 34}); },
         IDOK, 35},
        {"Cancel",
         [](CColorPickerDlg& p) { TestDriver::Click(p, IDCANCEL); },
         IDCANCEL, 7},
        {"Escape", focusKey(TestDriver::Key::Escape), IDCANCEL, 7},
        {"close box", [](CColorPickerDlg& p) { TestDriver::Close(p); }, IDCANCEL, 7},
    };
    for (const auto& c : cases) {
        // Starts at a value that no click here selects, so an index changed by a cancelled dialog
        // shows.
        std::int32_t index = 7;
        const int result = Pick(index, [&](CColorPickerDlg& picker) {
            TestDriver::ClickAt(picker.m_grid, CPoint{34, 17});  // entry 18
            ASSERT_EQ(picker.m_grid.m_nSelected, 18);
            c.end(picker);
            // Checked before the handler returns, so it is the action itself that must have ended
            // the dialog.
            EXPECT_TRUE(picker.IsEnded()) << c.name;
        });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(index, c.index) << c.name;
    }
}

TEST_F(ColorPickerTest, LayoutGivesTheGridAnExactClientAreaAndPlacesTheControlsAroundIt)
{
    // The template's window as it stands when OnInitDialog runs, before the picker lays
    // it out.
    CDialog plain(res::IDD_COLOR_PICKER);
    // Puts up the template's window and returns, leaving its rectangles to be measured. The label
    // and OK button serve only for their sizes, the window for its position.
    ASSERT_TRUE(plain.BeginModal());
    CRect plainWindow, label0, ok0;
    plain.GetWindowRect(&plainWindow);
    plain.GetDlgItem(res::IDC_PICKER_LABEL)->GetWindowRect(&label0);
    plain.GetDlgItem(IDOK)->GetWindowRect(&ok0);
    plain.DestroyWindow();

    std::int32_t index = 3;
    Pick(index, [&](CColorPickerDlg& picker) {
        // Window rectangles come in screen coordinates; the margins below are measured from the
        // picker's client corner.
        const auto inClient = [&](CWnd& wnd) {
            CRect r;
            wnd.GetWindowRect(&r);
            picker.ScreenToClient(&r);
            return r;
        };
        CRect gridClient, window, client;
        picker.m_grid.GetClientRect(&gridClient);
        EXPECT_EQ(gridClient, (CRect{0, 0, 274, 274}));
        picker.GetWindowRect(&window);
        picker.GetClientRect(&client);
        // The left and right frame widths together.
        const int frameW = window.Width() - client.Width();
        EXPECT_EQ(window.left, plainWindow.left);  // the top-left corner stays
        EXPECT_EQ(window.top, plainWindow.top);

        const CRect label = inClient(picker.m_stcPalette);
        const CRect grid = inClient(picker.m_grid);
        const CRect ok = inClient(picker.m_btnOK);
        const CRect cancel = inClient(picker.m_btnCancel);
        EXPECT_EQ(label, (CRect{10, 10, 10 + label0.Width(), 10 + label0.Height()}));
        EXPECT_EQ(grid.left, 10);
        EXPECT_EQ(grid.top, label.bottom + 5);
        EXPECT_EQ(ok, (CRect{grid.right + 5, 10, grid.right + 5 + ok0.Width(), 10 + ok0.Height()}));
        // Cancel is compared with OK's laid-out size, not with its own size in the template.
        EXPECT_EQ(cancel, (CRect{ok.left, ok.bottom + 5, ok.right, ok.bottom + 5 + ok.Height()}));
        EXPECT_EQ(client.Height() - grid.bottom, 10);
        // The right margin is 10 less half the frame width, rounded up: a frameW of 6 leaves 7,
        // and one of 7 leaves 6.
        EXPECT_EQ(client.Width() - ok.right, 10 - (frameW - frameW / 2));

        // OK has the focus, so Enter accepts.
        EXPECT_TRUE(TestView::HasFocus(picker.m_btnOK));
        EXPECT_EQ(CWnd::GetFocus(), &picker.m_btnOK);
        picker.EndDialog(IDCANCEL);
    });
}

} // namespace
