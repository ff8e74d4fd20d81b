#include "sheet/ClippedCharacters.h"

#include "gdi/DeviceContext.h"
#include "gdi/Font.h"
#include "gdi/Surface.h"
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/GlyphRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using gdi::COLORREF;

// Four distinct colours at indexes 0-3, a 256-character sheet.
FontSheetSettings Settings(const char* face, std::int32_t points, bool italic)
{
    FontSheetSettings s;
    const std::uint8_t colours[4][3] = {{10, 20, 30}, {250, 240, 230}, {0, 0, 200}, {200, 0, 0}};
    for (int i = 0; i < 4; ++i)
        std::copy(colours[i], colours[i] + 3, s.m_palette.begin() + i * 3);
    s.m_pLogFont = std::make_unique<gdi::LOGFONT>(ChosenFontDescription(face, points, false, italic));
    s.m_nFormat = kFormat256;
    return s;
}

std::int32_t FontHeight(const FontSheetSettings& s)
{
    return gdi::Font::Create(*s.m_pLogFont)->Metrics().tmHeight;
}

// How far past each edge of its cell one character's ink reaches, measured on what the
// renderer draws: the character alone as the preview text, in a rectangle wide enough to
// hold all of its ink, every pixel that is not background looked at.
ClippedCharacter MeasureDrawn(FontSheetSettings& s, std::uint8_t code)
{
    constexpr std::int32_t kSide = 240;
    auto surface = gdi::Surface::Create(kSide, kSide);
    s.m_strPreviewText = std::string(1, char(code));
    gdi::DeviceContext dc(*surface);
    const gdi::RECT rect{0, 0, kSide, kSide};
    RenderGlyphs(dc, s, rect, RenderMode::Preview);

    // The preview's centring, and the cell it puts the character in.
    const std::int64_t left = (kSide - std::int64_t(s.m_nCharWidth)) / 2;
    const std::int64_t top = (kSide - std::int64_t(s.m_nCharHeight)) / 2;
    const std::int64_t right = left + s.CellWidth();
    const std::int64_t bottom = top + s.CellHeight();
    const COLORREF back = s.PaletteColor(s.m_nBackIndex);
    ClippedCharacter reach;
    reach.code = code;
    for (std::int32_t y = 0; y < kSide; ++y) {
        for (std::int32_t x = 0; x < kSide; ++x) {
            if (surface->GetPixel(x, y) == back)
                continue;
            EXPECT_TRUE(x > 0 && y > 0 && x < kSide - 1 && y < kSide - 1)
                << "ink at the rectangle's edge: it may reach further";
            reach.left = std::max(reach.left, left - x);
            reach.top = std::max(reach.top, top - y);
            reach.right = std::max(reach.right, x + 1 - right);
            reach.bottom = std::max(reach.bottom, y + 1 - bottom);
        }
    }
    return reach;
}

struct Case {
    const char* name;
    const char* face;
    std::int32_t points;
    bool italic;
    std::int32_t charWidth;  // 0: the widest character
    std::int32_t shadow;     // 0: off
    std::int32_t outline;    // 0: off
    bool clips;              // some character reaches beyond its cell
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ClippedCharactersTest : public testing::TestWithParam<Case> {};

} // namespace

