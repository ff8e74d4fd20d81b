#include "ui/CScrollBar.h"

#include "ui/ScrollBarWidget.h"

namespace ui {
namespace {

ScrollBarWidget* BarOf(QWidget* widget) { return dynamic_cast<ScrollBarWidget*>(widget); }

} // namespace

void CScrollBar::SetScrollRange(int minPos, int maxPos, bool redraw)
{
    if (ScrollBarWidget* bar = BarOf(GetSafeWidget())) {
        bar->SetRangeQuietly(minPos, std::max(minPos, maxPos));
        if (redraw)
            bar->update();
    }
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const
{
    ScrollBarWidget* bar = BarOf(GetSafeWidget());
    if (minPos)
        *minPos = bar ? bar->minimum() : 0;
    if (maxPos)
        *maxPos = bar ? bar->maximum() : 0;
}

int CScrollBar::SetScrollPos(int pos, bool redraw)
{
    ScrollBarWidget* bar = BarOf(GetSafeWidget());
    if (!bar)
        return 0;
    const int previous = bar->value();
    bar->SetPositionQuietly(pos);
    if (redraw)
        bar->update();
    return previous;
}

int CScrollBar::GetScrollPos() const
{
    ScrollBarWidget* bar = BarOf(GetSafeWidget());
    return bar ? bar->value() : 0;
}

bool CScrollBar::EnableScrollBar(UINT arrows)
{
    EnableWindow(arrows != ESB_DISABLE_BOTH);
    return GetSafeWidget() != nullptr;
}

void CScrollBar::HScroll(UINT, UINT)
{
}

void CScrollBar::VScroll(UINT, UINT)
{
}

} // namespace ui
