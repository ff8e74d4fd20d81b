#pragma once
// A font made from a full font description: resolved through fontconfig, rasterised by
// FreeType. Opening files and matching faces is cached behind this class, so making a
// Font for one paint is cheap; glyphs it has rendered are kept for its own lifetime only.

#include "gdi/GdiTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gdi {

// A rendered glyph or stroked outline: coverage 0-255 per pixel (monochrome glyphs hold
// only 0 and 255), placed relative to the top-left corner of the character cell.
struct GlyphImage {
    std::int32_t left = 0;   // x of the first column, relative to the cell's left edge
    std::int32_t top = 0;    // y of the first row, relative to the cell's top edge
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> coverage;  // width * height bytes, top row first
    // The pixels with coverage above 0, relative to the cell's top-left corner like left
    // and top; empty when the image inks nothing.
    RECT ink;
};

class FontImpl;

// The largest em size, in pixels, a font is drawn at. A description that asks for more
// (a file may ask for anything) is drawn at this size and says so (Font::ScaledDown).
constexpr std::int32_t kMaxFontPixels = 2048;

// The widest pen a glyph is stroked with; wider pens stroke as this one.
constexpr std::int32_t kMaxPenWidth = 256;

class Font {
public:
    // Never null: a face that does not exist is substituted, a file that cannot be
    // opened falls back to the default face.
    static std::unique_ptr<Font> Create(const LOGFONT& description);
    // A font from a given face of a file instead of the face fontconfig finds; the
    // default face when the file cannot be opened as a scalable font. For tools and tests.
    static std::unique_ptr<Font> CreateFromFile(const LOGFONT& description,
                                                const std::string& path, long index = 0);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const LOGFONT& Description() const;
    // Family name and file of the face actually used (empty when no face could be opened,
    // and the font measures but draws nothing).
    const std::string& FamilyName() const;
    const std::string& FilePath() const;
    const TEXTMETRIC& Metrics() const;
    // Advance widths of the character codes 0-255, whole pixels.
    const std::array<std::int32_t, 256>& AdvanceWidths() const;
    bool AntiAliased() const;
    // True when the description asks for a size beyond kMaxFontPixels, so that the font
    // draws smaller than asked.
    bool ScaledDown() const;
    // The em size the font is drawn at, in pixels: -height for a negative height, the em
    // that gives the asked cell for a positive one, a default size for 0.
    double EmPixels() const;

    // Whether the face has a glyph of its own for a character code: false for a code the
    // code page maps to nothing and for a character the face lacks, which both draw the
    // face's missing-glyph symbol.
    bool HasGlyph(std::uint8_t code) const;
    // The kerning table's amount for a pair of character codes in whole pixels; 0 when the
    // face has no table, or nothing for the pair.
    std::int32_t Kerning(std::uint8_t left, std::uint8_t right) const;
    bool HasKerning() const;

    // The glyph of a character code of the font's character set (underline and
    // strike-out included when the description asks for them).
    const GlyphImage& Glyph(std::uint8_t code);
    // The glyph's contours stroked with a pen of the given width, centred on them
    // (widths below 1 stroke as 1, beyond kMaxPenWidth as kMaxPenWidth).
    const GlyphImage& Outline(std::uint8_t code, std::int32_t penWidth);

    // Lets go of the images of a code (its glyph and its outlines of every pen width), for
    // a caller that draws each code once; asking again renders them again.
    void Forget(std::uint8_t code);

    // The ink of Glyph(code) and of Outline(code, penWidth). What any font of the same
    // face, size and setup has rendered is remembered, so asking after drawing renders
    // nothing again.
    RECT GlyphInk(std::uint8_t code);
    RECT OutlineInk(std::uint8_t code, std::int32_t penWidth);

private:
    explicit Font(std::unique_ptr<FontImpl> impl);
    std::unique_ptr<FontImpl> m_impl;
};

// The font-description height of a size in points: -round(points * 96 / 72).
std::int32_t PointsToHeight(std::int32_t points);

} // namespace gdi
