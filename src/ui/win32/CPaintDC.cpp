#include "ui/CPaintDC.h"

#include "ui/CWnd.h"
#include "ui/win32/PaintScope.h"
#include "ui/win32/Win32Api.h"

#include <cstring>
#include <vector>

namespace ui {
namespace {

void ShowIndexedBlock(HDC dc, const gdi::IndexedBitmap& bitmap, const CRect& target,
                      const CPoint& source)
{
    // The block as a top-down 8-bit DIB with the bitmap's colour table, rows padded to
    // four bytes as a DIB's are.
    const int width = target.Width();
    const int height = target.Height();
    const std::size_t stride = gdi::IndexedBitmap::RowLength(width);
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = -height;
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    info.header.biCompression = BI_RGB;
    info.header.biClrUsed = 256;
    for (std::size_t i = 0; i < 256; ++i) {
        const gdi::COLORREF c = bitmap.ColorTable()[i];
        info.colors[i] = RGBQUAD{gdi::GetBValue(c), gdi::GetGValue(c), gdi::GetRValue(c), 0};
    }
    std::vector<std::uint8_t> rows(stride * std::size_t(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(rows.data() + std::size_t(y) * stride,
                    bitmap.Row(source.y + y) + source.x, std::size_t(width));
    SetDIBitsToDevice(dc, target.left, target.top, DWORD(width), DWORD(height), 0, 0,
                      0, UINT(height), rows.data(), reinterpret_cast<BITMAPINFO*>(&info),
                      DIB_RGB_COLORS);
}

} // namespace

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
    for (const BitmapBlock& block : m_bitmaps)
        ShowIndexedBlock(dc, *block.bitmap, block.target, block.source);
}

} // namespace ui
