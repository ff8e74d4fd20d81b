#include "sheet/GlyphRenderer.h"

#include "gdi/DeviceContext.h"
#include "gdi/Font.h"
#include "gdi/Pen.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/KeptFont.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <span>

namespace {

// The characters one call draws.
std::span<const std::uint8_t> CharactersToDraw(const FontSheetSettings& s, RenderMode mode)
{
    if (mode == RenderMode::Preview)
        return {reinterpret_cast<const std::uint8_t*>(s.m_strPreviewText.data()),
                s.m_strPreviewText.size()};
    return SheetCharacters(s);
}

// Positions and sizes come from unchecked members (a cell width of 2^31 - 1 is a valid
// setting), so the layout runs in 64 bits and a character is only handed to the device
// context when its ink can reach the rectangle. Ink never reaches further from its
// drawing position than the margin: twice the font's height and widest advance, plus
// the pen, and a little slack.
constexpr std::int64_t kInkSlack = 16;
// A pen wider than this reaches no further: no outline of that width is ever drawn.
constexpr std::int64_t kMaxPenReach = std::int64_t(1) << 20;

class InkWindow {
public:
    InkWindow(const gdi::RECT& rect, std::int64_t margin)
        : m_left(std::int64_t(rect.left) - margin), m_top(std::int64_t(rect.top) - margin),
          m_right(std::int64_t(rect.right) + margin), m_bottom(std::int64_t(rect.bottom) + margin)
    {
    }

    // True when a character drawn at (x, y) may show; then x and y also fit 32 bits.
    bool MayShow(std::int64_t x, std::int64_t y) const
    {
        return x >= m_left && x < m_right && y >= m_top && y < m_bottom && Fits(x) && Fits(y);
    }

private:
    static bool Fits(std::int64_t v)
    {
        return v >= std::numeric_limits<std::int32_t>::min() &&
               v <= std::numeric_limits<std::int32_t>::max();
    }


    std::int64_t m_left, m_top, m_right, m_bottom;
};

[[maybe_unused]] bool ValidIndex(std::int32_t index)
{
    return index >= 0 && index < kPaletteEntries;
}

// Where the preview text starts. One row is centred in the rectangle: the centring counts
// every character at the cell width W and one font height H (not the shadow). Division in
// C++ truncates toward zero, as the centring wants; the results are coordinates of the
// context, not offsets from the rectangle's corner, and later rows start at x = 0.
// A text of several rows is centred only as far as its rows stay in sight: its first row
// starts no further left than the rows below it, and rows that would run out of the bottom
// of the rectangle start at its top instead.
void PlacePreview(const gdi::RECT& rect, std::int64_t count, std::int64_t charWidth,
                  std::int64_t rowStep, std::int64_t fontHeight, std::int64_t& x, std::int64_t& y)
{
    const std::int64_t width = std::int64_t(rect.right) - rect.left;
    const std::int64_t height = std::int64_t(rect.bottom) - rect.top;
    x = (width - count * charWidth) / 2;
    y = (height - fontHeight) / 2;
    const std::int64_t rows = (count + kCellsPerRow - 1) / kCellsPerRow;
    if (rows <= 1)
        return;
    x = std::max<std::int64_t>(x, 0);
    if (y + (rows - 1) * rowStep + fontHeight > height)
        y = 0;
}

} // namespace

std::span<const std::uint8_t> SheetCharacters(const FontSheetSettings& settings)
{
    // Sheet formats other than the three known ones draw nothing: there is no character
    // set to take them from.
    switch (settings.m_nFormat) {
    case kFormat128: return {settings.m_charTable.data(), 128};
    case kFormat256: return {settings.m_charTable.data(), 256};
    case kFormatDigits: return {settings.m_digitTable.data(), 10};
    default: return {};
    }
}

