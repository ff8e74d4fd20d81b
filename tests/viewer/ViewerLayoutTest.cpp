// The viewer's layout arithmetic: view and window sizes against the screen, scroll limits
// and ranges, where the controls go, and where the resized window stands.

#include "viewer/ViewerLayout.h"

#include "support/GdiPrinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using ui::CPoint;
using ui::CRect;

// A 1000 x 700 full-screen client area; frame 8 x 30, OK 75 x 23, bars 15 wide / 18 high.
// The room left for the view is 1000 - (8 + 15 + 75 + 15) = 887 by 700 - (30 + 18 + 10) = 642.
ViewerLayoutInput Input(int bitmapWidth, int bitmapHeight, int screenWidth = 1000,
                        int screenHeight = 700)
{
    ViewerLayoutInput in;
    in.bitmapWidth = bitmapWidth;
    in.bitmapHeight = bitmapHeight;
    in.screenWidth = screenWidth;
    in.screenHeight = screenHeight;
    in.frameWidth = 8;
    in.frameHeight = 30;
    in.okWidth = 75;
    in.okHeight = 23;
    in.vbarWidth = 15;
    in.hbarHeight = 18;
    return in;
}

struct LayoutCase {
    const char* name;
    ViewerLayoutInput input;
    int viewW, viewH, windowW, windowH, limitX, limitY, rangeX, rangeY;
};

TEST(ViewerLayout, ViewIsTheBitmapWhereItFitsAndTheRoomWhereItDoesNot)
{
    const LayoutCase cases[] = {
        {"fits", Input(200, 100), 200, 100, 313, 158, 0, 0, 0, 0},
        {"exactly the room", Input(887, 642), 887, 642, 1000, 700, 0, 0, 0, 0},
        {"one pixel wider than the room", Input(888, 100), 887, 100, 1000, 158, 1, 0, 1, 0},
        {"taller only", Input(200, 2000), 200, 642, 313, 700, 0, 1358, 0, 1358},
        {"larger both ways", Input(1500, 1200), 887, 642, 1000, 700, 613, 558, 613, 558},
        {"1 x 1", Input(1, 1), 1, 1, 114, 59, 0, 0, 0, 0},
        {"no bitmap", Input(0, 0), 0, 0, 113, 58, 0, 0, 0, 0},
        // A screen smaller than the furniture leaves no view, never a negative one: the
        // whole bitmap lies beyond it.
        {"screen smaller than the furniture", Input(300, 200, 50, 40), 0, 0, 113, 58, 300, 200,
         300, 200},
        {"no screen", Input(300, 200, 0, 0), 0, 0, 113, 58, 300, 200, 300, 200},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ViewerLayout l = ComputeViewerLayout(c.input);
        EXPECT_EQ(l.viewWidth, c.viewW);
        EXPECT_EQ(l.viewHeight, c.viewH);
        EXPECT_EQ(l.windowWidth, c.windowW);
        EXPECT_EQ(l.windowHeight, c.windowH);
        EXPECT_EQ(l.limitX, c.limitX);
        EXPECT_EQ(l.limitY, c.limitY);
        EXPECT_EQ(l.rangeMaxX, c.rangeX);
        EXPECT_EQ(l.rangeMaxY, c.rangeY);
    }
}

TEST(ViewerLayout, HugeInputsDoNotOverflow)
{
    const int big = std::numeric_limits<int>::max();
    const ViewerLayout l = ComputeViewerLayout(Input(big, big, big, big));
    // The room is the screen less the furniture; the window is then the whole screen.
    EXPECT_EQ(l.viewWidth, big - 113);
    EXPECT_EQ(l.windowWidth, big);
    EXPECT_EQ(l.limitY, 58);
}

TEST(ViewerLayout, ControlsSurroundTheView)
{
    const ViewerLayoutInput in = Input(1500, 100);
    const ViewerLayout l = ComputeViewerLayout(in);
    // The client area the window was granted (window less frame), and one 40 pixels wider.
    for (const int clientW : {l.windowWidth - in.frameWidth, l.windowWidth - in.frameWidth + 40}) {
        SCOPED_TRACE(clientW);
        const ViewerPlacement p = PlaceViewerControls(in, l, clientW);
        EXPECT_EQ(p.view, (CRect{5, 5, 892, 105}));
        EXPECT_EQ(p.ok, (CRect{clientW - 80, 5, clientW - 5, 28}));
        EXPECT_EQ(p.vbar, (CRect{clientW - 100, 5, clientW - 85, 105}));
        EXPECT_EQ(p.hbar, (CRect{5, 105, 892, 123}));
        EXPECT_TRUE(p.hbarEnabled);
        EXPECT_FALSE(p.vbarEnabled);
    }
    // As granted, the vertical bar is directly right of the view.
    EXPECT_EQ(PlaceViewerControls(in, l, 992).vbar.left, 892);

    const ViewerLayoutInput fits = Input(200, 100);
    const ViewerPlacement p = PlaceViewerControls(fits, ComputeViewerLayout(fits), 305);
    EXPECT_FALSE(p.hbarEnabled);
    EXPECT_FALSE(p.vbarEnabled);

    const ViewerLayoutInput tall = Input(200, 2000);
    const ViewerPlacement q = PlaceViewerControls(tall, ComputeViewerLayout(tall), 305);
    EXPECT_FALSE(q.hbarEnabled);
    EXPECT_TRUE(q.vbarEnabled);
}

TEST(ViewerLayout, ResizedWindowStaysOnTheWorkArea)
{
    // A work area below a 30-pixel panel.
    const CRect area{0, 30, 1000, 730};
    struct Case {
        const char* name;
        CPoint topLeft;
        int width, height;
        CPoint expected;
    } const cases[] = {
        {"inside: stays", {100, 200}, 300, 200, {100, 200}},
        {"past the right edge", {400, 200}, 1000, 200, {0, 200}},
        {"past the bottom edge", {100, 600}, 300, 200, {100, 530}},
        {"left of the area", {-50, 200}, 300, 200, {0, 200}},
        {"over the panel", {100, 10}, 300, 200, {100, 30}},
        {"larger than the area: its top-left corner", {300, 300}, 1200, 900, {0, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CPoint p = PlaceViewerWindow(c.topLeft, c.width, c.height, area);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
    }
}

} // namespace
