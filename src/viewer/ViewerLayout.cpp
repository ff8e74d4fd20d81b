#include "viewer/ViewerLayout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Gaps around the view: 5 pixels left of the view, between the view's bar and OK and
// right of OK; 5 above and 5 below.
constexpr int kMargin = 5;
constexpr int kHorizontalGaps = 3 * kMargin;
constexpr int kVerticalGaps = 2 * kMargin;

// The sums run in 64 bits so that no input, however large, overflows on the way.
int ToInt(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

// The bitmap's extent where the room holds it, else the room; a room smaller than
// nothing (a screen smaller than the window's furniture) leaves an empty view.
std::int64_t ViewExtent(std::int64_t bitmap, std::int64_t room)
{
    return std::max<std::int64_t>(0, std::min(bitmap, room));
}

} // namespace

ViewerLayout ComputeViewerLayout(const ViewerLayoutInput& in)
{
    const std::int64_t overheadW =
        std::int64_t(in.frameWidth) + in.vbarWidth + in.okWidth + kHorizontalGaps;
    const std::int64_t overheadH = std::int64_t(in.frameHeight) + in.hbarHeight + kVerticalGaps;
    const std::int64_t viewW = ViewExtent(in.bitmapWidth, in.screenWidth - overheadW);
    const std::int64_t viewH = ViewExtent(in.bitmapHeight, in.screenHeight - overheadH);

    ViewerLayout out;
    out.viewWidth = ToInt(viewW);
    out.viewHeight = ToInt(viewH);
    out.windowWidth = ToInt(viewW + overheadW);
    out.windowHeight = ToInt(viewH + overheadH);
    out.limitX = ToInt(in.bitmapWidth - viewW);
    out.limitY = ToInt(in.bitmapHeight - viewH);
    out.rangeMaxX = std::max(0, out.limitX);
    out.rangeMaxY = std::max(0, out.limitY);
    return out;
}

ViewerPlacement PlaceViewerControls(const ViewerLayoutInput& in, const ViewerLayout& layout,
                                    int clientWidth)
{
    ViewerPlacement out;
    out.view = ui::CRect{kMargin, kMargin, kMargin + layout.viewWidth, kMargin + layout.viewHeight};

    const int okLeft = clientWidth - in.okWidth - kMargin;
    out.ok = ui::CRect{okLeft, kMargin, okLeft + in.okWidth, kMargin + in.okHeight};

    const int vbarLeft = okLeft - in.vbarWidth - kMargin;
    out.vbar = ui::CRect{vbarLeft, kMargin, vbarLeft + in.vbarWidth, kMargin + layout.viewHeight};

    out.hbar = ui::CRect{kMargin, out.vbar.bottom, kMargin + layout.viewWidth,
                         out.vbar.bottom + in.hbarHeight};

    out.vbarEnabled = out.vbar.Height() < in.bitmapHeight;
    out.hbarEnabled = out.hbar.Width() < in.bitmapWidth;
    return out;
}

namespace {

// Start of a span of the given length, moved into [first, last) as far as it goes.
int KeepInside(int start, int length, int first, int last)
{
    std::int64_t s = start;
    if (s + length > last)
        s = std::int64_t(last) - length;
    return ToInt(std::max<std::int64_t>(s, first));
}

} // namespace

ui::CPoint PlaceViewerWindow(ui::CPoint topLeft, int windowWidth, int windowHeight,
                             const ui::CRect& workArea)
{
    return ui::CPoint{KeepInside(topLeft.x, windowWidth, workArea.left, workArea.right),
                      KeepInside(topLeft.y, windowHeight, workArea.top, workArea.bottom)};
}
