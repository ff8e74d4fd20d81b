#pragma once
// A drawing context on a Surface (32 bits a pixel) or an IndexedSurface (palette indexes
// drawn in colours): clip rectangle, solid fills, background mode and colours, a selected
// font and pen, one-character text, stroked outlines, block copies. Coordinates are pixels,
// x to the right, y downwards, origin at the surface's top left.

#include "gdi/GdiTypes.h"

#include <cstdint>

namespace gdi {

class Font;
class IndexedSurface;
class Surface;
struct Pen;

class DeviceContext {
public:
    explicit DeviceContext(Surface& target);
    explicit DeviceContext(IndexedSurface& target);

    // Limits all drawing to rect (intersected with the surface); null removes the clip.
    void SelectClipRect(const RECT* rect);
    RECT ClipRect() const;

    // Fills rect (clipped) with the colour.
    void FillSolidRect(const RECT& rect, COLORREF color);

    COLORREF SetBkColor(COLORREF color);
    BkMode SetBkMode(BkMode mode);
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    BkMode GetBkMode() const { return m_bkMode; }
    COLORREF GetTextColor() const { return m_textColor; }

    // Selects a font (not owned) and returns the one it replaces (null at first).
    Font* SelectFont(Font* font);
    Font* SelectedFont() const { return m_font; }
    // Selects a pen (not owned) and returns the one it replaces (null at first).
    const Pen* SelectPen(const Pen* pen);
    const Pen* SelectedPen() const { return m_pen; }

    // False when no font is selected.
    bool GetTextMetrics(TEXTMETRIC& metrics) const;
    // Advance widths of codes first..last into widths; false when no font is selected.
    bool GetCharWidth(std::uint8_t first, std::uint8_t last, std::int32_t* widths) const;

    // One character of the selected font in the text colour, its cell's top-left corner
    // at (x, y), nothing outside clip nor outside the clip rectangle. In opaque mode the
    // cell (advance x height) is first filled with the background colour.
    void DrawChar(std::int32_t x, std::int32_t y, const RECT& clip, std::uint8_t code);

    // The contours of one character at (x, y) stroked with the selected pen, over what is
    // there, clipped to the clip rectangle. Nothing happens without a font and a pen.
    void StrokeCharOutline(std::int32_t x, std::int32_t y, std::uint8_t code);

    // Copies a width x height block of src whose top-left is (srcX, srcY) to (x, y),
    // unchanged; parts outside either surface or the clip are skipped. A context on an
    // IndexedSurface copies nothing.
    void BitBlt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                const Surface& src, std::int32_t srcX, std::int32_t srcY);

    // Drawing is immediate; kept so that callers can say where the pixels must be complete.
    void Flush() {}

private:
    RECT TargetBounds() const;

    Surface* m_target = nullptr;
    IndexedSurface* m_indexed = nullptr;
    bool m_hasClip = false;
    RECT m_clip{};
    COLORREF m_bkColor = RGB(255, 255, 255);
    BkMode m_bkMode = BkMode::Opaque;
    COLORREF m_textColor = 0;
    Font* m_font = nullptr;
    const Pen* m_pen = nullptr;
};

} // namespace gdi
