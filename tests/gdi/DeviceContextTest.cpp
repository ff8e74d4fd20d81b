/*
 * Checks what drawing through a device context leaves on a surface, pixel by pixel. Most tests
 * select a clip, font or pen, draw once, and then compare the whole surface with an expectation
 * worked out separately: a rectangle intersection, a glyph's coverage, or the same picture drawn
 * elsewhere. Pixels that should stay untouched are expected to be 0, the value of a new surface,
 * so the drawing colours have to be nonzero for a missed or stray pixel to show.
 */
#include "GdiTestSupport.h"

#include "gdi/DeviceContext.h"
#include "gdi/Pen.h"
#include "gdi/Surface.h"

#include <gtest/gtest.h>

using namespace gdi;
using namespace gdi::test;

namespace {

// The right and bottom edges are outside, so {2, 3, 7, 5} holds 5 x 2 pixels. A rectangle whose
// right is not greater than its left, or whose bottom is not greater than its top, holds none.
bool Inside(const RECT& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Rectangles that do not meet give one with its edges crossed rather than a normalised empty one.
// That is enough here, because Inside finds no pixel in it.
RECT Intersection(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

} // namespace

// The expected area is fill, surface and clip intersected. In the fifth case {3, 0, 9, 6} meets
// the 8 x 6 surface and the clip {-4, 2, 5, 50} in {3, 2, 5, 6}, so 2 x 4 pixels are filled.
TEST(DeviceContext, FillSolidRectFillsExactlyTheClippedRectangle)
{
    const COLORREF colour = RGB(1, 2, 3);
    const struct {
        RECT fill;
        bool clip;
        RECT clipRect;
    } cases[] = {
        {{2, 3, 7, 5}, false, {}},
        {{-5, -5, 4, 3}, false, {}},              // over the top-left corner
        {{6, 4, 100, 100}, false, {}},            // over the bottom-right corner
        {{-1000, -1000, 1000, 1000}, true, {1, 1, 5, 4}},
        {{3, 0, 9, 6}, true, {-4, 2, 5, 50}},     // clip itself partly off the surface
        {{5, 5, 2, 2}, false, {}},                // empty
    };
    for (const auto& c : cases) {
        auto surface = Surface::Create(8, 6);
        DeviceContext dc(*surface);
        if (c.clip)
            dc.SelectClipRect(&c.clipRect);
        dc.FillSolidRect(c.fill, colour);
        RECT area = Intersection(c.fill, surface->Bounds());
        if (c.clip)
            area = Intersection(area, c.clipRect);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(surface->GetPixel(x, y), Inside(area, x, y) ? colour : 0u)
                    << x << ',' << y;
    }
}

TEST(DeviceContext, ClipRectIsIntersectedWithTheSurface)
{
    auto surface = Surface::Create(10, 8);
    DeviceContext dc(*surface);
    EXPECT_EQ(dc.ClipRect(), (RECT{0, 0, 10, 8}));
    const RECT clip{-3, 2, 40, 5};
    dc.SelectClipRect(&clip);
    EXPECT_EQ(dc.ClipRect(), (RECT{0, 2, 10, 5}));
    // A null rectangle takes the clip away again, which leaves the bounds of the surface as the
    // limit.
    dc.SelectClipRect(nullptr);
    EXPECT_EQ(dc.ClipRect(), surface->Bounds());
}

// A glyph drawn partly off a small surface and partly outside the clip rectangles shows
// exactly the part of the same glyph drawn whole on a large surface that lies inside.
TEST(DeviceContext, DrawCharClipsOnBothAxes)
{
    auto font = MakeFont("DejaVu Sans", -24);
    const COLORREF text = RGB(200, 0, 0);
    const std::uint8_t code = 'W';

    // Drawn at (40, 40) on a 100 x 100 surface, the 24-pixel glyph has room on every side, so the
    // reference shows it uncut.
    auto reference = Surface::Create(100, 100);
    DeviceContext whole(*reference);
    whole.SelectFont(font.get());
    whole.SetBkMode(BkMode::Transparent);
    whole.SetTextColor(text);
    whole.DrawChar(40, 40, reference->Bounds(), code);

    const struct {
        int x, y;
        RECT drawClip;
        bool dcClip;
        RECT dcClipRect;
    } cases[] = {
        {-6, -9, {0, 0, 12, 10}, false, {}},     // off the top-left
        {7, 3, {0, 0, 12, 10}, false, {}},       // off the right and bottom: no wrap
        {-2, -4, {2, 1, 9, 8}, false, {}},       // inside a clip rectangle
        {-2, -4, {-50, -50, 50, 50}, true, {3, 2, 8, 7}},
        {-4, -6, {0, 0, 6, 10}, true, {3, 2, 8, 7}},  // both clips
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << ',' << c.y);
        auto surface = Surface::Create(12, 10);
        DeviceContext dc(*surface);
        if (c.dcClip)
            dc.SelectClipRect(&c.dcClipRect);
        dc.SelectFont(font.get());
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextColor(text);
        dc.DrawChar(c.x, c.y, c.drawClip, code);
        // DrawChar's own rectangle and the clip of the context both apply, and the surface limits
        // them further. In the last case {0, 0, 6, 10} and {3, 2, 8, 7} leave {3, 2, 6, 7}.
        RECT visible = Intersection(c.drawClip, surface->Bounds());
        if (c.dcClip)
            visible = Intersection(visible, c.dcClipRect);
        int painted = 0;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 12; ++x) {
                // Moves a pixel from this drawing's origin to the reference's. With the glyph at x
                // = -6, column 0 shows what the reference has in column 0 + 6 + 40 = 46.
                const COLORREF expected =
                    Inside(visible, x, y) ? reference->GetPixel(x - c.x + 40, y - c.y + 40) : 0;
                EXPECT_EQ(surface->GetPixel(x, y), expected) << x << ',' << y;
                painted += surface->GetPixel(x, y) != 0;
            }
        }
        // Without this, a case whose visible part happened to be blank would pass while proving
        // nothing.
        EXPECT_GT(painted, 0);
    }
}

