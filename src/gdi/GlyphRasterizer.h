#pragma once
// Turns the glyphs of a scaled face into coverage images placed in the character cell:
// the filled glyph, or its contours stroked with a pen centred on them. Underline and
// strike-out become part of the image as bars across the glyph's advance.

#include "gdi/Font.h"
#include "gdi/FreeTypeStroker.h"
#include "gdi/ScaledFace.h"

#include <cstdint>

namespace gdi {

struct GlyphDecorations {
    bool underline = false;
    bool strikeOut = false;
};

// An empty image when the glyph cannot be loaded (or has no outline, like a space).
GlyphImage RenderGlyph(const FreeTypeLibrary& library, ScaledFace& face, std::uint8_t code,
                       GlyphDecorations decorations);

// penWidth is clamped to 1 at least; the ring is rendered as the face renders glyphs
// (monochrome or anti-aliased).
GlyphImage RenderStrokedGlyph(const FreeTypeLibrary& library, FreeTypeStroker& stroker,
                              ScaledFace& face, std::uint8_t code, std::int32_t penWidth,
                              GlyphDecorations decorations);

} // namespace gdi
