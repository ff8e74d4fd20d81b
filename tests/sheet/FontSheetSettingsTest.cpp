/*
 * Pins the settings record's starting values, the shadow's share in the cell size, and the byte
 * order of palette entries.
 */
#include "sheet/FontSheetSettings.h"

#include <gtest/gtest.h>

TEST(FontSheetSettings, DefaultsAsConstructed)
{
    FontSheetSettings s;
    EXPECT_EQ(s.PaletteColor(0), gdi::RGB(255, 255, 255));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(s.PaletteColor(i), 0u);
    EXPECT_EQ(s.m_nFormat, -1);
    EXPECT_EQ(s.m_bGenerateWdl, 1);
    EXPECT_EQ(s.m_nCharWidth, 1);
    EXPECT_EQ(s.m_strPreviewText, "AaBbCcWWW123!:?");
    EXPECT_EQ(std::string(s.m_digitTable.begin(), s.m_digitTable.end()), "0123456789 ");
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(s.m_charTable[std::size_t(i)], i);
    EXPECT_EQ(s.m_pLogFont, nullptr);
}

TEST(FontSheetSettings, CellSizesCountTheShadowOnlyWhileOn)
{
    FontSheetSettings s;
    s.m_nCharWidth = 12;
    s.m_nCharHeight = 16;
    // Set while the shadow is still off, so the cell stays 12 by 16; switching it on adds 3 to
    // both, giving 15 by 19.
    s.m_nShadowSize = 3;
    EXPECT_EQ(s.CellWidth(), 12);
    EXPECT_EQ(s.CellHeight(), 16);
    s.m_bUseShadow = 1;
    EXPECT_EQ(s.CellWidth(), 15);
    EXPECT_EQ(s.CellHeight(), 19);
}

TEST(FontSheetSettings, PaletteColorIsRedGreenBlueFromBlueGreenRedBytes)
{
    FontSheetSettings s;
    s.m_palette[3 * 5 + 0] = 10;  // blue
    s.m_palette[3 * 5 + 1] = 20;  // green
    s.m_palette[3 * 5 + 2] = 30;  // red
    // Red is the low byte of the colour: 30 + 20 * 256 + 10 * 65536 = 660510.
    EXPECT_EQ(s.PaletteColor(5), 660510u);
}
