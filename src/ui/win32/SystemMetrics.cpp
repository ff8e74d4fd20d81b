#include "ui/SystemMetrics.h"

#include "ui/win32/Win32Api.h"

namespace ui {

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXFULLSCREEN:
    case SM_CYFULLSCREEN: return ::GetSystemMetrics(index);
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
