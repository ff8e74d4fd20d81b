#include "sheet/GlyphRenderer.h"

#include "gdi/DeviceContext.h"
#include "gdi/Font.h"
#include "gdi/Pen.h"
#include "gdi/Surface.h"
#include "sheet/FontChoice.h"
#include "sheet/FontSheetSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using gdi::COLORREF;
using gdi::RGB;

constexpr COLORREF kBack = RGB(10, 20, 30);
constexpr COLORREF kFore = RGB(250, 240, 230);
constexpr COLORREF kOutline = RGB(200, 0, 0);
constexpr COLORREF kShadow = RGB(0, 0, 200);

void SetEntry(FontSheetSettings& s, int index, COLORREF c)
{
    s.m_palette[std::size_t(index) * 3] = gdi::GetBValue(c);
    s.m_palette[std::size_t(index) * 3 + 1] = gdi::GetGValue(c);
    s.m_palette[std::size_t(index) * 3 + 2] = gdi::GetRValue(c);
}

// DejaVu Sans at 16 pixels, four distinct colours at indexes 5-8.
FontSheetSettings MakeSettings(const char* face = "DejaVu Sans", std::int32_t points = 12)
{
    FontSheetSettings s;
    SetEntry(s, 5, kBack);
    SetEntry(s, 6, kFore);
    SetEntry(s, 7, kOutline);
    SetEntry(s, 8, kShadow);
    s.m_nBackIndex = 5;
    s.m_nForeIndex = 6;
    s.m_nOutlineIndex = 7;
    s.m_nShadowIndex = 8;
    s.m_pLogFont = std::make_unique<gdi::LOGFONT>(ChosenFontDescription(face, points, false, false));
    s.m_nFormat = kFormat256;
    s.m_nCharWidth = 10;
    return s;
}

// One character as the renderer is meant to place it: its cell's drawing position.
struct Placement {
    std::int64_t x;
    std::int64_t y;
    std::uint8_t code;
};

// Draws placements straight through the device context, in the order and colours a
// character is made of: shadow, character, outline.
void DrawExpected(gdi::Surface& target, const FontSheetSettings& s, const gdi::RECT& rect,
                  const std::vector<Placement>& placements)
{
    gdi::DeviceContext dc(target);
    dc.SelectClipRect(&rect);
    dc.FillSolidRect(rect, s.PaletteColor(s.m_nBackIndex));
    dc.SetBkMode(gdi::BkMode::Transparent);
    auto font = gdi::Font::Create(*s.m_pLogFont);
    dc.SelectFont(font.get());
    const gdi::Pen pen{s.m_nOutlineSize, s.PaletteColor(s.m_nOutlineIndex)};
    dc.SelectPen(&pen);
    auto fits = [](std::int64_t v) {
        return v >= std::numeric_limits<std::int32_t>::min() / 2 &&
               v <= std::numeric_limits<std::int32_t>::max() / 2;
    };
    for (const Placement& p : placements) {
        if (s.m_bUseShadow && fits(p.x + s.m_nShadowSize) && fits(p.y + s.m_nShadowSize)) {
            dc.SetTextColor(s.PaletteColor(s.m_nShadowIndex));
            dc.DrawChar(std::int32_t(p.x + s.m_nShadowSize), std::int32_t(p.y + s.m_nShadowSize),
                        rect, p.code);
        }
        if (!fits(p.x) || !fits(p.y))
            continue;
        dc.SetTextColor(s.PaletteColor(s.m_nForeIndex));
        dc.DrawChar(std::int32_t(p.x), std::int32_t(p.y), rect, p.code);
        if (s.m_bUseOutline)
            dc.StrokeCharOutline(std::int32_t(p.x), std::int32_t(p.y), p.code);
    }
    dc.SelectPen(nullptr);
    dc.SelectFont(nullptr);
    dc.SelectClipRect(nullptr);
}

struct FontFacts {
    std::int32_t height;
    std::array<std::int32_t, 256> widths;
};

FontFacts FactsOf(const FontSheetSettings& s)
{
    auto font = gdi::Font::Create(*s.m_pLogFont);
    return {font->Metrics().tmHeight, font->AdvanceWidths()};
}

std::int64_t Dx(std::int64_t w, std::int32_t advance)
{
    return (w - advance) / 2;  // truncated toward zero, negative for wide glyphs
}