TEST(DeviceContext, OpaqueModeFillsTheCellFirst)
{
    auto font = MakeFont("DejaVu Sans", -16);
    auto surface = Surface::Create(40, 30);
    DeviceContext dc(*surface);
    dc.SelectFont(font.get());
    const COLORREF back = RGB(0, 0, 255);
    const COLORREF text = RGB(255, 255, 0);
    dc.SetBkColor(back);
    dc.SetTextColor(text);
    // The setter returns the mode it replaces, so this also shows that a new context starts out
    // opaque.
    EXPECT_EQ(dc.SetBkMode(BkMode::Opaque), BkMode::Opaque);
    dc.DrawChar(5, 4, surface->Bounds(), 'i');
    // The filled cell is one advance wide and tmHeight tall, with its top-left corner at the
    // drawing position. The glyph's own image may be smaller; the background has to cover the
    // whole cell.
    const RECT cell{5, 4, 5 + font->AdvanceWidths()['i'], 4 + font->Metrics().tmHeight};
    int textPixels = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const COLORREF p = surface->GetPixel(x, y);
            if (Inside(cell, x, y)) {
                // Two colours are all that may appear, as this font is not anti-aliased. A blended
                // edge pixel would fail here.
                EXPECT_TRUE(p == back || p == text) << x << ',' << y;
                textPixels += p == text;
            } else {
                EXPECT_EQ(p, 0u) << x << ',' << y;
            }
        }
    }
    EXPECT_GT(textPixels, 0);
}

TEST(DeviceContext, AntiAliasedGlyphsBlendByCoverage)
{
    LOGFONT lf = Description("DejaVu Sans", -20);
    // Has to be set before the font is created, as the quality is part of its description.
    lf.lfQuality = ANTIALIASED_QUALITY;
    auto font = Font::Create(lf);
    const GlyphImage& glyph = font->Glyph('O');
    auto surface = Surface::Create(40, 40);
    DeviceContext dc(*surface);
    dc.FillSolidRect(surface->Bounds(), RGB(0, 0, 0));
    dc.SelectFont(font.get());
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.DrawChar(0, 0, surface->Bounds(), 'O');
    int partial = 0;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            // Coverage is stored row by row with glyph.width bytes to a row. The left and top
            // values place the image relative to the drawing position, which is (0, 0) here.
            const std::uint8_t a = glyph.coverage[std::size_t(y * glyph.width + x)];
            // White over black is the coverage itself.
            EXPECT_EQ(surface->GetPixel(glyph.left + x, glyph.top + y), RGB(a, a, a));
            partial += a > 0 && a < 255;
        }
    }
    // Makes sure that real in-between values were compared; a glyph of only 0 and 255 would also
    // satisfy the loop.
    EXPECT_GT(partial, 0);
}

TEST(DeviceContext, StrokeCharOutlineNeedsAPenAndPaintsInItsColour)
{
    auto font = MakeFont("DejaVu Sans", -16);
    auto surface = Surface::Create(30, 30);
    DeviceContext dc(*surface);
    dc.SelectFont(font.get());
    // No pen is selected yet, so this call must leave the surface as it was. The loop after it
    // checks that before the real stroke.
    dc.StrokeCharOutline(2, 2, 'O');
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(surface->GetPixel(x, y), 0u);

    const Pen pen{2, RGB(9, 8, 7)};
    EXPECT_EQ(dc.SelectPen(&pen), nullptr);
    // Ends at row 12 so that the clip cuts through the stroked area; below it nothing may be
    // painted.
    const RECT clip{0, 0, 30, 12};
    dc.SelectClipRect(&clip);
    dc.StrokeCharOutline(2, 2, 'O');
    // The radius passed here has to equal the pen's width of 2, otherwise the expected ring would
    // not be the one drawn.
    const GlyphImage& ring = font->Outline('O', 2);
    int painted = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Takes off the drawing position and the ring's own offset, giving a position within
            // its image. The bounds are tested before the coverage is read, since most of the
            // surface lies outside the ring.
            const int rx = x - 2 - ring.left;
            const int ry = y - 2 - ring.top;
            const bool inRing = rx >= 0 && ry >= 0 && rx < ring.width && ry < ring.height &&
                                ring.coverage[std::size_t(ry * ring.width + rx)];
            EXPECT_EQ(surface->GetPixel(x, y), inRing && y < 12 ? pen.color : 0u) << x << ',' << y;
            painted += inRing && y < 12;
        }
    }
    EXPECT_GT(painted, 0);
}

