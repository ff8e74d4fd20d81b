/*
 * Sizes a FreeType face, derives its text metrics in pixels, maps character codes to glyph
 * indexes, and loads hinted outlines on demand. Create fixes the order: size object, size request,
 * Measure, then MapCodes. A face has one active size at a time and may be shared, so loading a
 * glyph and reading kerning activate this object's own size first. Glyph keeps what LoadGlyph
 * returns, failures included, and AdvanceWidths goes through Glyph, so measured widths agree with
 * the outlines drawn.
 */
#include "gdi/ScaledFace.h"

#include "gdi/CodePage.h"

#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <utility>

namespace gdi {

namespace {

// The slant of a synthetic italic: tan(12 degrees) in 16.16.
constexpr FT_Fixed kObliqueShear = 0x0366A;

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
std::int32_t Round(double v)
{
    return std::int32_t(std::lround(v));
}

} // namespace

// A source counts only when its ascent and descent add up to more than 0, because Measure divides
// by that sum. FreeType marks an absent OS/2 table with version 0xFFFF.
void ScaledFace::CellUnits(FT_Face face, double& ascent, double& descent)
{
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        ascent = os2->usWinAscent;
        descent = os2->usWinDescent;
        return;
    }
    ascent = face->ascender;
    // The descender is negative below the baseline, while callers expect a positive depth: -400
    // becomes 400.
    descent = -face->descender;
    if (ascent + descent > 0)
        return;
    ascent = face->bbox.yMax;
    descent = -face->bbox.yMin;
    if (ascent + descent > 0)
        return;
    ascent = 0.8 * face->units_per_EM;
    descent = 0.2 * face->units_per_EM;
}

double ScaledFace::AverageWidthUnits(FT_Face face)
{
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->xAvgCharWidth > 0)
        return os2->xAvgCharWidth;
    // Without the table: the width of a lower-case x, or half an em.
    FT_Fixed advance = 0;
    // Glyph 0 is the missing-glyph symbol, whose width says nothing about an x. FT_LOAD_NO_SCALE
    // keeps the advance in font units.
    const FT_UInt x = FT_Get_Char_Index(face, 'x');
    if (x != 0 && FT_Get_Advance(face, x, FT_LOAD_NO_SCALE, &advance) == 0 && advance > 0)
        return double(advance);
    return face->units_per_EM / 2.0;
}

std::shared_ptr<ScaledFace> ScaledFace::Create(std::shared_ptr<FreeTypeFace> face,
                                               const ScaledFaceParams& params)
{
    if (!face || params.emHeight <= 0 || params.emWidth <= 0)
        return nullptr;
    FT_Size size = nullptr;
    if (FT_New_Size(face->Handle(), &size) != 0)
        return nullptr;
    // From here the size belongs to the object, whatever happens next.
    std::shared_ptr<ScaledFace> scaled(new ScaledFace(std::move(face), size, params));
    // With the resolutions left at 0, width and height are read as 1/64 pixel, and NOMINAL scales
    // the em square to them: 1024 gives an em of 16 pixels.
    FT_Size_RequestRec request{};
    request.type = FT_SIZE_REQUEST_TYPE_NOMINAL;
    request.width = params.emWidth;
    request.height = params.emHeight;
    // FT_New_Size does not activate the size, and FT_Request_Size changes whichever size is
    // active, so activation must come first.
    if (FT_Activate_Size(size) != 0 || FT_Request_Size(scaled->m_face->Handle(), &request) != 0)
        return nullptr;
    scaled->Measure();
    scaled->MapCodes();
    return scaled;
}

// Embedded bitmaps are refused because LoadGlyph accepts outlines only. The target flag picks
// hinting for grey or for black-and-white rendering.
ScaledFace::ScaledFace(std::shared_ptr<FreeTypeFace> face, FT_Size size,
                       const ScaledFaceParams& params)
    : m_face(std::move(face)), m_size(size), m_params(params),
      m_loadFlags(FT_LOAD_NO_BITMAP |
                  (params.antiAliased ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO))
{
}

ScaledFace::~ScaledFace()
{
    // This runs while m_face still holds the face. Destroying the face frees its sizes too, so the
    // size has to go first.
    FT_Done_Size(m_size);
}

