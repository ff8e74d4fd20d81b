/*
 * Draws fills, glyphs and block copies straight into the pixels of one target, which is either a
 * 32-bit Surface or an IndexedSurface. Each drawing call first cuts its area down to the clip in
 * 64-bit boxes and returns if nothing is left; the row and pixel helpers then trust that area and
 * check nothing themselves. Colours, background mode, font and pen are state that stays selected
 * between calls, and each setter hands back the old value so that a caller can restore it. Text is
 * painted from 8-bit coverage images supplied by the selected font, blended over what the target
 * already holds.
 */
#include "gdi/DeviceContext.h"

#include "gdi/Font.h"
#include "gdi/IndexedSurface.h"
#include "gdi/Pen.h"
#include "gdi/Surface.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace gdi {

namespace {

// Rectangles in 64 bits: an origin near the end of the 32-bit range plus a width must
// not wrap.
struct Box {
    // Half-open: right and bottom lie just outside the box.
    std::int64_t left, top, right, bottom;
    bool Empty() const { return right <= left || bottom <= top; }
};

Box ToBox(const RECT& r) { return Box{r.left, r.top, r.right, r.bottom}; }

// Boxes that do not meet give a right or bottom edge at or before the opposite one, which Empty()
// reports; the result must be tested before its width or height is used.
Box Intersect(const Box& a, const Box& b)
{
    return Box{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
}

// The edges must fit 32 bits when the box is not empty. Callers ensure this by intersecting with a
// box made from a RECT, which bounds all four edges. An empty box becomes all zeros instead of
// carrying reversed edges along.
RECT ToRect(const Box& b)
{
    if (b.Empty())
        return RECT{};
    return RECT{std::int32_t(b.left), std::int32_t(b.top), std::int32_t(b.right),
                std::int32_t(b.bottom)};
}

// No bounds check: x and y must come from an area already clipped to the surface.
std::uint8_t* PixelAt(Surface& s, std::int64_t x, std::int64_t y)
{
    return s.Row(std::int32_t(y)) + std::size_t(x) * Surface::kBytesPerPixel;
}

// The channel a of coverage blends over what is there, as every surface blends.
constexpr std::uint8_t Blend(unsigned color, unsigned under, unsigned a)
{
    // Adding 127 before dividing rounds to the nearest value. Colour 200 over 100 at coverage 128
    // gives (25600 + 12700 + 127) / 255 = 150. Coverage 0 returns under and 255 returns color
    // exactly.
    return std::uint8_t((color * a + under * (255 - a) + 127) / 255);
}

// The part of an image placed with its top-left at (x, y) that lies inside bounds.
Box ImageArea(const GlyphImage& image, std::int64_t x, std::int64_t y, const Box& bounds)
{
    if (image.width <= 0 || image.height <= 0)
        return Box{0, 0, 0, 0};
    return Intersect(bounds, Box{x, y, x + image.width, y + image.height});
}

// Points at the coverage of the first visible pixel in target row py. Coverage is one byte a pixel
// with no padding between rows; an image placed at x = -3 and clipped at 0 starts in its column 3.
const std::uint8_t* CoverageAt(const GlyphImage& image, std::int64_t x, std::int64_t y,
                               const Box& area, std::int64_t py)
{
    return image.coverage.data() + std::size_t(py - y) * std::size_t(image.width) +
           std::size_t(area.left - x);
}

// Paints color through the coverage of image placed with its top-left at (x, y), inside
// bounds only. Full coverage writes the exact colour; partial coverage blends over what is
// there.
void PaintCoverage(Surface& target, const GlyphImage& image, std::int64_t x, std::int64_t y,
                   const Box& bounds, COLORREF color)
{
    const Box area = ImageArea(image, x, y, bounds);
    if (area.Empty())
        return;
    const std::uint8_t blue = GetBValue(color);
    const std::uint8_t green = GetGValue(color);
    const std::uint8_t red = GetRValue(color);
    for (std::int64_t py = area.top; py < area.bottom; ++py) {
        const std::uint8_t* cov = CoverageAt(image, x, y, area, py);
        std::uint8_t* p = PixelAt(target, area.left, py);
        for (std::int64_t px = area.left; px < area.right;
             ++px, ++cov, p += Surface::kBytesPerPixel) {
            // Zero coverage leaves the pixel alone, and the other two cases write only the three
            // colour bytes, so the fourth byte keeps its value.
            const unsigned a = *cov;
            if (a == 0)
                continue;
            if (a == 255) {
                p[0] = blue;
                p[1] = green;
                p[2] = red;
                continue;
            }
            p[0] = Blend(blue, p[0], a);
            p[1] = Blend(green, p[1], a);
            p[2] = Blend(red, p[2], a);
        }
    }
}

// The same on palette indexes: a covered pixel takes the index of the colour, a partly
// covered one the index of the colour blended over the one drawn there before.
void PaintCoverage(IndexedSurface& target, const GlyphImage& image, std::int64_t x,
                   std::int64_t y, const Box& bounds, COLORREF color)
{
    const Box area = ImageArea(image, x, y, bounds);
    if (area.Empty())
        return;
    bool matched = false;
    // The text colour is looked up once for the whole image. When it is matched, fully covered
    // pixels reuse the index through PutMatched; otherwise the colour itself goes to Put.
    const std::uint8_t index = target.IndexOf(color, matched);
    for (std::int64_t py = area.top; py < area.bottom; ++py) {
        const std::uint8_t* cov = CoverageAt(image, x, y, area, py);
        std::uint8_t* p = target.Row(std::int32_t(py)) + area.left;
        for (std::int64_t px = area.left; px < area.right; ++px, ++cov, ++p) {
            const unsigned a = *cov;
            if (a == 0)
                continue;
            if (a == 255) {
                if (matched)
                    target.PutMatched(p, index);
                else
                    target.Put(p, color);
                continue;
            }
            // A blended colour depends on the pixel beneath, so it has no shared index and goes
            // through Put each time.
            const COLORREF under = target.ColorAt(p);
            target.Put(p, RGB(Blend(GetRValue(color), GetRValue(under), a),
                              Blend(GetGValue(color), GetGValue(under), a),
                              Blend(GetBValue(color), GetBValue(under), a)));
        }
    }
}

// Paints on whichever of the two targets the context has.
void PaintOn(Surface* surface, IndexedSurface* indexed, const GlyphImage& image, std::int64_t x,
             std::int64_t y, const Box& bounds, COLORREF color)
{
    // Just one of the two pointers is set, as each constructor fills in only its own.
    if (indexed)
        PaintCoverage(*indexed, image, x, y, bounds, color);
    else
        PaintCoverage(*surface, image, x, y, bounds, color);
}

// The area must be clipped and not empty, because a negative width would turn into a huge unsigned
// one.
void FillIndexes(IndexedSurface& target, const Box& area, COLORREF color)
{
    bool matched = false;
    const std::uint8_t index = target.IndexOf(color, matched);
    const std::size_t width = std::size_t(area.right - area.left);
    for (std::int64_t y = area.top; y < area.bottom; ++y) {
        std::uint8_t* row = target.Row(std::int32_t(y)) + area.left;
        // The memset bypasses PutMatched, so it is used only while the target counts no unmatched
        // pixels. Testing on each row lets the remaining rows take this path if the count reaches
        // zero midway.
        if (matched && target.UnmatchedCount() == 0) {
            std::memset(row, index, width);
            continue;
        }
        for (std::size_t x = 0; x < width; ++x) {
            if (matched)
                target.PutMatched(row + x, index);
            else
                target.Put(row + x, color);
        }
    }
}

} // namespace

// The context keeps a pointer and does not own the target, which must outlive it.
DeviceContext::DeviceContext(Surface& target) : m_target(&target)
{
}

DeviceContext::DeviceContext(IndexedSurface& target) : m_indexed(&target)
{
}

RECT DeviceContext::TargetBounds() const
{
    return m_indexed ? m_indexed->Bounds() : m_target->Bounds();
}

void DeviceContext::SelectClipRect(const RECT* rect)
{
    // A rectangle wholly outside the target leaves an empty clip in force, so nothing is drawn;
    // only null brings back the full target.
    m_hasClip = rect != nullptr;
    if (rect)
        m_clip = ToRect(Intersect(ToBox(*rect), ToBox(TargetBounds())));
}

RECT DeviceContext::ClipRect() const
{
    return m_hasClip ? m_clip : TargetBounds();
}

void DeviceContext::FillSolidRect(const RECT& rect, COLORREF color)
{
    const Box area = Intersect(ToBox(rect), ToBox(ClipRect()));
    if (area.Empty())
        return;
    if (m_indexed) {
        FillIndexes(*m_indexed, area, color);
        return;
    }
    // Pixels lie in memory as blue, green, red and a fourth byte, which a fill sets to 0.
    const std::uint8_t pixel[Surface::kBytesPerPixel] = {GetBValue(color), GetGValue(color),
                                                         GetRValue(color), 0};
    // One row is filled pixel by pixel; the others are copies of it, which the C
    // library moves in wide blocks (a sheet fill is several megabytes).
    const std::size_t rowBytes = std::size_t(area.right - area.left) * Surface::kBytesPerPixel;
    std::uint8_t* first = PixelAt(*m_target, area.left, area.top);
    for (std::size_t i = 0; i < rowBytes; i += Surface::kBytesPerPixel)
        std::memcpy(first + i, pixel, sizeof(pixel));
    for (std::int64_t y = area.top + 1; y < area.bottom; ++y)
        std::memcpy(PixelAt(*m_target, area.left, y), first, rowBytes);
}

COLORREF DeviceContext::SetBkColor(COLORREF color)
{
    return std::exchange(m_bkColor, color);
}

BkMode DeviceContext::SetBkMode(BkMode mode)
{
    return std::exchange(m_bkMode, mode);
}

COLORREF DeviceContext::SetTextColor(COLORREF color)
{
    return std::exchange(m_textColor, color);
}

// The pointer is used by later text calls, so the font must live for as long as it is selected.
// Selecting null is allowed and makes those calls do nothing or return false.
Font* DeviceContext::SelectFont(Font* font)
{
    return std::exchange(m_font, font);
}

const Pen* DeviceContext::SelectPen(const Pen* pen)
{
    return std::exchange(m_pen, pen);
}

bool DeviceContext::GetTextMetrics(TEXTMETRIC& metrics) const
{
    if (!m_font)
        return false;
    metrics = m_font->Metrics();
    return true;
}

bool DeviceContext::GetCharWidth(std::uint8_t first, std::uint8_t last,
                                 std::int32_t* widths) const
{
    if (!m_font || !widths || last < first)
        return false;
    const auto& advances = m_font->AdvanceWidths();
    // Both ends are included, so widths needs room for last - first + 1 values: codes 65 to 67
    // write three.
    std::copy(advances.begin() + first, advances.begin() + last + 1, widths);
    return true;
}

void DeviceContext::DrawChar(std::int32_t x, std::int32_t y, const RECT& clip,
                             std::uint8_t code)
{
    if (!m_font)
        return;
    const Box bounds = Intersect(ToBox(clip), ToBox(ClipRect()));
    if (bounds.Empty())
        return;
    if (m_bkMode == BkMode::Opaque) {
        const std::int64_t advance = m_font->AdvanceWidths()[code];
        // The cell is filled before the glyph is painted, or it would cover it. The glyph itself
        // is limited by bounds and not by the cell, so strokes that reach past the advance width
        // still show.
        const Box cell =
            Intersect(bounds, Box{x, y, x + advance, std::int64_t(y) + m_font->Metrics().tmHeight});
        if (!cell.Empty())
            FillSolidRect(ToRect(cell), m_bkColor);
    }
    const GlyphImage& image = m_font->Glyph(code);
    // The image's left and top are offsets from the cell's corner, added in 64 bits so that a
    // corner near the end of the range does not wrap.
    PaintOn(m_target, m_indexed, image, std::int64_t(x) + image.left,
            std::int64_t(y) + image.top, bounds, m_textColor);
}

// Leaves the background alone whatever the background mode is. The pen's width selects the outline
// image, and its colour is used in place of the text colour.
void DeviceContext::StrokeCharOutline(std::int32_t x, std::int32_t y, std::uint8_t code)
{
    if (!m_font || !m_pen)
        return;
    const GlyphImage& image = m_font->Outline(code, m_pen->width);
    PaintOn(m_target, m_indexed, image, std::int64_t(x) + image.left,
            std::int64_t(y) + image.top, ToBox(ClipRect()), m_pen->color);
}

void DeviceContext::BitBlt(std::int32_t x, std::int32_t y, std::int32_t width,
                           std::int32_t height, const Surface& src, std::int32_t srcX,
                           std::int32_t srcY)
{
    // m_target is null for a context on an IndexedSurface.
    if (width <= 0 || height <= 0 || !m_target)
        return;
    // The destination area, limited by the clip and by where the source has pixels.
    const std::int64_t dx = std::int64_t(x) - srcX;
    const std::int64_t dy = std::int64_t(y) - srcY;
    Box area = Intersect(Box{x, y, std::int64_t(x) + width, std::int64_t(y) + height},
                         ToBox(ClipRect()));
    // Source pixel (sx, sy) lands at (sx + dx, sy + dy), so this box is the whole source in target
    // coordinates. With x = 10 and srcX = -5, dx is 15, and the first five columns asked for are
    // left untouched.
    area = Intersect(area, Box{dx, dy, dx + src.Width(), dy + src.Height()});
    if (area.Empty())
        return;
    const std::size_t bytes = std::size_t(area.right - area.left) * Surface::kBytesPerPixel;
    const auto copyRow = [&](std::int64_t row) {
        const std::uint8_t* from = src.Row(std::int32_t(row - dy)) +
                                   std::size_t(area.left - dx) * Surface::kBytesPerPixel;
        // memmove: source and target may be the same surface.
        std::memmove(PixelAt(*m_target, area.left, row), from, bytes);
    };
    // On one surface, copy rows in the order that reads each before it is overwritten.
    if (&src == m_target && dy > 0) {
        // Moving down by 2, target row 5 reads source row 3, so row 3 may be overwritten only
        // after row 5 is done; hence bottom to top.
        for (std::int64_t row = area.bottom - 1; row >= area.top; --row)
            copyRow(row);
    } else {
        // Moving up needs the opposite order. With dy = 0 each row is copied onto itself, perhaps
        // shifted sideways, and memmove handles that overlap.
        for (std::int64_t row = area.top; row < area.bottom; ++row)
            copyRow(row);
    }
}

} // namespace gdi
