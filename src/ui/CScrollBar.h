#pragma once
// Scroll bar controls. Scroll codes (SB_LINEUP ... SB_ENDSCROLL) of a bar's own actions
// come to the bar object itself: HScroll for a horizontal bar, VScroll for a vertical one.
// The position moves only when a handler sets it.

#include "ui/CWnd.h"

namespace ui {

class CScrollBar : public CWnd {
public:
    void SetScrollRange(int minPos, int maxPos, bool redraw = true);
    void GetScrollRange(int* minPos, int* maxPos) const;
    // Returns the previous position.
    int SetScrollPos(int pos, bool redraw = true);
    int GetScrollPos() const;
    // ESB_ENABLE_BOTH or ESB_DISABLE_BOTH.
    bool EnableScrollBar(UINT arrows = ESB_ENABLE_BOTH);

    // Scroll codes of the bar's own actions; pos is the thumb position of SB_THUMBTRACK
    // and SB_THUMBPOSITION.
    virtual void HScroll(UINT code, UINT pos);
    virtual void VScroll(UINT code, UINT pos);
};

} // namespace ui
