#pragma once
// A scroll bar of the sheet viewer. It handles its own scroll codes and keeps the scroll
// position in bitmap pixels: the horizontal bar keeps the column shown at the view's left
// edge, and the vertical bar the row shown at its top. Each bar carries both limits and both
// positions but uses only the pair of its own direction. A move repaints the dialog, whose
// paint reads m_nPosX of the horizontal bar and m_nPosY of the vertical one.

#include "ui/CScrollBar.h"

class CViewerScrollBar : public ui::CScrollBar {
public:
    CViewerScrollBar() = default;
    ~CViewerScrollBar() override;

    // Largest positions: the horizontal limit, then the vertical one.
    void SetScrollLimits(int nLimitX, int nLimitY);

    void VScroll(ui::UINT nSBCode, ui::UINT nPos) override;
    void HScroll(ui::UINT nSBCode, ui::UINT nPos) override;

    int m_nLimitY = 0;  // bitmap height minus view height
    int m_nLimitX = 0;  // bitmap width minus view width
    int m_nPosX = 0;
    int m_nPosY = 0;

private:
    // One procedure for both directions: position, limit and page size of this bar.
    void Scroll(ui::UINT nSBCode, ui::UINT nPos, int& nPosition, int nLimit, int nPage);
};

// The page steps of the two bars: the view's width and height, set by the viewer's
// layout. Only one viewer exists at a time.
extern int g_nViewPageX;
extern int g_nViewPageY;