// Index of the first differing pixel, or -1.
std::int64_t FirstDifference(const gdi::Surface& a, const gdi::Surface& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return 0;
    for (std::int32_t y = 0; y < a.Height(); ++y)
        for (std::int32_t x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y))
                return std::int64_t(y) * a.Width() + x;
    return -1;
}

std::set<COLORREF> ColoursOf(const gdi::Surface& surface, const gdi::RECT& r)
{
    std::set<COLORREF> colours;
    for (std::int32_t y = r.top; y < r.bottom; ++y)
        for (std::int32_t x = r.left; x < r.right; ++x)
            colours.insert(surface.GetPixel(x, y));
    return colours;
}

std::vector<Placement> SheetPlacements(const FontSheetSettings& s, int count,
                                       const std::uint8_t* codes)
{
    const FontFacts f = FactsOf(s);
    const std::int64_t W = s.m_nCharWidth;
    const std::int64_t cellW = W + s.ShadowExtra();
    const std::int64_t cellH = f.height + s.ShadowExtra();
    std::vector<Placement> placements;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t c = codes[i];
        placements.push_back({(i % 32) * cellW + Dx(W, f.widths[c]), (i / 32) * cellH, c});
    }
    return placements;
}

} // namespace

TEST(GlyphRenderer, WithoutAFontFillsTheBackgroundAndKeepsTheHeight)
{
    FontSheetSettings s = MakeSettings();
    s.m_pLogFont.reset();
    s.m_nCharHeight = 77;
    auto surface = gdi::Surface::Create(40, 20);
    gdi::DeviceContext dc(*surface);
    RenderGlyphs(dc, s, gdi::RECT{5, 2, 30, 15}, RenderMode::Preview);
    EXPECT_EQ(s.m_nCharHeight, 77);
    EXPECT_EQ(ColoursOf(*surface, {5, 2, 30, 15}), std::set<COLORREF>{kBack});
    // Outside the rectangle nothing is touched: the surface's own black stays.
    EXPECT_EQ(surface->GetPixel(4, 2), 0u);
    EXPECT_EQ(surface->GetPixel(30, 14), 0u);
    EXPECT_EQ(surface->GetPixel(5, 15), 0u);
}

// Every cell of every sheet format in place, with and without shadow and outline, and
// glyphs wider than their cells (W = 4) starting left of them.
TEST(GlyphRenderer, SheetModeLaysOutThirtyTwoCellsARow)
{
    struct Case {
        std::int32_t format, width, useShadow, shadow, useOutline, outline;
    } cases[] = {
        {kFormat256, 10, 0, 5, 0, 1},  // shadow off: its size counts for nothing
        {kFormat256, 10, 1, 2, 1, 1},
        {kFormat128, 4, 1, 3, 1, 2},
        {kFormatDigits, 12, 1, 4, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " width " << c.width);
        FontSheetSettings s = MakeSettings();
        s.m_nFormat = c.format;
        s.m_nCharWidth = c.width;
        s.m_bUseShadow = c.useShadow;
        s.m_nShadowSize = c.shadow;
        s.m_bUseOutline = c.useOutline;
        s.m_nOutlineSize = c.outline;
        const FontFacts f = FactsOf(s);
        const std::int32_t cellW = c.width + s.ShadowExtra();
        const std::int32_t cellH = f.height + s.ShadowExtra();
        const int count = c.format == kFormat128 ? 128 : c.format == kFormat256 ? 256 : 10;
        const int cols = c.format == kFormatDigits ? 12 : 32;
        const int rows = c.format == kFormat256 ? 8 : c.format == kFormat128 ? 4 : 1;
        const gdi::RECT rect{0, 0, cols * cellW, rows * cellH};

        auto actual = gdi::Surface::Create(rect.right, rect.bottom);
        {
            gdi::DeviceContext dc(*actual);
            RenderGlyphs(dc, s, rect, RenderMode::Sheet);
        }
        EXPECT_EQ(s.m_nCharHeight, f.height);

        const std::uint8_t* codes =
            c.format == kFormatDigits ? s.m_digitTable.data() : s.m_charTable.data();
        auto expected = gdi::Surface::Create(rect.right, rect.bottom);
        DrawExpected(*expected, s, rect, SheetPlacements(s, count, codes));
        EXPECT_EQ(FirstDifference(*actual, *expected), -1);

        // Only the four colours; a thin glyph may be covered by its outline entirely.
        std::set<COLORREF> allowed{kBack, kFore};
        if (c.useShadow)
            allowed.insert(kShadow);
        if (c.useOutline)
            allowed.insert(kOutline);
        const std::set<COLORREF> seen = ColoursOf(*actual, rect);
        for (COLORREF colour : seen)
            EXPECT_TRUE(allowed.count(colour)) << colour;
        EXPECT_TRUE(seen.count(c.useOutline ? kOutline : kFore));
        EXPECT_EQ(seen.count(kShadow), std::size_t(c.useShadow));
    }
}