// Every code of the sheet, measured on the renderer's drawing, against the check: the
// same characters, each reaching exactly as far past each edge. The check runs once
// before anything is drawn with the setup and once after, when it takes the remembered
// ink instead of rendering again.
TEST_P(ClippedCharactersTest, NamesWhatTheRendererDrawsBeyondTheCell)
{
    const Case& c = GetParam();
    FontSheetSettings s = Settings(c.face, c.points, c.italic);
    s.m_nCharHeight = FontHeight(s);
    if (c.charWidth > 0) {
        s.m_nCharWidth = c.charWidth;
    } else {
        const auto widths = gdi::Font::Create(*s.m_pLogFont)->AdvanceWidths();
        s.m_nCharWidth = *std::max_element(widths.begin(), widths.end());
    }
    s.m_bUseShadow = c.shadow > 0;
    s.m_nShadowSize = std::max(c.shadow, 1);
    s.m_bUseOutline = c.outline > 0;
    s.m_nOutlineSize = std::max(c.outline, 1);

    const std::vector<ClippedCharacter> before = FindClippedCharacters(s);
    std::map<int, ClippedCharacter> drawn;
    for (int code = 0; code < 256; ++code) {
        const ClippedCharacter reach = MeasureDrawn(s, std::uint8_t(code));
        if (reach.left || reach.top || reach.right || reach.bottom)
            drawn[code] = reach;
    }
    const std::vector<ClippedCharacter> after = FindClippedCharacters(s);
    EXPECT_EQ(!drawn.empty(), c.clips);

    for (const auto* found : {&before, &after}) {
        ASSERT_EQ(found->size(), drawn.size());
        for (const ClippedCharacter& clipped : *found) {
            SCOPED_TRACE(clipped.code);
            EXPECT_EQ(clipped.cell, clipped.code);  // the 256-character sheet holds code i in cell i
            ASSERT_TRUE(drawn.contains(clipped.code));
            const ClippedCharacter& d = drawn[clipped.code];
            EXPECT_EQ(clipped.left, d.left);
            EXPECT_EQ(clipped.top, d.top);
            EXPECT_EQ(clipped.right, d.right);
            EXPECT_EQ(clipped.bottom, d.bottom);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faces, ClippedCharactersTest,
    testing::Values(
        // An italic face at its own pitch: the slant hangs over both sides.
        Case{"MonoOblique", "DejaVu Sans Mono", 12, true, 0, 0, 0, true},
        // A proportional italic: accents above the cell, more with shadow and outline.
        Case{"ObliqueShadowOutline", "DejaVu Sans", 12, true, 0, 2, 2, true},
        // A face without an italic, slanted by the renderer.
        Case{"SyntheticItalic", "DejaVu Sans Light", 16, true, 0, 0, 1, true},
        // Cells narrower than the widest character.
        Case{"Narrow", "DejaVu Sans", 10, false, 6, 1, 3, true},
        // An upright fixed-pitch face keeps its ink in its cell.
        Case{"Mono", "DejaVu Sans Mono", 12, false, 0, 0, 0, false}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Where it happens and where it does not, named: the slanted "W" of the italic fixed-pitch
// face hangs over the right edge of its cell; the upright face clips nothing.
TEST(ClippedCharacters, AnItalicOverhangsAndTheUprightFaceDoesNot)
{
    FontSheetSettings italic = Settings("DejaVu Sans Mono", 12, true);
    UpdateFontMetrics(italic, CellWidthRule::Widest);
    const std::vector<ClippedCharacter> overhangs = FindClippedCharacters(italic);
    const auto w = std::find_if(overhangs.begin(), overhangs.end(),
                                [](const ClippedCharacter& c) { return c.code == 'W'; });
    ASSERT_NE(w, overhangs.end());
    EXPECT_EQ(w->cell, 'W');
    EXPECT_GT(w->right, 0);

    FontSheetSettings upright = Settings("DejaVu Sans Mono", 12, false);
    UpdateFontMetrics(upright, CellWidthRule::Widest);
    EXPECT_TRUE(FindClippedCharacters(upright).empty());

    // The digit sheet holds "0" to "9" in cells 0 to 9.
    upright.m_nFormat = kFormatDigits;
    upright.m_nCharWidth = 4;
    const std::vector<ClippedCharacter> digits = FindClippedCharacters(upright);
    ASSERT_EQ(digits.size(), 10u);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        EXPECT_EQ(digits[i].cell, std::int32_t(i));
        EXPECT_EQ(digits[i].code, '0' + i);
    }

    upright.m_nFormat = 7;  // no sheet has this format: nothing is drawn, nothing clips
    EXPECT_TRUE(FindClippedCharacters(upright).empty());
}
