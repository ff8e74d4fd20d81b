#pragma once
// A face at one size and rendering setup: its text metrics, the glyph of each of the
// 256 character codes in the font's code page, the advance widths as drawn, and the
// placement of underline and strike-out. Shared by every font with the same setup, so
// that making another such font measures nothing again. The hinted outlines are kept
// here, so that each glyph is loaded and hinted once however often it is measured,
// filled and stroked; glyph images are not kept here.

#include "gdi/FreeTypeFace.h"
#include "gdi/GdiTypes.h"
#include "gdi/GlyphOutline.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace gdi {

struct ScaledFaceParams {
    FT_F26Dot6 emHeight = 0;   // em size in 1/64 pixel, vertically
    FT_F26Dot6 emWidth = 0;    // and horizontally (differs when the font is narrowed)
    std::int32_t cellHeight = 0;  // > 0: ascent + descent must come out exactly so
    bool antiAliased = false;
    FT_Pos boldStrength = 0;   // synthetic emboldening in 1/64 pixel; 0 = none
    bool oblique = false;      // synthetic slant
    std::uint8_t charSet = ANSI_CHARSET;

    auto Tie() const
    {
        return std::tie(emHeight, emWidth, cellHeight, antiAliased, boldStrength, oblique,
                        charSet);
    }
    friend bool operator<(const ScaledFaceParams& a, const ScaledFaceParams& b)
    {
        return a.Tie() < b.Tie();
    }
};

// A glyph as loaded: hinted for the rendering mode, emboldened and slanted as set up,
// in the frame of FreeType's glyph slot (origin on the baseline, y upwards, 1/64 pixel).
struct LoadedGlyph {
    GlyphOutline outline;
    std::int32_t advance = 0;  // whole pixels
};

// Rows of a horizontal bar (underline, strike-out) from the top of the cell.
struct CellBar {
    std::int32_t top = 0;
    std::int32_t thickness = 0;
};

class ScaledFace {
public:
    // Null when FreeType cannot make a size object for the face.
    static std::shared_ptr<ScaledFace> Create(std::shared_ptr<FreeTypeFace> face,
                                              const ScaledFaceParams& params);

    ~ScaledFace();
    ScaledFace(const ScaledFace&) = delete;
    ScaledFace& operator=(const ScaledFace&) = delete;

    const ScaledFaceParams& Params() const { return m_params; }
    const FreeTypeFace& Face() const { return *m_face; }
    // Metrics as the face gives them; the font fills in what its description adds.
    const TEXTMETRIC& Metrics() const { return m_metrics; }
    const CellBar& Underline() const { return m_underline; }
    const CellBar& StrikeOut() const { return m_strikeOut; }
    FT_UInt GlyphIndex(std::uint8_t code) const { return m_glyphIndex[code]; }
    // Whether the face has a kerning table (FreeType reads the 'kern' table).
    bool HasKerning() const;
    // The kerning table's value for the pair, scaled to this size and rounded to whole
    // pixels; 0 without a table or a pair.
    std::int32_t Kerning(std::uint8_t left, std::uint8_t right);
    // Whole pixels, the advances of the loaded glyphs; measured on first use.
    const std::array<std::int32_t, 256>& AdvanceWidths();

    // The glyph of a code, loaded on first use and kept for the face's lifetime. Null
    // when the glyph cannot be loaded as an outline.
    const LoadedGlyph* Glyph(std::uint8_t code);

    // The ink of images rendered from this face, by a key of the caller's making, so
    // that where a glyph inks is known without rendering it again.
    void RememberInk(std::uint32_t key, const RECT& ink) { m_inks[key] = ink; }
    // Null when nothing was remembered for the key.
    const RECT* KnownInk(std::uint32_t key) const;

    // The cell of a face in font units above and below the baseline: the Windows
    // ascent and descent of its OS/2 table, else the horizontal header, else its box.
    static void CellUnits(FT_Face face, double& ascent, double& descent);
    // The average character width in font units: OS/2, else a lower-case x, else em / 2.
    static double AverageWidthUnits(FT_Face face);

private:
    ScaledFace(std::shared_ptr<FreeTypeFace> face, FT_Size size, const ScaledFaceParams& params);
    void Measure();
    void MapCodes();
    std::unique_ptr<LoadedGlyph> LoadGlyph(std::uint8_t code);

    std::shared_ptr<FreeTypeFace> m_face;
    FT_Size m_size;
    ScaledFaceParams m_params;
    FT_Int32 m_loadFlags;
    TEXTMETRIC m_metrics;
    CellBar m_underline;
    CellBar m_strikeOut;
    std::array<FT_UInt, 256> m_glyphIndex{};
    std::array<std::int32_t, 256> m_advances{};
    bool m_advancesMeasured = false;
    std::array<std::unique_ptr<LoadedGlyph>, 256> m_glyphs;
    std::bitset<256> m_glyphTried;
    std::unordered_map<std::uint32_t, RECT> m_inks;
};

} // namespace gdi
