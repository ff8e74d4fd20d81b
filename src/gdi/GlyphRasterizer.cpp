#include "gdi/GlyphRasterizer.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <limits>
#include <vector>

namespace gdi {

namespace {

using Count = decltype(FT_Outline::n_points);

// The largest side of an image that is rendered; an outline beyond it gives no image.
constexpr FT_Pos kMaxImageSide = 16384;

// How a pen of a given width is laid on a hinted outline rendered at whole pixels.
// Hinting puts stems and extremes on pixel edges. A pen of even width then covers whole
// pixels on both sides of such an edge, and is laid as it is. A pen of odd width would
// have its edges through pixel centres there, and which of two pixels it covers would
// flip along every curve that touches the edge (single pixels poking out of the ring,
// seen at the extremes and start points of round letters). So:
// - odd widths from 3 on: the outline moves half a pixel right and down, so that grid edges
//   run through pixel centres and the pen's edges fall between pixels; the ring still
//   covers the glyph's edge pixels on every side.
// - width 1: half a pixel would uncover the glyph's edge pixels on the upper left; the pen
//   stays centred, nudged 3/64 pixel right and down and 1/64 wider, so that the pixel
//   right of or below a grid edge is always the one covered and the ring has no gaps.
struct StrokeRule {
    FT_Pos shift;      // right and down, 1/64 pixel
    FT_Fixed radius;   // 1/64 pixel
};

StrokeRule StrokeRuleFor(std::int32_t penWidth, bool antiAliased)
{
    const FT_Fixed half = FT_Fixed(penWidth) * 32;
    // Anti-aliased coverage has no ties to break: the pen lies exactly on the contour.
    if (antiAliased)
        return StrokeRule{0, half};
    if (penWidth == 1)
        return StrokeRule{3, half + 1};
    if (penWidth % 2 == 1)
        return StrokeRule{32, half};
    return StrokeRule{0, half};
}

FT_Pos Floor(FT_Pos v) { return v & ~FT_Pos(63); }
FT_Pos Ceil(FT_Pos v) { return (v + 63) & ~FT_Pos(63); }

// The pixels of an image with coverage above 0, relative to the cell like the image.
RECT InkOf(const GlyphImage& image)
{
    std::int32_t left = image.width, right = 0, top = image.height, bottom = 0;
    const std::uint8_t* row = image.coverage.data();
    for (std::int32_t y = 0; y < image.height; ++y, row += image.width) {
        std::int32_t first = 0;
        while (first < image.width && row[first] == 0)
            ++first;
        if (first == image.width)
            continue;
        std::int32_t last = image.width - 1;
        while (row[last] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last + 1);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right <= left)
        return RECT{};
    return RECT{image.left + left, image.top + top, image.left + right, image.top + bottom};
}

// Renders outline (translated in place) into an image whose rows are counted from the
// cell's top edge, the baseline being ascent rows down.
GlyphImage Render(const FreeTypeLibrary& library, FT_Outline& outline, bool antiAliased,
                  std::int32_t ascent)
{
    GlyphImage image;
    if (outline.n_points <= 0)
        return image;
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const FT_Pos xMin = Floor(box.xMin);
    const FT_Pos yMin = Floor(box.yMin);
    const FT_Pos xMax = Ceil(box.xMax);
    const FT_Pos yMax = Ceil(box.yMax);
    const FT_Pos width = (xMax - xMin) >> 6;
    const FT_Pos height = (yMax - yMin) >> 6;
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return image;
    FT_Outline_Translate(&outline, -xMin, -yMin);

    const FT_Pos pitch = antiAliased ? width : (width + 7) / 8;
    std::vector<std::uint8_t> bits(std::size_t(pitch * height), 0);
    FT_Bitmap bitmap{};
    bitmap.rows = unsigned(height);
    bitmap.width = unsigned(width);
    bitmap.pitch = int(pitch);
    bitmap.buffer = bits.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = antiAliased ? FT_PIXEL_MODE_GRAY : FT_PIXEL_MODE_MONO;
    if (FT_Outline_Get_Bitmap(library.Handle(), &outline, &bitmap) != 0)
        return image;

    image.left = std::int32_t(xMin >> 6);
    image.top = ascent - std::int32_t(yMax >> 6);
    image.width = std::int32_t(width);
    image.height = std::int32_t(height);
    if (antiAliased) {
        image.coverage = std::move(bits);
    } else {
        image.coverage.resize(std::size_t(width * height));
        std::uint8_t* out = image.coverage.data();
        for (FT_Pos y = 0; y < height; ++y) {
            const std::uint8_t* row = bits.data() + y * pitch;
            for (FT_Pos x = 0; x < width; ++x)
                *out++ = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        }
    }
    image.ink = InkOf(image);
    return image;
}

// A copy of the glyph's outline, with the bars of the decorations added, in the frame of
// the loaded glyph (origin on the baseline at the cell's left edge, y upwards).
bool DecoratedOutline(ScaledFace& face, std::uint8_t code, GlyphDecorations decorations,
                      GlyphOutline& outline)
{
    const LoadedGlyph* glyph = face.Glyph(code);
    if (!glyph)
        return false;
    outline = glyph->outline;
    if (glyph->advance <= 0 || !(decorations.underline || decorations.strikeOut))
        return true;
    FT_Outline view = outline.View();
    const FT_Orientation orientation =
        outline.Empty() ? FT_ORIENTATION_TRUETYPE : FT_Outline_Get_Orientation(&view);
    const std::int32_t ascent = face.Metrics().tmAscent;
    const auto addBar = [&](const CellBar& bar) {
        const FT_Pos top = FT_Pos(ascent - bar.top) * 64;
        outline.AddRectangle(0, top, FT_Pos(glyph->advance) * 64,
                             top - FT_Pos(bar.thickness) * 64, orientation);
    };
    if (decorations.underline)
        addBar(face.Underline());
    if (decorations.strikeOut)
        addBar(face.StrikeOut());
    return true;
}

} // namespace

GlyphImage RenderGlyph(const FreeTypeLibrary& library, ScaledFace& face, std::uint8_t code,
                       GlyphDecorations decorations)
{
    GlyphOutline outline;
    if (!DecoratedOutline(face, code, decorations, outline))
        return {};
    FT_Outline view = outline.View();
    return Render(library, view, face.Params().antiAliased, face.Metrics().tmAscent);
}

GlyphImage RenderStrokedGlyph(const FreeTypeLibrary& library, FreeTypeStroker& stroker,
                              ScaledFace& face, std::uint8_t code, std::int32_t penWidth,
                              GlyphDecorations decorations)
{
    penWidth = std::clamp(penWidth, 1, kMaxPenWidth);
    GlyphOutline outline;
    if (!DecoratedOutline(face, code, decorations, outline) || outline.Empty())
        return {};
    FT_Outline source = outline.View();
    const StrokeRule rule = StrokeRuleFor(penWidth, face.Params().antiAliased);
    FT_Outline_Translate(&source, rule.shift, -rule.shift);
    FT_Stroker_Set(stroker.Handle(), rule.radius, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    if (FT_Stroker_ParseOutline(stroker.Handle(), &source, false) != 0)
        return {};
    FT_UInt points = 0;
    FT_UInt contours = 0;
    if (FT_Stroker_GetCounts(stroker.Handle(), &points, &contours) != 0 || points == 0 ||
        points > FT_UInt(std::numeric_limits<Count>::max()) ||
        contours > FT_UInt(std::numeric_limits<decltype(FT_Outline::n_contours)>::max()))
        return {};
    GlyphOutline stroke;
    stroke.Resize(points, contours);
    FT_Outline exported = stroke.View();
    exported.n_points = 0;
    exported.n_contours = 0;
    FT_Stroker_Export(stroker.Handle(), &exported);
    return Render(library, exported, face.Params().antiAliased, face.Metrics().tmAscent);
}

} // namespace gdi