// Both queries report failure while no font is selected, and start to work once one is.
TEST(DeviceContext, MetricsAndWidthsNeedAFont)
{
    auto surface = Surface::Create(4, 4);
    DeviceContext dc(*surface);
    TEXTMETRIC tm;
    std::int32_t widths[256];
    EXPECT_FALSE(dc.GetTextMetrics(tm));
    EXPECT_FALSE(dc.GetCharWidth(0, 255, widths));
    dc.DrawChar(0, 0, surface->Bounds(), 'A');  // nothing to draw with: no effect

    auto font = MakeFont("DejaVu Sans", -16);
    EXPECT_EQ(dc.SelectFont(font.get()), nullptr);
    ASSERT_TRUE(dc.GetTextMetrics(tm));
    EXPECT_EQ(tm.tmHeight, font->Metrics().tmHeight);
    ASSERT_TRUE(dc.GetCharWidth(0, 255, widths));
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(widths[c], font->AdvanceWidths()[std::size_t(c)]);
    ASSERT_TRUE(dc.GetCharWidth('A', 'A', widths));
    // Results are written from the start of the array, not at the character's code: asking for 'A'
    // to 'A' fills widths[0].
    EXPECT_EQ(widths[0], font->AdvanceWidths()['A']);
    // Selecting null deselects the font and returns the previous one.
    EXPECT_EQ(dc.SelectFont(nullptr), font.get());
}

namespace {

// A surface whose every pixel has its own colour.
std::unique_ptr<Surface> Numbered(int width, int height, int seed)
{
    auto s = Surface::Create(width, height);
    // Column and row go into red and green, so pixels stay distinct up to 256 x 256. A nonzero
    // seed in blue also keeps each copied pixel apart from an untouched 0.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s->SetPixel(x, y, RGB(std::uint8_t(x), std::uint8_t(y), std::uint8_t(seed)));
    return s;
}

} // namespace

TEST(DeviceContext, BitBltCopiesUnchangedClippedOnBothSurfaces)
{
    const struct {
        int x, y, w, h, sx, sy;
        bool clip;
        RECT clipRect;
    } cases[] = {
        {1, 2, 3, 2, 0, 0, false, {}},
        {-2, -1, 6, 5, 0, 0, false, {}},     // off the target's top-left
        {5, 4, 10, 10, 1, 1, false, {}},     // off the target's bottom-right
        {0, 0, 8, 6, -3, -2, false, {}},     // from off the source's top-left
        {0, 0, 8, 6, 4, 3, false, {}},       // from off the source's bottom-right
        {0, 0, 8, 6, 0, 0, true, {2, 1, 5, 4}},
        {0, 0, -3, 4, 0, 0, false, {}},      // negative size: nothing
    };
    for (const auto& c : cases) {
        auto source = Numbered(6, 5, 77);
        auto target = Surface::Create(8, 6);
        DeviceContext dc(*target);
        if (c.clip)
            dc.SelectClipRect(&c.clipRect);
        dc.BitBlt(c.x, c.y, c.w, c.h, *source, c.sx, c.sy);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The source position that belongs to a target pixel. In the third case target (5,
                // 4) takes source (1, 1), and the last target pixel (7, 5) takes (3, 2).
                const int fx = x - c.x + c.sx;
                const int fy = y - c.y + c.sy;
                // A pixel is copied only if the block, the source surface and the clip all hold
                // it. With the source at (-3, -2), the first pixel copied is target (3, 2), from
                // source (0, 0). A negative width makes the first condition impossible.
                const bool copied = x >= c.x && y >= c.y && x < c.x + c.w && y < c.y + c.h &&
                                    source->Contains(fx, fy) &&
                                    (!c.clip || Inside(c.clipRect, x, y));
                EXPECT_EQ(target->GetPixel(x, y), copied ? source->GetPixel(fx, fy) : 0u)
                    << x << ',' << y;
            }
        }
    }
}

TEST(DeviceContext, BitBltWithinOneSurfaceReadsBeforeItWrites)
{
    // The shifts go in different directions because no single scan order gets all of them right.
    // Moving by (1, 1) from top to bottom would overwrite (2, 3) before it was read, while moving
    // by (-1, -2) breaks a scan from the bottom up.
    for (const auto& [dx, dy] : {std::pair{1, 1}, std::pair{-1, -2}, std::pair{2, 0}, std::pair{0, -1}}) {
        auto surface = Numbered(7, 6, 5);
        // An identical second surface keeps the pixels as they were before the overlapping copy
        // changed the first.
        auto original = Numbered(7, 6, 5);
        DeviceContext dc(*surface);
        dc.BitBlt(1 + dx, 2 + dy, 4, 3, *surface, 1, 2);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(surface->GetPixel(1 + dx + x, 2 + dy + y), original->GetPixel(1 + x, 2 + y));
    }
}
