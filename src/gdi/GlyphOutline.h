#pragma once
// A glyph outline whose point arrays this code owns. It is kept after a glyph is loaded,
// so that the hinting runs once per glyph. It is copied where points are added (the
// underline and strike-out bars) and where a stroke is exported, so that FreeType does
// not allocate them.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstddef>
#include <type_traits>
#include <vector>

namespace gdi {

class GlyphOutline {
public:
    GlyphOutline() = default;
    // A copy of source's points, tags and contours; FreeType keeps ownership of source.
    explicit GlyphOutline(const FT_Outline& source);

    bool Empty() const { return m_points.empty(); }

    // A closed rectangle, wound as orientation says, so that it joins the outer contours
    // of a glyph wound the same way under the non-zero rule. Nothing is added when the
    // outline cannot hold four more points.
    void AddRectangle(FT_Pos left, FT_Pos top, FT_Pos right, FT_Pos bottom,
                      FT_Orientation orientation);

    // Room for points and contours, for FT_Stroker_Export to fill.
    void Resize(std::size_t points, std::size_t contours);

    // A view of the arrays; valid until the outline changes size. Changes made through
    // the view (a translation, say) change this outline.
    FT_Outline View();

private:
    using Tag = std::remove_pointer_t<decltype(FT_Outline::tags)>;
    using ContourEnd = std::remove_pointer_t<decltype(FT_Outline::contours)>;

    std::vector<FT_Vector> m_points;
    std::vector<Tag> m_tags;
    std::vector<ContourEnd> m_contours;
    int m_flags = 0;
};

} // namespace gdi
