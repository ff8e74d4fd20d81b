/*
 * Composes a window's paint output off screen. Construction takes the client rectangle and
 * background colour, makes a surface of the client's size and fills it. After that there are two
 * paths: icons are blended into the surface pixels at once, while bitmap blocks are only clipped
 * and queued in m_bitmaps, leaving the surface pixels as they were.
 */
#include "ui/CPaintDC.h"

#include "ui/CIcon.h"
#include "ui/CWnd.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ui {
namespace {

CRect ClientOf(CWnd* wnd)
{
    CRect rect;
    if (wnd)
        wnd->GetClientRect(&rect);
    return rect;
}

std::unique_ptr<gdi::Surface> SurfaceFor(const CRect& client)
{
    std::unique_ptr<gdi::Surface> surface = gdi::Surface::Create(client.Width(), client.Height());
    // A client area too large for a surface paints nothing rather than failing.
    return surface ? std::move(surface) : gdi::Surface::Create(0, 0);
}

} // namespace

// Members initialise in the order the class declares them: the surface needs m_client and m_dc
// binds to the surface, so reordering the declarations would use members not yet built.
CPaintDC::CPaintDC(CWnd* wnd)
    : m_wnd(wnd),
      m_client(ClientOf(wnd)),
      m_background(WindowBackground(wnd)),
      m_surface(SurfaceFor(m_client)),
      m_dc(*m_surface)
{
    EraseBackground();
}

void CPaintDC::EraseBackground()
{
    gdi::Surface& s = *m_surface;
    // An empty surface has no row 0 to fill.
    if (s.Width() == 0 || s.Height() == 0)
        return;
    // One row is filled pixel by pixel; the others are copies of it.
    const std::uint8_t bgr[4] = {gdi::GetBValue(m_background), gdi::GetGValue(m_background),
                                 gdi::GetRValue(m_background), 0};
    std::uint8_t* first = s.Row(0);
    for (std::int32_t x = 0; x < s.Width(); ++x)
        std::memcpy(first + std::size_t(x) * 4, bgr, 4);
    for (std::int32_t y = 1; y < s.Height(); ++y)
        std::memcpy(s.Row(y), first, s.Stride());
}

void CPaintDC::DrawIcon(int x, int y, HICON icon)
{
    if (!icon)
        return;
    const IconImage image = icon->Image(32);
    gdi::Surface& s = *m_surface;
    for (int iy = 0; iy < image.height; ++iy) {
        const int sy = y + iy;
        if (sy < 0 || sy >= s.Height())
            continue;
        const std::uint32_t* src = image.argb.data() + std::size_t(iy) * std::size_t(image.width);
        std::uint8_t* row = s.Row(sy);
        for (int ix = 0; ix < image.width; ++ix) {
            const int sx = x + ix;
            if (sx < 0 || sx >= s.Width())
                continue;
            const std::uint32_t c = src[ix];
            const int a = int(c >> 24);
            std::uint8_t* px = row + std::size_t(sx) * 4;
            // Weighted by alpha: 200 over 100 at alpha 128 gives (200 * 128 + 100 * 127) / 255 =
            // 150. Alpha 0 keeps the old value and 255 replaces it.
            px[0] = std::uint8_t((int(c & 0xFF) * a + px[0] * (255 - a)) / 255);
            px[1] = std::uint8_t((int((c >> 8) & 0xFF) * a + px[1] * (255 - a)) / 255);
            px[2] = std::uint8_t((int((c >> 16) & 0xFF) * a + px[2] * (255 - a)) / 255);
        }
    }
}

void CPaintDC::DrawBitmap(int x, int y, int width, int height, const gdi::IndexedBitmap& bitmap,
                          int srcX, int srcY)
{
    // In 64 bits: the positions come from scroll bars and the sizes from the window.
    std::int64_t left = x, top = y, right = std::int64_t(x) + width,
                 bottom = std::int64_t(y) + height;
    // Client position where the bitmap's pixel (0, 0) would fall. With x = -5 and srcX = 0, dx is
    // -5, left is clipped to 0 and the source column becomes 0 - (-5) = 5.
    const std::int64_t dx = std::int64_t(x) - srcX;
    const std::int64_t dy = std::int64_t(y) - srcY;
    left = std::max({left, std::int64_t(0), dx});
    top = std::max({top, std::int64_t(0), dy});
    right = std::min({right, std::int64_t(m_client.Width()), dx + bitmap.Width()});
    bottom = std::min({bottom, std::int64_t(m_client.Height()), dy + bitmap.Height()});
    if (right <= left || bottom <= top)
        return;
    // Clipping keeps the target within the client and the source within the bitmap, so the
    // narrowing casts lose nothing.
    m_bitmaps.push_back(BitmapBlock{
        &bitmap,
        CRect{std::int32_t(left), std::int32_t(top), std::int32_t(right), std::int32_t(bottom)},
        CPoint{std::int32_t(left - dx), std::int32_t(top - dy)}});
}

} // namespace ui
