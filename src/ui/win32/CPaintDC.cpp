#include "ui/CPaintDC.h"

#include "ui/CWnd.h"
#include "ui/win32/PaintScope.h"
#include "ui/win32/Win32Api.h"

namespace ui {

gdi::COLORREF CPaintDC::WindowBackground(CWnd*)
{
    // The dialogs' and the statics' face colour; COLORREF has the same layout here.
    return gdi::COLORREF(GetSysColor(COLOR_BTNFACE));
}

CPaintDC::~CPaintDC()
{
    if (!m_wnd || !m_wnd->IsPainting() || !m_wnd->GetSafeHwnd())
        return;
    HDC dc = PaintScope::DeviceContextOf(m_wnd->GetSafeHwnd());
    const gdi::Surface& s = *m_surface;
    if (!dc || s.Width() == 0 || s.Height() == 0)
        return;
    // The surface is a bottom-up 32-bit DIB as it stands: one surface pixel is one device
    // pixel, copied, never stretched or smoothed.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = s.Width();
    info.bmiHeader.biHeight = s.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, DWORD(s.Width()), DWORD(s.Height()), 0, 0, 0, UINT(s.Height()),
                      s.Bits(), &info, DIB_RGB_COLORS);
}

} // namespace ui
