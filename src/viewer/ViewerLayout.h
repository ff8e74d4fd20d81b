#pragma once
// The sheet viewer's geometry as pure arithmetic, so that the dialog and the tests work
// from the same numbers. Sizes are pixels; rectangles are client coordinates of the
// viewer with the right and bottom edges excluded.
//
// The client area holds the bitmap view at (5, 5), the vertical bar directly right of
// it, OK 5 pixels right of the bar at the top, the horizontal bar directly under the
// view, and a 5-pixel margin at the right and at the bottom.

#include "ui/FrameworkTypes.h"

// What the layout depends on. Every value is as it is when the layout runs.
struct ViewerLayoutInput {
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    // The client size a full-screen window may have (SM_CXFULLSCREEN, SM_CYFULLSCREEN).
    int screenWidth = 0;
    int screenHeight = 0;
    // The dialog's window size minus its client size.
    int frameWidth = 0;
    int frameHeight = 0;
    int okWidth = 0;
    int okHeight = 0;
    int vbarWidth = 0;
    int hbarHeight = 0;
};

// The size the dialog asks for and the part of the bitmap it shows.
struct ViewerLayout {
    int viewWidth = 0;
    int viewHeight = 0;
    int windowWidth = 0;   // outer size, frame included
    int windowHeight = 0;
    // Largest scroll positions: bitmap size minus view size. The bars' ranges end at
    // these, or at 0 where the bitmap fits.
    int limitX = 0;
    int limitY = 0;
    int rangeMaxX = 0;
    int rangeMaxY = 0;
};

// Where the controls go once the window has its size.
struct ViewerPlacement {
    ui::CRect view;
    ui::CRect ok;
    ui::CRect vbar;
    ui::CRect hbar;
    // A bar is enabled when its length (the view's extent) is less than the bitmap's.
    bool vbarEnabled = false;
    bool hbarEnabled = false;
};

// The view is the bitmap where it fits and whatever the screen leaves where it does not
// (never less than nothing); the window is the view plus the bars, OK, the margins and
// the frame. The same input always gives the same layout.
ViewerLayout ComputeViewerLayout(const ViewerLayoutInput& input);

// Places the controls in a client area clientWidth wide (the width the window was
// granted, which may differ from the one asked for): OK keeps its 5-pixel margin from
// the right edge, the bars follow it.
ViewerPlacement PlaceViewerControls(const ViewerLayoutInput& input, const ViewerLayout& layout,
                                    int clientWidth);

// The top-left corner of the resized window: where it is, unless the window would then
// reach past the work area (the screen less its panels), in which case it moves in just
// far enough; where it is larger than the area, the area's left or top edge holds it.
ui::CPoint PlaceViewerWindow(ui::CPoint topLeft, int windowWidth, int windowHeight,
                             const ui::CRect& workArea);
