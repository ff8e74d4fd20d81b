/*
 * Checks that measuring the record's font refreshes the cell height under both width rules, while
 * the width changes to the largest advance only under Widest.
 */
#include "sheet/FontMetrics.h"

#include "gdi/Font.h"
#include "sheet/FontChoice.h"
#include "sheet/FontSheetSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(FontMetrics, HeightAlwaysWidthOnRequest)
{
    FontSheetSettings s;
    TakeChosenFont(s, ChosenFontDescription("DejaVu Sans", 12, false, false), 12);
    const auto font = gdi::Font::Create(*s.m_pLogFont);
    const auto& widths = font->AdvanceWidths();
    const std::int32_t widest = *std::max_element(widths.begin(), widths.end());

    // Preset so that Keep can be seen to leave the width alone while the height is still taken.
    s.m_nCharWidth = 20;
    UpdateFontMetrics(s, CellWidthRule::Keep);
    EXPECT_EQ(s.m_nCharWidth, 20);
    EXPECT_EQ(s.m_nCharHeight, font->Metrics().tmHeight);
    EXPECT_EQ(s.m_nCharHeight, font->Metrics().tmAscent + font->Metrics().tmDescent);
    UpdateFontMetrics(s, CellWidthRule::Widest);
    EXPECT_EQ(s.m_nCharWidth, widest);
    EXPECT_GT(widest, 0);
}