void ScaledFace::Measure()
{
    FT_Face face = m_face->Handle();
    const double upem = face->units_per_EM;
    const double em = m_params.emHeight / 64.0;
    const double emX = m_params.emWidth / 64.0;
    // Whole pixels only, the fraction is cut: a strength of 96 counts as 1.
    const std::int32_t bold = std::int32_t(m_params.boldStrength / 64);
    double winAscent = 0;
    double winDescent = 0;
    CellUnits(face, winAscent, winDescent);

    TEXTMETRIC& tm = m_metrics;
    if (m_params.cellHeight > 0) {
        // Only the ascent is rounded; the descent takes the rest, so the sum is exact. Equal
        // halves in a cell of 15 give 8 and 7, where rounding both would give 16.
        tm.tmAscent = Round(winAscent * m_params.cellHeight / (winAscent + winDescent));
        tm.tmDescent = m_params.cellHeight - tm.tmAscent;
    } else {
        tm.tmAscent = Round(winAscent * em / upem);
        tm.tmDescent = Round(winDescent * em / upem);
    }
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - Round(em));
    const auto* hhea =
        static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (hhea) {
        // Descender is negative, so subtracting it adds the depth. With 1854, -434 and a gap of 67
        // the line is 2355 units; less a cell of 2288, that leaves 67, or 1 pixel at 16 pixels per
        // 2048 units.
        const double line = double(hhea->Ascender) - hhea->Descender + hhea->Line_Gap;
        tm.tmExternalLeading = std::max(0, Round((line - winAscent - winDescent) * em / upem));
    }
    tm.tmAveCharWidth = Round(AverageWidthUnits(face) * emX / upem);
    // LoadGlyph widens advances by the bold strength, so the maximum grows with them.
    tm.tmMaxCharWidth = Round(face->max_advance_width * emX / upem) + bold;

    // Underline: the post table gives the top of the bar; FreeType's own field (all
    // that a face without the table has) gives its centre.
    const auto* post =
        static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST));
    double underTop = 0;
    double underThick = 0;
    if (post && post->underlineThickness > 0) {
        underTop = post->underlinePosition;
        underThick = post->underlineThickness;
    } else {
        underThick = face->underline_thickness > 0 ? face->underline_thickness : upem / 14;
        // From centre to top edge: a centre at -150 with thickness 100 puts the top at -100.
        underTop = face->underline_position + underThick / 2;
    }
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    double strikeTop = 0;
    double strikeThick = 0;
    if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
        strikeTop = os2->yStrikeoutPosition;
        strikeThick = os2->yStrikeoutSize;
    } else {
        // Centred 0.3 em above the baseline and as thick as the underline: for an em of 2000 and
        // thickness 100 the top is at 650.
        strikeThick = underThick;
        strikeTop = 0.3 * upem + strikeThick / 2;
    }
    // Bars stay inside the cell: the next row of a sheet starts right below it.
    const auto place = [&](double topUnits, double thickUnits) {
        CellBar bar;
        bar.thickness = std::clamp(Round(thickUnits * em / upem), 1, std::max(1, tm.tmHeight));
        // Font units count upwards from the baseline, rows downwards from the cell top: with
        // ascent 16, a top that scales to -1 lands on row 17. The inner max calls keep the upper
        // bound from falling below the lower one, which std::clamp requires.
        bar.top = std::clamp(tm.tmAscent - Round(topUnits * em / upem), 0,
                             std::max(0, tm.tmHeight - bar.thickness));
        return bar;
    };
    m_underline = place(underTop, underThick);
    m_strikeOut = place(strikeTop, strikeThick);
}

// Resolves all 256 codes once, so that loading and kerning do not depend on the charmap the face
// has selected later.
void ScaledFace::MapCodes()
{
    FT_Face face = m_face->Handle();
    const CodePage page(m_params.charSet);
    if (page.IsSymbol()) {
        // A symbol font keeps its characters at 0xF000 + code; some map the plain code.
        if (FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) != 0)
            FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        for (int c = 0; c < 256; ++c) {
            FT_UInt index = FT_Get_Char_Index(face, page.ToUnicode(std::uint8_t(c)));
            if (index == 0)
                index = FT_Get_Char_Index(face, FT_ULong(c));
            m_glyphIndex[std::size_t(c)] = index;
        }
        return;
    }
    const bool unicode = FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0;
    for (int c = 0; c < 256; ++c) {
        const char32_t u = page.ToUnicode(std::uint8_t(c));
        // A code the page leaves empty, or a character the face lacks, shows the face's
        // missing-glyph symbol: glyph 0.
        m_glyphIndex[std::size_t(c)] =
            (u == 0xFFFF || !unicode) ? 0 : FT_Get_Char_Index(face, FT_ULong(u));
    }
}

