#include "GdiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

using namespace gdi;
using namespace gdi::test;

namespace {

// A glyph and its stroked ring on one canvas, in cell coordinates offset by a margin.
class Canvas {
public:
    Canvas(const GlyphImage& glyph, const GlyphImage& ring) : m_width(0), m_height(0)
    {
        const int margin = 4;
        m_left = std::min(glyph.left, ring.left) - margin;
        m_top = std::min(glyph.top, ring.top) - margin;
        m_width = std::max(glyph.left + glyph.width, ring.left + ring.width) + margin - m_left;
        m_height = std::max(glyph.top + glyph.height, ring.top + ring.height) + margin - m_top;
        m_glyph = Paint(glyph);
        m_ring = Paint(ring);
    }

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Glyph(int x, int y) const { return m_glyph[Index(x, y)]; }
    bool Ring(int x, int y) const { return m_ring[Index(x, y)]; }

    // Pixels a 4-connected fill from the canvas corner reaches through pixels for which
    // blocked is false.
    template <typename Blocked> std::vector<bool> FloodFromOutside(Blocked blocked) const
    {
        std::vector<bool> reached(std::size_t(m_width * m_height), false);
        std::vector<std::pair<int, int>> todo{{0, 0}};
        reached[0] = true;
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& d : step) {
                const int nx = x + d[0];
                const int ny = y + d[1];
                if (nx < 0 || ny < 0 || nx >= m_width || ny >= m_height)
                    continue;
                if (reached[Index(nx, ny)] || blocked(nx, ny))
                    continue;
                reached[Index(nx, ny)] = true;
                todo.push_back({nx, ny});
            }
        }
        return reached;
    }
    std::size_t Index(int x, int y) const { return std::size_t(y * m_width + x); }

private:
    std::vector<bool> Paint(const GlyphImage& image) const
    {
        std::vector<bool> bits(std::size_t(m_width * m_height), false);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.coverage[std::size_t(y * image.width + x)])
                    bits[Index(image.left + x - m_left, image.top + y - m_top)] = true;
        return bits;
    }

    int m_left = 0;
    int m_top = 0;
    int m_width;
    int m_height;
    std::vector<bool> m_glyph;
    std::vector<bool> m_ring;
};

struct RingFaults {
    int glyphExposed = 0;  // glyph pixels a fill from outside reaches past the ring
    int counterOpen = 0;   // counter pixels a fill from outside reaches past the ring
    int stray = 0;         // ring pixels farther from the contour than the pen reaches
};

RingFaults Inspect(const GlyphImage& glyph, const GlyphImage& ring, int penWidth,
                   const std::vector<std::pair<double, double>>& contour)
{
    const Canvas canvas(glyph, ring);
    RingFaults faults;
    const auto glyphOutside = canvas.FloodFromOutside([&](int x, int y) { return canvas.Glyph(x, y); });
    const auto ringOutside = canvas.FloodFromOutside([&](int x, int y) { return canvas.Ring(x, y); });
    // A ring pixel's centre lies within the pen's half width of the contour, moved by as
    // much as pens of odd width are laid off it (half a pixel right and down from 3 on).
    const double offset = penWidth == 1 ? 0.07 : penWidth % 2 ? std::sqrt(0.5) : 0.0;
    const double reach = penWidth / 2.0 + offset + 0.05;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const std::size_t i = canvas.Index(x, y);
            if (canvas.Ring(x, y)) {
                bool near = false;
                for (const auto& [cx, cy] : contour) {
                    if (std::hypot(x + 0.5 + canvas.Left() - cx, y + 0.5 + canvas.Top() - cy) <= reach) {
                        near = true;
                        break;
                    }
                }
                faults.stray += !near;
                continue;
            }
            if (!ringOutside[i])
                continue;
            if (canvas.Glyph(x, y))
                ++faults.glyphExposed;
            else if (!glyphOutside[i])
                ++faults.counterOpen;
        }
    }
    return faults;
}

} // namespace

