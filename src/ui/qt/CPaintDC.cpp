#include "ui/CPaintDC.h"

#include "ui/CWnd.h"
#include "ui/qt/IconPictures.h"
#include "ui/qt/QtWindow.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPalette>

#include <bit>
#include <cstdint>
#include <cstring>

namespace ui {
namespace {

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

// The block of an 8-bit bitmap as an indexed image with the bitmap's colour table. Its rows
// are copied, top row first, because the bitmap stores them bottom row first; the image
// is kept from one paint to the next like the window image.
const QImage& IndexedImage(const gdi::IndexedBitmap& bitmap, const CRect& target,
                           const CPoint& source)
{
    static QImage image;
    const int width = target.Width();
    const int height = target.Height();
    if (image.width() != width || image.height() != height)
        image = QImage(width, height, QImage::Format_Indexed8);
    QList<QRgb> table(256);
    for (int i = 0; i < 256; ++i) {
        const gdi::COLORREF c = bitmap.ColorTable()[std::size_t(i)];
        table[i] = qRgb(gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c));
    }
    image.setColorTable(table);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bitmap.Row(source.y + y) + source.x, std::size_t(width));
    return image;
}

// Draws image with its top-left corner at the client point, one logical pixel a pixel of
// the image. On a scaled display it becomes a block of device pixels by copying, never by
// interpolation: the image is enlarged here to the device pixels and drawn as it is.
void DrawUnsmoothed(QPainter& painter, const QPoint& at, const QImage& image, qreal ratio)
{
    if (ratio == 1.0) {
        painter.drawImage(at, image);
        return;
    }
    QImage scaled = image.scaled(qRound(image.width() * ratio), qRound(image.height() * ratio),
                                 Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(ratio);
    painter.drawImage(at, scaled);
}

} // namespace

gdi::COLORREF CPaintDC::WindowBackground(CWnd* wnd)
{
    QWidget* widget = wnd ? WidgetOf(wnd) : nullptr;
    const QColor c = widget ? widget->palette().color(widget->backgroundRole())
                            : QColor(Qt::white);
    return gdi::RGB(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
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
    const qreal ratio = widget->devicePixelRatioF();
    QPainter painter(widget);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QPoint origin = ClientOrigin(*m_wnd);
    DrawUnsmoothed(painter, origin, image, ratio);
    for (const BitmapBlock& block : m_bitmaps) {
        DrawUnsmoothed(painter, origin + QPoint(block.target.left, block.target.top),
                       IndexedImage(*block.bitmap, block.target, block.source), ratio);
    }
}

} // namespace ui
