#pragma once
// The paint in progress: a window's WM_PAINT opens one with BeginPaint, and a CPaintDC of
// that window that ends inside it shows its surface in the device context.

#include "ui/FrameworkTypes.h"

struct HDC__;

namespace ui {

class PaintScope {
public:
    PaintScope(HWND window, HDC__* dc);
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    // The device context of the paint of window in progress; null when none is.
    static HDC__* DeviceContextOf(HWND window);

private:
    HWND m_window;
    HDC__* m_dc;
    PaintScope* m_outer;
};

} // namespace ui