// The ring of every glyph encloses the glyph and its counters, and no ring pixel lies
// beyond the pen's reach, at the sizes and pens a sheet uses.
TEST(Outline, RingIsClosedAndHasNoStrayPixels)
{
    const std::string letters = "OoQ0e@gSA&";
    for (const char* face : {"DejaVu Sans", "DejaVu Serif"}) {
        for (int em = 8; em <= 48; em += 4) {
            auto font = MakeFont(face, -em);
            RawFace raw(FontFileOf(*font));
            ASSERT_NE(raw.Face(), nullptr);
            for (int pen = 1; pen <= 3; ++pen) {
                for (char c : letters) {
                    const std::uint8_t code = std::uint8_t(c);
                    const GlyphImage& ring = font->Outline(code, pen);
                    ASSERT_GT(ring.width, 0);
                    const auto contour = raw.Contour(code, em, font->Metrics().tmAscent);
                    ASSERT_FALSE(contour.empty());
                    const RingFaults faults = Inspect(font->Glyph(code), ring, pen, contour);
                    EXPECT_EQ(faults.glyphExposed, 0) << face << ' ' << em << " pen " << pen << ' ' << c;
                    EXPECT_EQ(faults.counterOpen, 0) << face << ' ' << em << " pen " << pen << ' ' << c;
                    EXPECT_EQ(faults.stray, 0) << face << ' ' << em << " pen " << pen << ' ' << c;
                }
            }
        }
    }
}

// On the straight edges of a stem the ring covers pen-width pixels: even pens half on
// each side of the edge, odd pens one pixel more to the right of or below the edge.
TEST(Outline, PenIsCentredOnStraightEdges)
{
    auto font = MakeFont("DejaVu Sans", -32);
    const GlyphImage& glyph = font->Glyph('l');
    ASSERT_GT(glyph.height, 10);
    const int row = glyph.height / 2;
    int stemLeft = -1;
    int stemRight = -1;
    for (int x = 0; x < glyph.width; ++x) {
        if (glyph.coverage[std::size_t(row * glyph.width + x)]) {
            if (stemLeft < 0)
                stemLeft = glyph.left + x;
            stemRight = glyph.left + x + 1;
        }
    }
    const struct {
        int pen;
        int beforeEdge;  // pixels covered left of an edge
        int afterEdge;   // and right of it
    } cases[] = {{1, 0, 1}, {2, 1, 1}, {3, 1, 2}};
    for (const auto& c : cases) {
        std::set<int> expected;
        for (int edge : {stemLeft, stemRight})
            for (int x = edge - c.beforeEdge; x < edge + c.afterEdge; ++x)
                expected.insert(x);
        const GlyphImage& ring = font->Outline('l', c.pen);
        const int y = glyph.top + row - ring.top;
        ASSERT_GE(y, 0);
        ASSERT_LT(y, ring.height);
        std::set<int> covered;
        for (int x = 0; x < ring.width; ++x)
            if (ring.coverage[std::size_t(y * ring.width + x)])
                covered.insert(ring.left + x);
        EXPECT_EQ(covered, expected) << "pen " << c.pen;
    }
}

TEST(Outline, PenWidthIsClampedAndBlankGlyphsHaveNoRing)
{
    auto font = MakeFont("DejaVu Sans", -16);
    EXPECT_EQ(font->Outline('O', 0).coverage, font->Outline('O', 1).coverage);
    EXPECT_EQ(font->Outline('O', -5).coverage, font->Outline('O', 1).coverage);
    EXPECT_GT(font->Outline('O', 3).width, font->Outline('O', 1).width);
    EXPECT_EQ(font->Outline('O', 1000).width, font->Outline('O', kMaxPenWidth).width);
    EXPECT_EQ(font->Outline(' ', 2).width, 0);
}

TEST(Outline, AntiAliasedFontsStrokeWithPartialCoverage)
{
    LOGFONT lf = Description("DejaVu Sans", -20);
    lf.lfQuality = CLEARTYPE_QUALITY;
    auto font = Font::Create(lf);
    const GlyphImage& ring = font->Outline('O', 2);
    ASSERT_GT(ring.width, 0);
    int partial = 0;
    int full = 0;
    for (std::uint8_t v : ring.coverage) {
        partial += v > 0 && v < 255;
        full += v == 255;
    }
    EXPECT_GT(partial, 0);
    EXPECT_GT(full, 0);
    // The ring is centred: as wide as the glyph plus one pen width.
    EXPECT_NEAR(ring.width, font->Glyph('O').width + 2, 1);
}