TEST(GlyphRenderer, DigitsLeaveTheCellsAfterTheTenthBackground)
{
    FontSheetSettings s = MakeSettings();
    s.m_nFormat = kFormatDigits;
    s.m_nCharWidth = 12;
    auto surface = gdi::Surface::Create(12 * 12, 40);
    gdi::DeviceContext dc(*surface);
    RenderGlyphs(dc, s, surface->Bounds(), RenderMode::Sheet);
    EXPECT_EQ(ColoursOf(*surface, {120, 0, 144, 40}), std::set<COLORREF>{kBack});
    EXPECT_TRUE(ColoursOf(*surface, {108, 0, 120, 40}).count(kFore)) << "the 9 is drawn";
}

TEST(GlyphRenderer, AnUnknownFormatDrawsNothingButMeasures)
{
    FontSheetSettings s = MakeSettings();
    s.m_nFormat = 7;
    s.m_nCharHeight = 0;
    auto surface = gdi::Surface::Create(320, 80);
    gdi::DeviceContext dc(*surface);
    RenderGlyphs(dc, s, surface->Bounds(), RenderMode::Sheet);
    EXPECT_EQ(s.m_nCharHeight, FactsOf(s).height);
    EXPECT_EQ(ColoursOf(*surface, surface->Bounds()), std::set<COLORREF>{kBack});
}

// One row is centred; later rows start at x = 0. A text of several rows is centred only as
// far as its rows stay in sight: its first row starts no further left than x = 0, and rows
// that would run out of the bottom start at the top (at 97 characters and more the
// centred rows all fell outside the box).
TEST(GlyphRenderer, PreviewCentresTheTextAndBreaksRowsToTheLeftEdge)
{
    struct Case {
        std::string text;
        std::int32_t rectLeft, rectWidth, rectHeight, width, useShadow, shadow;
        bool fromLeft, fromTop;
    } cases[] = {
        {"AaBbCcWWW123!:?", 0, 352, 90, 10, 0, 1, false, false},  // first cell at 101
        {"AaBbCcWWW123!:?", 7, 352, 90, 10, 1, 2, false, false},  // offsets from 0, not from left
        {std::string(40, 'M') + "x", 0, 340, 90, 8, 1, 2, false, false},  // 33rd one row down at 0
        {std::string(40, 'M') + "x", 0, 300, 90, 8, 1, 2, true, false},   // centred start at -14
        {std::string(33, 'W'), 0, 612, 38, 15, 0, 1, false, true},        // two rows, 38 high
        {std::string(64, 'W'), 0, 612, 38, 15, 0, 1, true, true},
        {std::string(97, 'W'), 0, 612, 38, 15, 1, 2, true, true},
        {std::string(40, 'W'), 0, 2000, 30, 15, 0, 1, false, true},
        {std::string(32, 'W'), 0, 300, 10, 15, 0, 1, false, false},  // one row stays centred
        {"", 0, 100, 90, 10, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.size() << " characters in " << c.rectWidth
                                        << " x " << c.rectHeight);
        FontSheetSettings s = MakeSettings();
        s.m_strPreviewText = c.text;
        s.m_nCharWidth = c.width;
        s.m_bUseShadow = c.useShadow;
        s.m_nShadowSize = c.shadow;
        s.m_nCharHeight = 0;
        const gdi::RECT rect{c.rectLeft, 0, c.rectLeft + c.rectWidth, c.rectHeight};
        auto actual = gdi::Surface::Create(rect.right + 10, 100);
        {
            gdi::DeviceContext dc(*actual);
            RenderGlyphs(dc, s, rect, RenderMode::Preview);
        }
        const FontFacts f = FactsOf(s);
        EXPECT_EQ(s.m_nCharHeight, f.height);

        const std::int64_t n = std::int64_t(c.text.size());
        std::int64_t x = c.fromLeft ? 0 : (c.rectWidth - n * c.width) / 2;
        std::int64_t y = c.fromTop ? 0 : (c.rectHeight - f.height) / 2;
        if (c.text.size() == 15 && c.rectWidth == 352) {
            EXPECT_EQ(x, 101);
        }
        std::vector<Placement> placements;
        for (std::size_t i = 0; i < c.text.size(); ++i) {
            if (i > 0 && i % 32 == 0) {
                x = 0;
                y += f.height + s.ShadowExtra();
            }
            const auto code = std::uint8_t(c.text[i]);
            placements.push_back({x + Dx(c.width, f.widths[code]), y, code});
            x += c.width + s.ShadowExtra();
        }
        auto expected = gdi::Surface::Create(rect.right + 10, 100);
        DrawExpected(*expected, s, rect, placements);
        EXPECT_EQ(FirstDifference(*actual, *expected), -1);
        if (!c.text.empty()) {
            EXPECT_TRUE(ColoursOf(*actual, rect).count(kFore));
        }
    }
}

