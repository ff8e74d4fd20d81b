#include "ui/SystemMetrics.h"

#include "ui/win32/Win32Api.h"

namespace ui {

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXICON:
    case SM_CYICON: return ::GetSystemMetrics(index);
    case SM_CXFULLSCREEN:
    case SM_CYFULLSCREEN: {
        // The work area less a title bar, which is what the value stands for: the system's
        // own full-screen height is not always that (Wine's is more than the whole work
        // area), and a window sized to it reaches past the screen's bottom edge.
        const CRect area = GetWorkArea();
        if (area.IsEmpty())
            return 0;
        if (index == SM_CXFULLSCREEN)
            return area.Width();
        const int height = area.Height() - ::GetSystemMetrics(SM_CYCAPTION);
        return height > 0 ? height : 0;
    }
    default: return 0;
    }
}

CRect GetWorkArea()
{
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        return CRect{};
    return CRect{area.left, area.top, area.right, area.bottom};
}

} // namespace ui