// Works in the face's single glyph slot, so the size must be active before loading, and the
// changes to outline and advance must be done before the result is built from the slot.
std::unique_ptr<LoadedGlyph> ScaledFace::LoadGlyph(std::uint8_t code)
{
    FT_Face face = m_face->Handle();
    if (FT_Activate_Size(m_size) != 0)
        return nullptr;
    if (FT_Load_Glyph(face, m_glyphIndex[code], m_loadFlags) != 0)
        return nullptr;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return nullptr;
    if (m_params.boldStrength > 0) {
        // Thicker vertical strokes and a wider advance; the height of the glyph stays,
        // as when a glyph is overstruck one pixel to the right.
        FT_Outline_EmboldenXY(&slot->outline, m_params.boldStrength, 0);
        // Emboldening moves only the outline's points, so the advance is widened separately.
        slot->advance.x += m_params.boldStrength;
    }
    if (m_params.oblique) {
        // Moves x by about 0.2126 times y: a point 10 pixels above the baseline shifts about 2.1
        // pixels right, one on the baseline stays. The advance is unchanged.
        const FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    auto glyph = std::make_unique<LoadedGlyph>();
    glyph->outline = GlyphOutline(slot->outline);
    // Rounds 1/64 pixel to the nearest whole pixel: 607 gives 9, 608 gives 10.
    glyph->advance = std::int32_t((slot->advance.x + 32) >> 6);
    return glyph;
}

// The tried bit is separate from the pointer so that a glyph that failed to load is not tried
// again. A slot is filled once, so a returned pointer stays valid as long as this object.
const LoadedGlyph* ScaledFace::Glyph(std::uint8_t code)
{
    if (!m_glyphTried[code]) {
        m_glyphs[code] = LoadGlyph(code);
        m_glyphTried[code] = true;
    }
    return m_glyphs[code].get();
}

bool ScaledFace::HasKerning() const
{
    return FT_HAS_KERNING(m_face->Handle());
}

std::int32_t ScaledFace::Kerning(std::uint8_t left, std::uint8_t right)
{
    FT_Face face = m_face->Handle();
    // Codes without a glyph share index 0, so a pair containing one gets no kerning.
    if (!FT_HAS_KERNING(face) || m_glyphIndex[left] == 0 || m_glyphIndex[right] == 0)
        return 0;
    // Unfitted: the table's value at this size. FreeType's default mode also shrinks the
    // values of sizes below 25 pixels, which no other reader of the table does.
    FT_Vector kerning{};
    if (FT_Activate_Size(m_size) != 0 ||
        FT_Get_Kerning(face, m_glyphIndex[left], m_glyphIndex[right], FT_KERNING_UNFITTED,
                       &kerning) != 0)
        return 0;
    // Rounds to nearest with halves going up, also for negative values: -40 gives -1, -32 gives 0.
    return std::int32_t((kerning.x + 32) >> 6);
}

// The pointer survives later insertions into the map, but remembering the same key again changes
// the RECT it points to.
const RECT* ScaledFace::KnownInk(std::uint32_t key) const
{
    const auto found = m_inks.find(key);
    return found == m_inks.end() ? nullptr : &found->second;
}

// The first call loads all glyphs not yet tried. A glyph that cannot be loaded, or has a negative
// advance, counts as width 0.
const std::array<std::int32_t, 256>& ScaledFace::AdvanceWidths()
{
    if (!m_advancesMeasured) {
        for (int c = 0; c < 256; ++c) {
            const LoadedGlyph* glyph = Glyph(std::uint8_t(c));
            m_advances[std::size_t(c)] = glyph ? std::max(0, glyph->advance) : 0;
        }
        m_advancesMeasured = true;
    }
    return m_advances;
}

} // namespace gdi