// A preview of the sheet's own characters that does not fit its box shows them where the
// sheet holds them: the two agree pixel for pixel.
TEST(GlyphRenderer, APreviewTallerThanItsBoxShowsTheRowsAsTheSheetHoldsThem)
{
    FontSheetSettings s = MakeSettings();
    s.m_nFormat = kFormat128;
    s.m_nCharWidth = 15;
    s.m_bUseShadow = 1;
    s.m_nShadowSize = 2;
    s.m_bUseOutline = 1;
    s.m_strPreviewText.assign(reinterpret_cast<const char*>(s.m_charTable.data()), 128);
    const gdi::RECT rect{0, 0, 612, 38};
    auto preview = gdi::Surface::Create(612, 38);
    auto sheet = gdi::Surface::Create(612, 38);
    {
        gdi::DeviceContext dc(*preview);
        RenderGlyphs(dc, s, rect, RenderMode::Preview);
    }
    {
        gdi::DeviceContext dc(*sheet);
        RenderGlyphs(dc, s, rect, RenderMode::Sheet);
    }
    EXPECT_EQ(FirstDifference(*preview, *sheet), -1);
    EXPECT_TRUE(ColoursOf(*preview, rect).count(kFore));
}

// Members arrive unchecked from settings files and typed fields: the layout must not
// wrap around in 32 bits. With W = 2^31 - 1 the eighth of fifteen characters still lands
// near the middle of the rectangle, and only there.
TEST(GlyphRenderer, HugeCellWidthsAreLaidOutWithoutOverflow)
{
    FontSheetSettings s = MakeSettings();
    s.m_nCharWidth = std::numeric_limits<std::int32_t>::max();
    s.m_strPreviewText = "AaBbCcWWW123!:?";
    s.m_nShadowSize = std::numeric_limits<std::int32_t>::max();  // off: counts for nothing
    const gdi::RECT rect{0, 0, 352, 40};
    auto actual = gdi::Surface::Create(352, 40);
    {
        gdi::DeviceContext dc(*actual);
        RenderGlyphs(dc, s, rect, RenderMode::Preview);
    }
    const FontFacts f = FactsOf(s);
    const std::int64_t W = s.m_nCharWidth;
    const std::int64_t x7 = (352 - 15 * W) / 2 + 7 * W + Dx(W, f.widths['W']);
    ASSERT_GT(x7, 100);
    ASSERT_LT(x7, 252);
    auto expected = gdi::Surface::Create(352, 40);
    DrawExpected(*expected, s, rect, {{x7, (40 - f.height) / 2, 'W'}});
    EXPECT_EQ(FirstDifference(*actual, *expected), -1);
    EXPECT_TRUE(ColoursOf(*actual, rect).count(kFore));

    // Sheet mode with the smallest width: every glyph far to the left, nothing drawn.
    s.m_nCharWidth = std::numeric_limits<std::int32_t>::min();
    s.m_bUseShadow = 1;
    s.m_nShadowSize = std::numeric_limits<std::int32_t>::min();
    gdi::DeviceContext dc(*actual);
    RenderGlyphs(dc, s, rect, RenderMode::Sheet);
    EXPECT_EQ(ColoursOf(*actual, rect), std::set<COLORREF>{kBack});
}
