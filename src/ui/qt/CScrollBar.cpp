/*
 * Passes range and position calls on to the ScrollBarWidget behind the window object. Without such
 * a widget the getters give 0 and the setters change nothing.
 */
#include "ui/CScrollBar.h"

#include "ui/qt/QtWindow.h"
#include "ui/qt/ScrollBarWidget.h"

namespace ui {
namespace {

ScrollBarWidget* BarOf(QWidget* widget) { return dynamic_cast<ScrollBarWidget*>(widget); }

} // namespace

void CScrollBar::SetScrollRange(int minPos, int maxPos, bool redraw)
{
    if (ScrollBarWidget* bar = BarOf(WidgetOf(*this))) {
        // A maximum below the minimum is raised to it: (10, 3) becomes the range 10 to 10.
        bar->SetRangeQuietly(minPos, std::max(minPos, maxPos));
        if (redraw)
            bar->update();
    }
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const
{
    ScrollBarWidget* bar = BarOf(WidgetOf(*this));
    if (minPos)
        *minPos = bar ? bar->minimum() : 0;
    if (maxPos)
        *maxPos = bar ? bar->maximum() : 0;
}

int CScrollBar::SetScrollPos(int pos, bool redraw)
{
    ScrollBarWidget* bar = BarOf(WidgetOf(*this));
    if (!bar)
        return 0;
    // Read before the change, because the caller gets the old position back.
    const int previous = bar->value();
    bar->SetPositionQuietly(pos);
    if (redraw)
        bar->update();
    return previous;
}

int CScrollBar::GetScrollPos() const
{
    ScrollBarWidget* bar = BarOf(WidgetOf(*this));
    return bar ? bar->value() : 0;
}

bool CScrollBar::EnableScrollBar(UINT arrows)
{
    // Only ESB_DISABLE_BOTH disables the bar; a value for one arrow leaves the whole bar enabled.
    // The result tells whether there is a widget, not whether its state changed.
    EnableWindow(arrows != ESB_DISABLE_BOTH);
    return WidgetOf(*this) != nullptr;
}

} // namespace ui
