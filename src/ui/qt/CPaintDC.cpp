#include "ui/CPaintDC.h"

#include "ui/CWnd.h"
#include "ui/qt/IconPictures.h"
#include "ui/qt/QtWindow.h"

#include <QImage>
#include <QPainter>
#include <QPalette>

#include <bit>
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

gdi::COLORREF BackgroundOf(CWnd* wnd)
{
    QWidget* widget = wnd ? WidgetOf(wnd) : nullptr;
    const QColor c = widget ? widget->palette().color(widget->backgroundRole())
                            : QColor(Qt::white);
    return gdi::RGB(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

std::unique_ptr<gdi::Surface> SurfaceFor(const CRect& client)
{
    std::unique_ptr<gdi::Surface> surface = gdi::Surface::Create(client.Width(), client.Height());
    // A client area too large for a surface paints nothing rather than failing.
    return surface ? std::move(surface) : gdi::Surface::Create(0, 0);
}

// The image a surface is copied into before it goes to the window. It is kept from one
// paint to the next: a client area of some hundred kilobytes made afresh on every paint
// costs a new memory mapping and its page faults each time. Painting runs on the one
// user-interface thread only.
QImage& WindowImage(int width, int height)
{
    static QImage image;
    if (image.width() != width || image.height() != height)
        image = QImage(width, height, QImage::Format_RGB32);
    return image;
}

} // namespace

CPaintDC::CPaintDC(CWnd* wnd)
    : m_wnd(wnd),
      m_client(ClientOf(wnd)),
      m_background(BackgroundOf(wnd)),
      m_surface(SurfaceFor(m_client)),
      m_dc(*m_surface)
{
    EraseBackground();
}

void CPaintDC::EraseBackground()
{
    gdi::Surface& s = *m_surface;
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
    const QImage image = IconPixmap(icon, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    gdi::Surface& s = *m_surface;
    for (int iy = 0; iy < image.height(); ++iy) {
        const int sy = y + iy;
        if (sy < 0 || sy >= s.Height())
            continue;
        const QRgb* src = reinterpret_cast<const QRgb*>(image.constScanLine(iy));
        std::uint8_t* row = s.Row(sy);
        for (int ix = 0; ix < image.width(); ++ix) {
            const int sx = x + ix;
            if (sx < 0 || sx >= s.Width())
                continue;
            const int a = qAlpha(src[ix]);
            std::uint8_t* px = row + std::size_t(sx) * 4;
            px[0] = std::uint8_t((qBlue(src[ix]) * a + px[0] * (255 - a)) / 255);
            px[1] = std::uint8_t((qGreen(src[ix]) * a + px[1] * (255 - a)) / 255);
            px[2] = std::uint8_t((qRed(src[ix]) * a + px[2] * (255 - a)) / 255);
        }
    }
}

CPaintDC::~CPaintDC()
{
    if (!m_wnd || !m_wnd->IsPainting() || !WidgetOf(m_wnd))
        return;
    QWidget* widget = WidgetOf(m_wnd);
    const gdi::Surface& s = *m_surface;
    if (s.Width() == 0 || s.Height() == 0)
        return;
    // A surface pixel is the bytes blue, green, red and one unused: in memory, on this
    // little-endian platform, exactly a pixel of Format_RGB32, whose top byte must be 0xFF.
    // The rows are copied whole, top row first, and the unused byte is set afterwards.
    static_assert(std::endian::native == std::endian::little);
    QImage& image = WindowImage(s.Width(), s.Height());
    for (std::int32_t y = 0; y < s.Height(); ++y) {
        auto* dst = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        std::memcpy(dst, s.Row(y), s.Stride());
        for (std::int32_t x = 0; x < s.Width(); ++x)
            dst[x] |= 0xFF000000u;
    }
    // A surface pixel is one logical pixel. On a scaled display it becomes a block of
    // device pixels by copying, never by interpolation: the image is enlarged here to the
    // device pixels and drawn as it is.
    const qreal ratio = widget->devicePixelRatioF();
    QPainter painter(widget);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (ratio != 1.0) {
        QImage scaled = image.scaled(qRound(s.Width() * ratio), qRound(s.Height() * ratio),
                                     Qt::IgnoreAspectRatio, Qt::FastTransformation);
        scaled.setDevicePixelRatio(ratio);
        painter.drawImage(ClientOrigin(*m_wnd), scaled);
    } else {
        painter.drawImage(ClientOrigin(*m_wnd), image);
    }
}

} // namespace ui
