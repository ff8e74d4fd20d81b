#include "sheet/ClippedCharacters.h"

#include "gdi/Font.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/GlyphRenderer.h"

#include <algorithm>
#include <memory>

namespace {

// A box of pixels in 64 bits: ink offsets plus unchecked settings must not wrap.
struct Box {
    std::int64_t left, top, right, bottom;
};

// Adds ink (relative to its drawing position) drawn at (x, y) to box; any tells whether
// box holds ink yet.
void AddInk(Box& box, bool& any, const gdi::RECT& ink, std::int64_t x, std::int64_t y)
{
    if (ink.IsEmpty())
        return;
    const Box placed{x + ink.left, y + ink.top, x + ink.right, y + ink.bottom};
    if (!any) {
        box = placed;
        any = true;
        return;
    }
    box.left = std::min(box.left, placed.left);
    box.top = std::min(box.top, placed.top);
    box.right = std::max(box.right, placed.right);
    box.bottom = std::max(box.bottom, placed.bottom);
}

} // namespace

std::vector<ClippedCharacter> FindClippedCharacters(const FontSheetSettings& settings)
{
    std::vector<ClippedCharacter> clipped;
    if (!settings.m_pLogFont)
        return clipped;
    const std::unique_ptr<gdi::Font> font = gdi::Font::Create(*settings.m_pLogFont);
    const auto& widths = font->AdvanceWidths();

    // Every cell is the same size and every character is placed in it the same way, so
    // the ink is measured from the cell's top-left corner, as RenderGlyphs places it:
    // centred in the character width, the shadow below and right of it, the outline over
    // the character.
    const std::int64_t charWidth = settings.m_nCharWidth;
    const std::int64_t cellWidth = charWidth + settings.ShadowExtra();
    const std::int64_t cellHeight = std::int64_t(font->Metrics().tmHeight) + settings.ShadowExtra();
    const std::int64_t shadowOffset = settings.m_nShadowSize;

    std::int32_t cell = 0;
    for (const std::uint8_t code : SheetCharacters(settings)) {
        const std::int64_t dx = (charWidth - widths[code]) / 2;
        Box ink{};
        bool any = false;
        const gdi::RECT glyph = font->GlyphInk(code);
        AddInk(ink, any, glyph, dx, 0);
        if (settings.m_bUseShadow)
            AddInk(ink, any, glyph, dx + shadowOffset, shadowOffset);
        if (settings.m_bUseOutline)
            AddInk(ink, any, font->OutlineInk(code, settings.m_nOutlineSize), dx, 0);
        if (any) {
            ClippedCharacter c;
            c.cell = cell;
            c.code = code;
            c.left = std::max<std::int64_t>(0, -ink.left);
            c.top = std::max<std::int64_t>(0, -ink.top);
            c.right = std::max<std::int64_t>(0, ink.right - cellWidth);
            c.bottom = std::max<std::int64_t>(0, ink.bottom - cellHeight);
            if (c.left || c.top || c.right || c.bottom)
                clipped.push_back(c);
        }
        ++cell;
    }
    return clipped;
}
