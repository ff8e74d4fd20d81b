/*
 * Turns a font description into glyph images, metrics and ink rectangles. Create and
 * CreateFromFile get a face from the FaceCache, Build derives the pixel sizes, synthetic bold and
 * slant from it and fetches the matching ScaledFace, and only then is the result wrapped in a
 * Font. Images are rendered when first asked for and belong to the one Font, while their ink
 * rectangles are also left with the ScaledFace, where other fonts of the same setup find them.
 * When no face can be opened the scaled face stays null, and the drawing and measuring methods
 * answer with empty images, zeros or empty rectangles.
 */
#include "gdi/Font.h"

#include "gdi/FaceCache.h"
#include "gdi/GlyphRasterizer.h"

#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace gdi {

namespace {

constexpr double kMaxEmPixels = kMaxFontPixels;
// A height of 0 asks for the default size, 12 points.
constexpr double kDefaultEmPixels = 16;
// Emboldening strength: a twenty-fourth of the em, at least one pixel.
constexpr double kBoldPerEm = 1.0 / 24;
// Text-metric pitch bits: set for a variable-pitch font; scalable; an sfnt font.
constexpr std::uint8_t kVariablePitchBit = 0x01;
constexpr std::uint8_t kVectorBit = 0x02;
constexpr std::uint8_t kTrueTypeBit = 0x04;

bool IsAntiAliasedQuality(std::uint8_t quality)
{
    return quality == ANTIALIASED_QUALITY || quality == CLEARTYPE_QUALITY ||
           quality == CLEARTYPE_NATURAL_QUALITY;
}

// Follows the same limits as FontMatcher::Match, so Build decides about emboldening with the
// weight the face was searched by: 0 or less means FW_NORMAL, and 1200 becomes 1000.
std::int32_t RequestedWeight(const LOGFONT& lf)
{
    return lf.lfWeight <= 0 ? FW_NORMAL : std::min<std::int32_t>(lf.lfWeight, 1000);
}

// What a face is, read from the face itself.
FontMatch MatchOfFace(const FreeTypeFace& face)
{
    FontMatch match;
    FT_Face f = face.Handle();
    match.file = face.Path();
    match.index = face.Index();
    match.family = f->family_name ? f->family_name : "";
    // The table belongs to the face and must not be freed. FreeType gives null for a font without
    // one, or marks it with version 0xFFFF; the style flag then tells only bold from normal.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWeightClass > 0)
        match.weight = os2->usWeightClass;
    else
        match.weight = (f->style_flags & FT_STYLE_FLAG_BOLD) ? FW_BOLD : FW_NORMAL;
    match.italic = (f->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    return match;
}

// The key of an image's ink in the scaled face: the code, the pen width (0 for the
// filled glyph, at most kMaxPenWidth) and the decorations.
std::uint32_t InkKey(std::uint8_t code, std::int32_t penWidth, GlyphDecorations decorations)
{
    // The code takes bits 0 to 7, the pen width bits 8 to 16 and the decorations bits 17 and 18; a
    // pen of 256 needs all nine of its bits. Code 65, underlined, with pen 3 gives 65 + 768 +
    // 131072 = 131905. The decorations must be in the key because Build does not put them into the
    // ScaledFaceParams, so a plain and an underlined font can share one ScaledFace.
    static_assert(kMaxPenWidth < (1 << 9));
    return std::uint32_t(code) | (std::uint32_t(penWidth) << 8) |
           (decorations.underline ? 1u << 17 : 0u) | (decorations.strikeOut ? 1u << 18 : 0u);
}

} // namespace

// The state behind a Font. Build fills it once; afterwards only the image stores change, and they
// change without a lock.
class FontImpl {
public:
    LOGFONT description;
    std::string family;
    TEXTMETRIC metrics;
    std::array<std::int32_t, 256> advances{};
    bool antiAliased = false;
    bool scaledDown = false;
    double emPixels = 0;
    GlyphDecorations decorations;
    std::shared_ptr<ScaledFace> scaled;  // null when no face at all could be opened

