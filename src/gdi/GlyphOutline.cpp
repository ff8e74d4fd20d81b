/*
 * Keeps a FreeType outline in three vectors and lends it back as an FT_Outline that points into
 * them. Each point has one tag and each contour stores the index of its last point, so points and
 * tags grow together.
 */
#include "gdi/GlyphOutline.h"

#include <limits>
#include <utility>

namespace gdi {

namespace {

using Count = decltype(FT_Outline::n_points);

} // namespace

// The owner flag is dropped because it tells FreeType to free the arrays, which here belong to the
// vectors.
GlyphOutline::GlyphOutline(const FT_Outline& source)
    : m_points(source.points, source.points + source.n_points),
      m_tags(source.tags, source.tags + source.n_points),
      m_contours(source.contours, source.contours + source.n_contours),
      m_flags(source.flags & ~FT_OUTLINE_OWNER)
{
}

void GlyphOutline::AddRectangle(FT_Pos left, FT_Pos top, FT_Pos right, FT_Pos bottom,
                                FT_Orientation orientation)
{
    // If Count is a signed 16-bit type, 32763 points still take a rectangle and 32764 do not.
    if (m_points.size() + 4 > std::size_t(std::numeric_limits<Count>::max()))
        return;
    FT_Vector corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    // With y upwards the listed corners run clockwise, the TrueType fill direction; swapping the
    // second and fourth gives left-top, left-bottom, right-bottom, right-top, which is
    // counter-clockwise.
    if (orientation == FT_ORIENTATION_POSTSCRIPT)
        std::swap(corners[1], corners[3]);
    for (const FT_Vector& v : corners) {
        m_points.push_back(v);
        m_tags.push_back(Tag(FT_CURVE_TAG_ON));
    }
    // The end index is inclusive: the first rectangle in an empty outline stores 3.
    m_contours.push_back(ContourEnd(m_points.size() - 1));
}

void GlyphOutline::Resize(std::size_t points, std::size_t contours)
{
    m_points.resize(points);
    m_tags.resize(points);
    m_contours.resize(contours);
}

FT_Outline GlyphOutline::View()
{
    FT_Outline outline{};
    outline.n_points = Count(m_points.size());
    outline.n_contours = decltype(outline.n_contours)(m_contours.size());
    outline.points = m_points.data();
    outline.tags = m_tags.data();
    outline.contours = m_contours.data();
    outline.flags = m_flags;
    return outline;
}

} // namespace gdi
