/*
 * Forwards scroll bar calls to a native scroll bar control, with SB_CTL because the handle is the
 * bar itself. Without a window the setters change nothing and the range and position read as 0.
 */
#include "ui/CScrollBar.h"

#include "ui/win32/Win32Api.h"

#include <algorithm>

namespace ui {

void CScrollBar::SetScrollRange(int minPos, int maxPos, bool redraw)
{
    // An inverted range collapses onto its lower end: 5 to 2 becomes 5 to 5.
    if (GetSafeHwnd())
        ::SetScrollRange(GetSafeHwnd(), SB_CTL, minPos, std::max(minPos, maxPos), redraw);
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const
{
    int low = 0, high = 0;
    if (GetSafeHwnd())
        ::GetScrollRange(GetSafeHwnd(), SB_CTL, &low, &high);
    if (minPos)
        *minPos = low;
    if (maxPos)
        *maxPos = high;
}

int CScrollBar::SetScrollPos(int pos, bool redraw)
{
    return GetSafeHwnd() ? ::SetScrollPos(GetSafeHwnd(), SB_CTL, pos, redraw) : 0;
}

int CScrollBar::GetScrollPos() const
{
    return GetSafeHwnd() ? ::GetScrollPos(GetSafeHwnd(), SB_CTL) : 0;
}

bool CScrollBar::EnableScrollBar(UINT arrows)
{
    if (!GetSafeHwnd())
        return false;
    ::EnableScrollBar(GetSafeHwnd(), SB_CTL, arrows);
    return true;
}

} // namespace ui