    // Glyphs are rendered on first use and kept for the font's lifetime: the renderer
    // draws each one twice (shadow and character).
    std::vector<GlyphImage> glyphs;
    // Kept apart from the images, since a rendered blank such as a space looks just like an image
    // not yet made.
    std::bitset<256> rendered;
    // Keyed by pen width times 256 plus the code. Adding entries does not move the others, so
    // references handed out by Outline outlive later insertions.
    std::unordered_map<std::uint32_t, GlyphImage> outlines;
    GlyphImage empty;

    void Build(const LOGFONT& lf, const FontMatch& match, std::shared_ptr<FreeTypeFace> face);
};

void FontImpl::Build(const LOGFONT& lf, const FontMatch& match,
                     std::shared_ptr<FreeTypeFace> face)
{
    description = lf;
    antiAliased = IsAntiAliasedQuality(lf.lfQuality);
    decorations.underline = lf.lfUnderline != 0;
    decorations.strikeOut = lf.lfStrikeOut != 0;

    const std::int32_t weight = RequestedWeight(lf);
    double em = kDefaultEmPixels;
    std::int32_t cellHeight = 0;
    // A negative height is the em itself: -20 gives 20 pixels. It is converted to double before
    // the sign is turned, as negating the lowest integer would overflow.
    if (lf.lfHeight < 0) {
        em = std::min(-double(lf.lfHeight), kMaxEmPixels);
        scaledDown = -double(lf.lfHeight) > kMaxEmPixels;
    }

    if (face) {
        FT_Face f = face->Handle();
        const double upem = f->units_per_EM;
        double ascentUnits = 0;
        double descentUnits = 0;
        ScaledFace::CellUnits(f, ascentUnits, descentUnits);
        if (lf.lfHeight > 0) {
            // The height is the cell: ascent + descent.
            cellHeight = std::int32_t(std::min(double(lf.lfHeight), kMaxEmPixels));
            // With 1000 units per em and a cell of 1250 units, a height of 20 gives an em of 16.
            // The em can pass the limit even when the cell does not, so both are checked for
            // scaledDown.
            const double wanted = cellHeight * upem / (ascentUnits + descentUnits);
            em = std::min(wanted, kMaxEmPixels);
            scaledDown = scaledDown || double(lf.lfHeight) > kMaxEmPixels || wanted > kMaxEmPixels;
        }
        double emX = em;
        if (lf.lfWidth != 0) {
            // The width is the average character width the glyphs are scaled to.
            const double width = std::min(std::abs(double(lf.lfWidth)), kMaxEmPixels);
            // Only the horizontal em changes: at 1000 units per em and an average width of 500
            // units, a width of 8 gives 16 pixels. The sign of the width is ignored.
            const double wanted = width * upem / ScaledFace::AverageWidthUnits(f);
            emX = std::min(wanted, kMaxEmPixels);
            scaledDown = scaledDown || std::abs(double(lf.lfWidth)) > kMaxEmPixels ||
                         wanted > kMaxEmPixels;
        }
        ScaledFaceParams params;
        // FreeType sizes count 64ths of a pixel, so an em of 16 becomes 1024. The lower bound of 1
        // keeps a tiny size from rounding to zero.
        params.emHeight = std::max<FT_F26Dot6>(1, std::lround(em * 64));
        params.emWidth = std::max<FT_F26Dot6>(1, std::lround(emX * 64));
        params.cellHeight = cellHeight;
        params.antiAliased = antiAliased;
        // Bold is made up only when the description asks for semibold or more and the face is
        // lighter than that; a semibold face asked for at 900 stays as it is. An em of 16 gets one
        // pixel (64), an em of 48 two (128).
        if (weight >= FW_SEMIBOLD && match.weight < FW_SEMIBOLD)
            params.boldStrength = 64 * std::max<FT_Pos>(1, std::lround(em * kBoldPerEm));
        params.oblique = lf.lfItalic != 0 && !match.italic;
        params.charSet = lf.lfCharSet;
        scaled = FaceCache::Instance().Scaled(face, params);
    }

    emPixels = em;
    if (!scaled) {
        // No usable face: a font that measures like one and draws nothing.
        const std::int32_t height = cellHeight > 0 ? cellHeight : std::int32_t(std::lround(em));
        // The descent takes what rounding leaves, so the two parts add up to the height: 16 splits
        // into 13 and 3.
        metrics.tmAscent = std::int32_t(std::lround(height * 0.8));
        metrics.tmDescent = height - metrics.tmAscent;
        metrics.tmHeight = height;
        metrics.tmWeight = weight;
        metrics.tmItalic = lf.lfItalic ? 1 : 0;
    } else {
        metrics = scaled->Metrics();
        // An emboldened face reports the weight that was asked for, any other face its own.
        const bool synthetic = scaled->Params().boldStrength > 0;
        metrics.tmWeight = synthetic ? weight : match.weight;
        metrics.tmItalic = (lf.lfItalic || match.italic) ? 1 : 0;
        FT_Face f = scaled->Face().Handle();
        // The low bits describe the face, the high four repeat the family asked for: 0x22 with a
        // proportional TrueType face gives 0x27.
        metrics.tmPitchAndFamily = std::uint8_t(
            (FT_IS_FIXED_WIDTH(f) ? 0 : kVariablePitchBit) | kVectorBit |
            (FT_IS_SFNT(f) ? kTrueTypeBit : 0) | (lf.lfPitchAndFamily & 0xF0));
        advances = scaled->AdvanceWidths();
        family = match.family;
    }
    metrics.tmUnderlined = lf.lfUnderline ? 1 : 0;
    metrics.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    metrics.tmCharSet = lf.lfCharSet;
}

std::unique_ptr<Font> Font::Create(const LOGFONT& description)
{
    FaceCache& cache = FaceCache::Instance();
    auto impl = std::make_unique<FontImpl>();
    FontMatch match;
    std::shared_ptr<FreeTypeFace> face;
    if (FontMatcher* matcher = cache.Matcher()) {
        // A copy, so the changes made to it below leave the matcher's remembered entry alone.
        match = matcher->Match(description);
        face = cache.Face(match);
        if (!face) {
            match = matcher->DefaultFace();
            face = cache.Face(match);
        }
    }
    if (face) {
        // Weight and slant as the face itself declares them: fontconfig reports the asked
        // values for a face it means to embolden or slant.
        const std::string family = match.family;
        match = MatchOfFace(*face);
        // The catalogue may have reported the very name the description asked for, where the
        // face's own record gives another of its names.
        if (!family.empty())
            match.family = family;
    }
    impl->Build(description, match, std::move(face));
    return std::unique_ptr<Font>(new Font(std::move(impl)));
}

std::unique_ptr<Font> Font::CreateFromFile(const LOGFONT& description, const std::string& path,
                                           long index)
{
    FaceCache& cache = FaceCache::Instance();
    auto impl = std::make_unique<FontImpl>();
    FontMatch match;
    std::shared_ptr<FreeTypeFace> face = cache.Face(path, index);
    if (face) {
        // The face name in the description plays no part here, not even in the fallback below.
        match = MatchOfFace(*face);
    } else if (FontMatcher* matcher = cache.Matcher()) {
        match = matcher->DefaultFace();
        face = cache.Face(match);
    }
    impl->Build(description, match, std::move(face));
    return std::unique_ptr<Font>(new Font(std::move(impl)));
}

Font::Font(std::unique_ptr<FontImpl> impl) : m_impl(std::move(impl))
{
}

// Defined here because FontImpl must be a complete type where its unique_ptr deletes it.
Font::~Font() = default;

const LOGFONT& Font::Description() const { return m_impl->description; }
const std::string& Font::FamilyName() const { return m_impl->family; }
const TEXTMETRIC& Font::Metrics() const { return m_impl->metrics; }
const std::array<std::int32_t, 256>& Font::AdvanceWidths() const { return m_impl->advances; }
bool Font::AntiAliased() const { return m_impl->antiAliased; }
bool Font::ScaledDown() const { return m_impl->scaledDown; }
double Font::EmPixels() const { return m_impl->emPixels; }

const std::string& Font::FilePath() const
{
    // Gives the returned reference something to point to that outlives every Font.
    static const std::string none;
    return m_impl->scaled ? m_impl->scaled->Face().Path() : none;
}

bool Font::HasGlyph(std::uint8_t code) const
{
    return m_impl->scaled && m_impl->scaled->GlyphIndex(code) != 0;
}

bool Font::HasKerning() const
{
    return m_impl->scaled && m_impl->scaled->HasKerning();
}

std::int32_t Font::Kerning(std::uint8_t left, std::uint8_t right) const
{
    return m_impl->scaled ? m_impl->scaled->Kerning(left, right) : 0;
}

const GlyphImage& Font::Glyph(std::uint8_t code)
{
    FontImpl& d = *m_impl;
    if (!d.scaled)
        return d.empty;
    // Sized once to all 256 codes, so later glyphs do not move the images that callers hold
    // references to.
    if (d.glyphs.empty())
        d.glyphs.resize(256);
    GlyphImage& image = d.glyphs[code];
    if (!d.rendered[code]) {
        image = RenderGlyph(*FaceCache::Instance().Library(), *d.scaled, code, d.decorations);
        d.rendered[code] = true;
        // Lets GlyphInk of another font with this ScaledFace, or of this one after Forget, answer
        // without rendering.
        d.scaled->RememberInk(InkKey(code, 0, d.decorations), image.ink);
    }
    return image;
}

const GlyphImage& Font::Outline(std::uint8_t code, std::int32_t penWidth)
{
    FontImpl& d = *m_impl;
    FaceCache& cache = FaceCache::Instance();
    FreeTypeStroker* stroker = cache.Stroker();
    if (!d.scaled || !stroker)
        return d.empty;
    // Clamped before the key is built, so pens of 300 and 256 share one image and the width fits
    // its bits in InkKey.
    penWidth = std::clamp(penWidth, 1, kMaxPenWidth);
    // The decorations are left out, as they are fixed for the life of one font.
    const std::uint32_t key = (std::uint32_t(penWidth) << 8) | code;
    auto found = d.outlines.find(key);
    if (found != d.outlines.end())
        return found->second;
    GlyphImage image =
        RenderStrokedGlyph(*cache.Library(), *stroker, *d.scaled, code, penWidth, d.decorations);
    d.scaled->RememberInk(InkKey(code, penWidth, d.decorations), image.ink);
    return d.outlines.emplace(key, std::move(image)).first->second;
}

// References to this code's outlines dangle after this call, and one to its glyph now sees an
// empty image. The ink held by the ScaledFace stays, so asking for it need not render again.
void Font::Forget(std::uint8_t code)
{
    FontImpl& d = *m_impl;
    if (!d.glyphs.empty())
        d.glyphs[code] = GlyphImage{};
    d.rendered[code] = false;
    std::erase_if(d.outlines, [code](const auto& entry) { return (entry.first & 0xFF) == code; });
}

RECT Font::GlyphInk(std::uint8_t code)
{
    FontImpl& d = *m_impl;
    if (!d.scaled)
        return RECT{};
    // The remembered ink is looked up only while the font has no image of its own. When none is
    // known the glyph is rendered and kept, as if it had been drawn.
    if (!d.rendered[code]) {
        if (const RECT* known = d.scaled->KnownInk(InkKey(code, 0, d.decorations)))
            return *known;
    }
    return Glyph(code).ink;
}

RECT Font::OutlineInk(std::uint8_t code, std::int32_t penWidth)
{
    FontImpl& d = *m_impl;
    if (!d.scaled || !FaceCache::Instance().Stroker())
        return RECT{};
    // Must clamp just as Outline does, or the key would miss the image and the ink stored there.
    penWidth = std::clamp(penWidth, 1, kMaxPenWidth);
    const std::uint32_t key = (std::uint32_t(penWidth) << 8) | code;
    if (!d.outlines.contains(key)) {
        if (const RECT* known = d.scaled->KnownInk(InkKey(code, penWidth, d.decorations)))
            return *known;
    }
    return Outline(code, penWidth).ink;
}

std::int32_t PointsToHeight(std::int32_t points)
{
    // The minus sign makes Build read the result as an em, not a cell height. At 96 pixels per
    // inch 12 points give -16 and 10 points, 13.33 pixels, give -13.
    return -std::int32_t(std::llround(double(points) * kPixelsPerInch / 72));
}

} // namespace gdi