void RenderGlyphs(gdi::DeviceContext& dc, FontSheetSettings& settings, const gdi::RECT& rect,
                  RenderMode mode, KeptFont* kept)
{
    assert(ValidIndex(settings.m_nBackIndex) && ValidIndex(settings.m_nForeIndex) &&
           ValidIndex(settings.m_nOutlineIndex) && ValidIndex(settings.m_nShadowIndex));
    const gdi::COLORREF back = settings.PaletteColor(settings.m_nBackIndex);
    const gdi::COLORREF fore = settings.PaletteColor(settings.m_nForeIndex);
    const gdi::COLORREF outline = settings.PaletteColor(settings.m_nOutlineIndex);
    const gdi::COLORREF shadow = settings.PaletteColor(settings.m_nShadowIndex);

    dc.SelectClipRect(&rect);
    dc.FillSolidRect(rect, back);
    dc.SetBkColor(back);
    dc.SetBkMode(gdi::BkMode::Transparent);
    dc.SetTextColor(fore);

    if (!settings.m_pLogFont) {
        dc.SelectClipRect(nullptr);
        return;
    }

    std::unique_ptr<gdi::Font> own;
    gdi::Font* font = nullptr;
    if (kept) {
        font = &kept->For(*settings.m_pLogFont, settings.m_nOutlineSize);
    } else {
        own = gdi::Font::Create(*settings.m_pLogFont);
        font = own.get();
    }
    gdi::Font* previousFont = dc.SelectFont(font);

    gdi::TEXTMETRIC metrics;
    dc.GetTextMetrics(metrics);
    std::int32_t widths[256] = {};
    dc.GetCharWidth(0, 255, widths);
    // The font's height, the width each character is centred in, the shadow's offset, and
    // what the shadow adds to each cell (the offset while the shadow is on, else 0).
    const std::int64_t fontHeight = metrics.tmHeight;
    const std::int64_t charWidth = settings.m_nCharWidth;
    const std::int64_t shadowOffset = settings.m_nShadowSize;
    const std::int64_t cellExtra = settings.ShadowExtra();

    const std::span<const std::uint8_t> chars = CharactersToDraw(settings, mode);

    std::int64_t x = 0;
    std::int64_t y = 0;
    if (mode == RenderMode::Preview)
        PlacePreview(rect, std::int64_t(chars.size()), charWidth, fontHeight + cellExtra, fontHeight,
                     x, y);

    settings.m_nCharHeight = metrics.tmHeight;

    const gdi::Pen pen{settings.m_nOutlineSize, outline};
    const std::int64_t penReach = settings.m_bUseOutline
        ? std::min<std::int64_t>(std::max<std::int32_t>(settings.m_nOutlineSize, 1), kMaxPenReach)
        : 0;
    const InkWindow window(
        rect, 2 * (fontHeight + std::int64_t(metrics.tmMaxCharWidth)) + penReach + kInkSlack);

    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i > 0 && i % kCellsPerRow == 0) {
            x = 0;
            y += fontHeight + cellExtra;
        }
        const std::uint8_t c = chars[i];
        const std::int64_t dx = (charWidth - widths[c]) / 2;

        if (settings.m_bUseShadow && window.MayShow(x + dx + shadowOffset, y + shadowOffset)) {
            dc.SetTextColor(shadow);
            dc.DrawChar(std::int32_t(x + dx + shadowOffset), std::int32_t(y + shadowOffset), rect,
                        c);
        }
        if (window.MayShow(x + dx, y)) {
            dc.SetTextColor(fore);
            dc.DrawChar(std::int32_t(x + dx), std::int32_t(y), rect, c);
            if (settings.m_bUseOutline) {
                dc.SetBkMode(gdi::BkMode::Transparent);
                const gdi::Pen* previousPen = dc.SelectPen(&pen);
                dc.StrokeCharOutline(std::int32_t(x + dx), std::int32_t(y), c);
                dc.SelectPen(previousPen);
            }
        }
        // A sheet draws each code once: a font of the call's own lets go of its images as
        // soon as they are drawn, so that a large font holds one glyph's at a time.
        if (own && mode == RenderMode::Sheet)
            own->Forget(c);
        x += charWidth + cellExtra;
    }

    dc.SelectFont(previousFont);
    dc.SelectClipRect(nullptr);
}
