// The sheet viewer run modally through the scripted desktop: its layout against the
// screen, the scroll codes of both bars, real scroll-bar input, and what the view paints.

#include "support/DialogTestSupport.h"
#include "support/GdiPrinters.h"

#include "gdi/IndexedBitmap.h"
#include "res/Resources.h"
#include "ui/SystemMetrics.h"
#include "ui/TestDriver.h"
#include "ui/TestView.h"
#include "viewer/CSheetViewerDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace ui;

// A control's rectangle in its dialog's client coordinates.
CRect RectIn(const CWnd& dialog, const CWnd& control)
{
    CRect r;
    control.GetWindowRect(&r);
    // GetWindowRect fills in screen coordinates; this converts the rectangle in place, so that the
    // result can be compared with m_rcView and other client positions.
    dialog.ScreenToClient(&r);
    return r;
}

// Builds a rectangle from a size instead of the far corner, with right and bottom exclusive:
// Rect(5, 5, 100, 60) is {5, 5, 105, 65}.
CRect Rect(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

// Shared edges count as inside, so a window that fills the area exactly passes.
bool Contains(const CRect& outer, const CRect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The template's sizes of the controls whose size the viewer keeps.
struct TemplateSizes {
    // The sizes stay 0 when the template lacks the control, which the layout test then shows as a
    // mismatch.
    int okWidth = 0;
    int okHeight = 0;
    int vbarWidth = 0;
    int hbarHeight = 0;
};

// Opens the viewer's template as a plain CDialog, so that none of CSheetViewerDlg's own layout
// runs and the controls are measured as the template creates them. Measuring, rather than writing
// numbers down, keeps the expected layout right for whatever font or scale the dialog gets.
TemplateSizes SizesOfTemplate()
{
    CDialog plain(res::IDD_SHEET_VIEWER);
    EXPECT_TRUE(plain.BeginModal());
    TemplateSizes sizes;
    CRect r;
    if (CWnd* ok = plain.GetDlgItem(IDOK)) {
        ok->GetWindowRect(&r);
        sizes.okWidth = r.Width();
        sizes.okHeight = r.Height();
    }
    if (CWnd* bar = plain.GetDlgItem(res::IDC_VIEWER_VSCROLL)) {
        bar->GetWindowRect(&r);
        sizes.vbarWidth = r.Width();
    }
    if (CWnd* bar = plain.GetDlgItem(res::IDC_VIEWER_HSCROLL)) {
        bar->GetWindowRect(&r);
        sizes.hbarHeight = r.Height();
    }
    plain.DestroyWindow();
    return sizes;
}

// An 8-bit bitmap whose neighbouring pixels all differ: one column to the right is the next
// index, one row down sixteen further, and every index has a colour of its own.
std::uint8_t PatternIndex(int x, int y)
{
    // The sum wraps at 256. Without the two shifted terms the pattern would repeat exactly every
    // 256 pixels, and a view off by that much would look right. With them, (0,0) has index 0 but
    // (256,0) has 256 + 5 = 261, which wraps to 5.
    return std::uint8_t(x + 16 * y + 5 * (x >> 8) + 3 * (y >> 8));
}

gdi::COLORREF PatternColour(int index)
{
    // Red alone makes each of the 256 colours unique; green runs against it and blue jumps about,
    // so that swapped channels show. Index 10 gives red 10, green 245 and blue 530 mod 256 = 18.
    return gdi::RGB(std::uint8_t(index), std::uint8_t(255 - index), std::uint8_t(index * 53));
}

// The colour expected at a pixel of PatternBitmap, worked out from the formula and not read back
// from the bitmap, so a check against it does not depend on GetPixel.
gdi::COLORREF PatternAt(int x, int y)
{
    return PatternColour(PatternIndex(x, y));
}

// Fills the whole colour table and then each pixel with its PatternIndex. The caller owns the
// bitmap and must keep it alive while a viewer shows it, since RunViewer takes only a plain
// pointer.
std::unique_ptr<gdi::IndexedBitmap> PatternBitmap(int width, int height)
{
    std::unique_ptr<gdi::IndexedBitmap> s = gdi::IndexedBitmap::Create(width, height);
    for (int i = 0; i < 256; ++i)
        s->ColorTable()[std::size_t(i)] = PatternColour(i);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s->Row(y)[x] = PatternIndex(x, y);
    return s;
}

// Every view pixel of the client area shows the bitmap pixel at the scroll position plus
// its offset in the view. Returns the first that does not, as text; empty when all do.
std::string FirstViewMismatch(CSheetViewerDlg& viewer, const gdi::IndexedBitmap& bitmap)
{
    // One grab serves the whole comparison, so all pixels come from the same moment.
    const TestImage shot = TestView::GrabClient(viewer);
    const CRect& v = viewer.m_rcView;
    // Checked before the loops, which read the image up to the view's right and bottom edges.
    if (shot.width < v.right || shot.height < v.bottom)
        return "the client area (" + std::to_string(shot.width) + " x " +
               std::to_string(shot.height) + ") does not hold the view";
    for (int y = 0; y < v.Height(); ++y) {
        for (int x = 0; x < v.Width(); ++x) {
            // Each axis has its own bar: the column offset comes from the horizontal one and the
            // row offset from the vertical one. With the horizontal position at 333, view column 0
            // must show bitmap column 333.
            const int bx = viewer.m_sbHorz.m_nPosX + x;
            const int by = viewer.m_sbVert.m_nPosY + y;
            if (shot.At(v.left + x, v.top + y) != bitmap.GetPixel(bx, by))
                return "view pixel " + std::to_string(x) + "," + std::to_string(y) +
                       " does not show bitmap pixel " + std::to_string(bx) + "," +
                       std::to_string(by);
        }
    }
    return {};
}

// Each test gets a fresh desktop and fresh template sizes. Members are initialised in the order
// they are declared, so desktop has to stay above sizes, whose initialiser already opens a dialog.
class SheetViewerTest : public ::testing::Test {
protected:
    // Runs the viewer on bitmap modally; inspect acts in it, then OK closes it.
    void RunViewer(const gdi::IndexedBitmap* bitmap, const std::function<void(CSheetViewerDlg&)>& inspect)
    {
        // The answer is set up before DoModal, which returns only once the dialog has been closed
        // from inside it. The cast to a reference throws if some other dialog comes up.
        desktop.AnswerModal([&](CDialog& dialog) {
            auto& viewer = dynamic_cast<CSheetViewerDlg&>(dialog);
            // Lets pending events be handled first, so that inspect meets the dialog in a settled
            // state.
            ui::TestDriver::ProcessEvents();
            inspect(viewer);
            // A failed ASSERT in inspect returns from that lambda only, so this click still
            // happens and the modal run ends.
            ui::TestDriver::Click(viewer, IDOK);
        });
        CSheetViewerDlg viewer(bitmap);
        EXPECT_EQ(viewer.DoModal(), IDOK);
        // back() on an empty list would be undefined, hence ASSERT and not EXPECT.
        ASSERT_FALSE(desktop.Requests().empty());
        EXPECT_EQ(desktop.Requests().back().templateId, res::IDD_SHEET_VIEWER);
    }

    uitest::TestDesktop desktop;
    const TemplateSizes sizes = SizesOfTemplate();
};

// What the viewer shows once open on a sheet it fits: OK, the default, and its two bars.
TEST_F(SheetViewerTest, OpensWithItsOkButtonAndScrollBars)
{
    const std::unique_ptr<gdi::IndexedBitmap> bitmap = PatternBitmap(100, 60);
    RunViewer(bitmap.get(), [&](CSheetViewerDlg& v) {
        CWnd* ok = v.GetDlgItem(IDOK);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetWindowText(), "OK");
        EXPECT_TRUE(ok->IsWindowEnabled());
        EXPECT_EQ(TestView::KindOf(*ok), ControlKind::PushButton);
        EXPECT_TRUE(TestView::IsDefaultButton(*ok));
        EXPECT_EQ(TestView::KindOf(v.m_sbVert), ControlKind::VScrollBar);
        EXPECT_EQ(TestView::KindOf(v.m_sbHorz), ControlKind::HScrollBar);
    });
}

TEST_F(SheetViewerTest, LayoutFollowsTheBitmapAndTheScreen)
{
    // The bitmap sizes below are derived from these, so that the clipped cases are clipped on a
    // screen of whatever size the test runs on.
    const int screenW = GetSystemMetrics(SM_CXFULLSCREEN);
    const int screenH = GetSystemMetrics(SM_CYFULLSCREEN);
    struct Case {
        const char* name;
        int width, height;  // 0 x 0: no bitmap at all
        bool clippedX, clippedY;
    } const cases[] = {
        {"fits", 100, 60, false, false},
        {"wider than the screen", screenW + 300, 60, true, false},
        {"taller than the screen", 100, screenH + 300, false, true},
        {"larger both ways", screenW + 300, screenH + 200, true, true},
        {"1 x 1", 1, 1, false, false},
        {"no bitmap", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A width of 0 passes a null bitmap to the viewer, which must still open and lay itself
        // out around an empty view.
        const std::unique_ptr<gdi::IndexedBitmap> bitmap =
            c.width ? PatternBitmap(c.width, c.height) : nullptr;
        RunViewer(bitmap.get(), [&](CSheetViewerDlg& v) {
            EXPECT_EQ(v.m_nBitmapWidth, c.width);
            EXPECT_EQ(v.m_nBitmapHeight, c.height);
            CRect window, client;
            v.GetWindowRect(&window);
            v.GetClientRect(&client);
            // What the window adds around its client area, measured from the open dialog because
            // it depends on the platform's frame.
            const int frameW = window.Width() - client.Width();
            const int frameH = window.Height() - client.Height();
            // Across, the 15 is three gaps of 5: left of the view, between the vertical bar and
            // OK, and right of OK. Down, the 10 is a gap of 5 above the view and one below the
            // horizontal bar. The bars themselves touch the view.
            const int furnitureW = sizes.vbarWidth + sizes.okWidth + 15;
            const int furnitureH = sizes.hbarHeight + 10;

            // A clipped view gets what the screen leaves after frame and furniture. On a screen
            // 1000 wide, with a frame of 10 and furniture of 115, the view is 875 wide, the client
            // area 990 and the window 1000 again. The axes are independent: a bitmap that is only
            // too wide keeps its full height.
            const int viewW = c.clippedX ? screenW - (frameW + furnitureW) : c.width;
            const int viewH = c.clippedY ? screenH - (frameH + furnitureH) : c.height;
            EXPECT_EQ(v.m_rcView, (CRect{5, 5, 5 + viewW, 5 + viewH}));
            // The layout also sets these globals, which the scroll tests below use as the page
            // size of each direction.
            EXPECT_EQ(g_nViewPageX, viewW);
            EXPECT_EQ(g_nViewPageY, viewH);
            EXPECT_EQ(client.Width(), viewW + furnitureW);
            EXPECT_EQ(client.Height(), viewH + furnitureH);
            if (c.clippedX) {
                EXPECT_EQ(window.Width(), screenW);
            }
            if (c.clippedY) {
                EXPECT_EQ(window.Height(), screenH);
            }

            // The controls keep their template sizes and stand around the view.
            const CRect ok = RectIn(v, v.m_btnOK);
            const CRect vbar = RectIn(v, v.m_sbVert);
            const CRect hbar = RectIn(v, v.m_sbHorz);
            EXPECT_EQ(ok, Rect(vbar.right + 5, 5, sizes.okWidth, sizes.okHeight));
            EXPECT_EQ(vbar, Rect(5 + viewW, 5, sizes.vbarWidth, viewH));
            EXPECT_EQ(hbar, Rect(5, 5 + viewH, viewW, sizes.hbarHeight));
            EXPECT_EQ(client.Width() - ok.right, 5);

            // A bar works only where the bitmap does not fit; its range ends at the limit.
            EXPECT_EQ(v.m_sbHorz.IsWindowEnabled(), c.clippedX);
            EXPECT_EQ(v.m_sbVert.IsWindowEnabled(), c.clippedY);
            int minPos = -1, maxPos = -1;
            v.m_sbHorz.GetScrollRange(&minPos, &maxPos);
            EXPECT_EQ(minPos, 0);
            // The limit is the part of the bitmap that the view cannot hold, so it is 0 where the
            // bitmap fits. In the example above, a bitmap of 1300 in a view of 875 gives 425, and
            // at that position the last column is just visible.
            EXPECT_EQ(maxPos, c.width - viewW);
            v.m_sbVert.GetScrollRange(&minPos, &maxPos);
            EXPECT_EQ(minPos, 0);
            EXPECT_EQ(maxPos, c.height - viewH);
            // Both bars carry the limits of both axes, so a change to the layout has to update the
            // two objects together.
            for (const CViewerScrollBar* bar : {&v.m_sbHorz, &v.m_sbVert}) {
                EXPECT_EQ(bar->m_nLimitX, c.width - viewW);
                EXPECT_EQ(bar->m_nLimitY, c.height - viewH);
            }

            // The whole window stands on the screen.
            const CRect area = GetWorkArea();
            const CRect frame = TestView::FrameRect(v);
            EXPECT_TRUE(Contains(area, frame)) << testing::PrintToString(frame) << " on "
                                               << testing::PrintToString(area);

            // The same inputs give the same layout: no resize, nothing moves.
            TestView::Events events(v);
            v.RecalcLayout();
            // Resize events may arrive late, so they are let through before the count is read.
            ui::TestDriver::ProcessEvents();
            EXPECT_EQ(events.Resizes(), 0);
            EXPECT_EQ(TestView::FrameRect(v), frame);
            EXPECT_EQ(RectIn(v, v.m_sbHorz), hbar);
            EXPECT_EQ(v.m_rcView, (CRect{5, 5, 5 + viewW, 5 + viewH}));

            // The view shows the bitmap's top-left part; without a bitmap, nothing.
            if (bitmap) {
                EXPECT_EQ(FirstViewMismatch(v, *bitmap), "");
            } else {
                const TestImage shot = TestView::GrabClient(v);
                // The size is asserted before a pixel is read. The view is empty here, and (4, 4)
                // lies in the margin above and to the left of its corner at (5, 5).
                ASSERT_EQ(shot.width, client.Width());
                ASSERT_EQ(shot.height, client.Height());
                EXPECT_EQ(shot.At(4, 4), TestView::BackgroundColour(v));
            }
        });
    }
}

// Scroll codes, with p the start position, L the bar's limit and P its page size.
struct ScrollCase {
    const char* name;
    UINT code;
    // Start and expected are functions of L and P because both depend on the screen and are known
    // only once the viewer is open. The lambdas must stay without captures to convert to these
    // plain function pointers.
    int (*start)(int L, int P);
    // The position handed to the handler with the code. Only the two thumb rows give one; the
    // others pass 0.
    UINT thumb;
    int (*expected)(int L, int P);
};

// A line is 100 pixels and a page is the view's extent. Results are held within 0 and L: from 40 a
// line up would reach -60 and gives 0, and from L - 50 a line down would reach L + 50 and gives L.
// The page-down row that starts at L - P + 1 would land on L + 1, the smallest possible overshoot.
const ScrollCase kScrollCases[] = {
    {"line down from 0", SB_LINEDOWN, [](int, int) { return 0; }, 0, [](int, int) { return 100; }},
    {"line down to exactly the limit", SB_LINEDOWN, [](int L, int) { return L - 100; }, 0,
     [](int L, int) { return L; }},
    {"line down past the limit stops there", SB_LINEDOWN, [](int L, int) { return L - 50; }, 0,
     [](int L, int) { return L; }},
    {"line up from 150", SB_LINEUP, [](int, int) { return 150; }, 0, [](int, int) { return 50; }},
    {"line up from 100", SB_LINEUP, [](int, int) { return 100; }, 0, [](int, int) { return 0; }},
    {"line up from 40", SB_LINEUP, [](int, int) { return 40; }, 0, [](int, int) { return 0; }},
    {"page down by the view", SB_PAGEDOWN, [](int, int) { return 10; }, 0,
     [](int, int P) { return 10 + P; }},
    {"page down past the limit stops there", SB_PAGEDOWN, [](int L, int P) { return L - P + 1; },
     0, [](int L, int) { return L; }},
    {"page up by the view", SB_PAGEUP, [](int, int P) { return P + 30; }, 0,
     [](int, int) { return 30; }},
    {"page up from the view's extent", SB_PAGEUP, [](int, int P) { return P; }, 0,
     [](int, int) { return 0; }},
    {"thumb track", SB_THUMBTRACK, [](int, int) { return 0; }, 321, [](int, int) { return 321; }},
    {"thumb position", SB_THUMBPOSITION, [](int L, int) { return L; }, 42,
     [](int, int) { return 42; }},
    {"top", SB_TOP, [](int, int) { return 500; }, 0, [](int, int) { return 0; }},
    {"bottom", SB_BOTTOM, [](int, int) { return 5; }, 0, [](int L, int) { return L; }},
};

TEST_F(SheetViewerTest, EveryScrollCodeMovesItsOwnBarAndRepaintsAtOnce)
{
    // Has to exceed the view by more than a page and a line in both directions, which the
    // ASSERT_GT below checks for the screen in use.
    const std::unique_ptr<gdi::IndexedBitmap> bitmap = PatternBitmap(2600, 2200);
    RunViewer(bitmap.get(), [&](CSheetViewerDlg& v) {
        // The references point into the open viewer, so a Direction is valid only inside this
        // lambda. Limit and page are copies, which is enough because nothing here changes the
        // layout.
        struct Direction {
            const char* name;
            CViewerScrollBar& bar;
            int& pos;
            CViewerScrollBar& other;
            int& otherPos;
            int limit, page;
            void (CViewerScrollBar::*handler)(UINT, UINT);
        } const directions[] = {
            {"horizontal", v.m_sbHorz, v.m_sbHorz.m_nPosX, v.m_sbVert, v.m_sbVert.m_nPosY,
             v.m_sbHorz.m_nLimitX, g_nViewPageX, &CViewerScrollBar::HScroll},
            {"vertical", v.m_sbVert, v.m_sbVert.m_nPosY, v.m_sbHorz, v.m_sbHorz.m_nPosX,
             v.m_sbVert.m_nLimitY, g_nViewPageY, &CViewerScrollBar::VScroll},
        };
        for (const Direction& d : directions) {
            SCOPED_TRACE(d.name);
            // The cases need a limit beyond a page and a line.
            ASSERT_GT(d.limit, d.page + 100);
            // The position is held twice, in the viewer's field and in the bar control, so both
            // are set. A value other than 0 makes it visible if a handler moves or resets the
            // wrong axis.
            d.other.SetScrollPos(77);
            d.otherPos = 77;
            for (const ScrollCase& c : kScrollCases) {
                SCOPED_TRACE(c.name);
                d.pos = c.start(d.limit, d.page);
                d.bar.SetScrollPos(d.pos);
                // Paints still pending from SetScrollPos have to be delivered before the counter
                // below exists, or they could pass for the handler's own repaint.
                ui::TestDriver::ProcessEvents();
                TestView::Events events(v);

                (d.bar.*d.handler)(c.code, c.thumb);
                // Repainted before the handler returned, not merely scheduled.
                EXPECT_GT(events.Paints(), 0);
                const int expected = c.expected(d.limit, d.page);
                EXPECT_EQ(d.pos, expected);
                EXPECT_EQ(d.bar.GetScrollPos(), expected);
                EXPECT_EQ(d.otherPos, 77);
                EXPECT_EQ(d.other.GetScrollPos(), 77);
            }

            // The end of a scroll, and any code after it, changes nothing and paints nothing.
            for (const UINT code : {UINT(SB_ENDSCROLL), 9u, 0xFFFFu}) {
                SCOPED_TRACE(code);
                // Starts well away from 0 and from the thumb value 123 passed below, so that a
                // code wrongly taken for a move would show.
                d.pos = 500;
                d.bar.SetScrollPos(500);
                ui::TestDriver::ProcessEvents();
                TestView::Events events(v);
                (d.bar.*d.handler)(code, 123);
                // Unlike the loop above, this one handles events before counting, so that a
                // repaint that was merely scheduled is caught as well.
                ui::TestDriver::ProcessEvents();
                EXPECT_EQ(events.Paints(), 0);
                EXPECT_EQ(d.pos, 500);
                EXPECT_EQ(d.bar.GetScrollPos(), 500);
            }
            d.other.SetScrollPos(0);
            d.otherPos = 0;
        }
    });
}

TEST_F(SheetViewerTest, RealScrollBarInputMovesTheView)
{
    const std::unique_ptr<gdi::IndexedBitmap> bitmap = PatternBitmap(2600, 2200);
    RunViewer(bitmap.get(), [&](CSheetViewerDlg& v) {
        // Keys go through the bar control itself, so this covers the way from real input to the
        // handlers that the previous test calls directly.
        ui::TestDriver::PressKey(v.m_sbHorz, ui::TestDriver::Key::End);
        EXPECT_EQ(v.m_sbHorz.m_nPosX, v.m_sbHorz.m_nLimitX);
        ui::TestDriver::PressKey(v.m_sbVert, ui::TestDriver::Key::PageDown);
        EXPECT_EQ(v.m_sbVert.m_nPosY, g_nViewPageY);
        // One line back from the page just scrolled, which leaves the view's height less 100.
        ui::TestDriver::PressKey(v.m_sbVert, ui::TestDriver::Key::Up);
        EXPECT_EQ(v.m_sbVert.m_nPosY, g_nViewPageY - 100);
        EXPECT_EQ(v.m_sbHorz.m_nPosX, v.m_sbHorz.m_nLimitX);

        // Dragging the thumb moves the view while the button is down and at the release.
        ui::TestDriver::PressKey(v.m_sbHorz, ui::TestDriver::Key::Home);
        // The drag needs the thumb at its left end, with room to move right.
        ASSERT_EQ(v.m_sbHorz.m_nPosX, 0);
        // Taken after the Home key, since the thumb's place follows the position.
        const CPoint from = TestView::ThumbCentre(v.m_sbHorz);
        const CPoint to{from.x + 60, from.y};
        // Stays -1 if the drag never calls back, which the check after the drag then reports.
        int whileDragging = -1;
        ui::TestDriver::DragFromTo(v.m_sbHorz, from, to, [&] {
            whileDragging = v.m_sbHorz.m_nPosX;
            EXPECT_GT(whileDragging, 0);
            EXPECT_EQ(v.m_sbHorz.GetScrollPos(), whileDragging);
            EXPECT_EQ(FirstViewMismatch(v, *bitmap), "");
        });
        EXPECT_GT(whileDragging, 0);
        // The release happens where the last move ended, so it must not shift the position again.
        EXPECT_EQ(v.m_sbHorz.m_nPosX, whileDragging);
        EXPECT_EQ(v.m_sbHorz.GetScrollPos(), whileDragging);
    });
}

TEST_F(SheetViewerTest, ViewShowsTheBitmapFromTheScrollPosition)
{
    // A small bitmap with no symmetry: every pixel a different colour.
    const std::unique_ptr<gdi::IndexedBitmap> small = gdi::IndexedBitmap::Create(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Indexes run from 0 to 14, one for each pixel. Red depends only on the column (10 to
            // 170) and green only on the row (20 to 180), so a mirrored, shifted or transposed
            // picture gives a wrong colour.
            const int index = 5 * y + x;
            small->ColorTable()[std::size_t(index)] =
                gdi::RGB(std::uint8_t(40 * x + 10), std::uint8_t(80 * y + 20), 200);
            small->Row(y)[x] = std::uint8_t(index);
        }
    }
    RunViewer(small.get(), [&](CSheetViewerDlg& v) {
        const TestImage shot = TestView::GrabClient(v);
        // The view starts at (5, 5), so the bitmap's last pixel (4, 2) falls on client pixel (9,
        // 7), and the image must be at least 10 by 8 to read it. Its colour is red 40 * 4 + 10 =
        // 170 and green 80 * 2 + 20 = 180.
        ASSERT_GE(shot.width, 10);
        ASSERT_GE(shot.height, 8);
        EXPECT_EQ(shot.At(5, 5), gdi::RGB(10, 20, 200));
        EXPECT_EQ(shot.At(9, 7), gdi::RGB(170, 180, 200));
        EXPECT_EQ(shot.At(9, 5), gdi::RGB(170, 20, 200));
        EXPECT_EQ(FirstViewMismatch(v, *small), "");
        // Left of and above the view, the dialog's background (the bars are right of it
        // and under it).
        const gdi::COLORREF background = TestView::BackgroundColour(v);
        EXPECT_EQ(shot.At(4, 5), background);
        EXPECT_EQ(shot.At(5, 4), background);
    });

    const std::unique_ptr<gdi::IndexedBitmap> large = PatternBitmap(2600, 2200);
    RunViewer(large.get(), [&](CSheetViewerDlg& v) {
        v.m_sbHorz.HScroll(SB_THUMBPOSITION, 333);
        // The bottom position is 2200 less the view's height, so the view's last row is bitmap row
        // 2199, whatever the screen size.
        v.m_sbVert.VScroll(SB_BOTTOM, 0);
        ASSERT_EQ(v.m_sbHorz.m_nPosX, 333);
        ASSERT_GT(v.m_sbVert.m_nPosY, 0);
        const TestImage shot = TestView::GrabClient(v);
        ASSERT_GE(shot.width, v.m_rcView.right);
        ASSERT_GE(shot.height, v.m_rcView.bottom);
        // The corners are compared with the formula, while FirstViewMismatch compares with
        // GetPixel; together they tie the view to both.
        EXPECT_EQ(shot.At(5, 5), PatternAt(333, v.m_sbVert.m_nPosY));
        // The bottom-right view pixel is the bitmap's bottom row.
        EXPECT_EQ(shot.At(v.m_rcView.right - 1, v.m_rcView.bottom - 1),
                  PatternAt(333 + v.m_rcView.Width() - 1, 2199));
        EXPECT_EQ(FirstViewMismatch(v, *large), "");
    });
}

} // namespace
