#include "sheet/BmFontDescriptor.h"

#include "gdi/Font.h"
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "sheet/FontSheetSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

FontSheetSettings Measured(const char* face, std::int32_t format, std::uint8_t charSet = 0)
{
    FontSheetSettings s;
    gdi::LOGFONT description = ChosenFontDescription(face, 12, false, false);
    description.lfCharSet = charSet;
    TakeChosenFont(s, description, 12);
    UpdateFontMetrics(s, CellWidthRule::Widest);
    s.m_nFormat = format;
    return s;
}

std::map<std::uint32_t, BmFontChar> ById(const BmFontDescriptor& d)
{
    std::map<std::uint32_t, BmFontChar> chars;
    for (const BmFontChar& c : d.chars)
        chars[c.id] = c;
    return chars;
}

} // namespace

// Each described cell is where the sheet draws its code, named by the code's character;
// codes of no character, or none the font has, are left out.
TEST(BmFontDescriptor, CellsOfTheCharactersTheFontHas)
{
    FontSheetSettings s = Measured("DejaVu Sans", kFormat256);
    s.m_bUseShadow = 1;
    s.m_nShadowSize = 3;
    const SheetLayout layout = ComputeSheetLayout(s);
    const BmFontDescriptor d = DescribeSheet(s, layout, "sheet.png");
    const auto chars = ById(d);
    const std::unique_ptr<gdi::Font> font = gdi::Font::Create(*s.m_pLogFont);

    EXPECT_EQ(d.lineHeight, font->Metrics().tmHeight);
    EXPECT_EQ(d.base, font->Metrics().tmAscent);
    EXPECT_EQ(d.size, 16);
    EXPECT_EQ(d.scaleW, layout.sheetWidth);
    EXPECT_EQ(d.scaleH, layout.sheetHeight);
    // Control codes and the holes of Windows-1252 (0x81, 0x8D, 0x8F, 0x90, 0x9D) name
    // nothing; 0x80 is the euro sign, in row 4, column 0.
    for (const std::uint32_t absent : {0u, 9u, 31u, 127u, 0x81u, 0x8Du, 0x8Fu, 0x90u, 0x9Du})
        EXPECT_FALSE(chars.contains(absent)) << absent;
    ASSERT_TRUE(chars.contains(0x20AC));
    const BmFontChar& euro = chars.at(0x20AC);
    EXPECT_EQ(euro.x, 0);
    EXPECT_EQ(euro.y, 4 * layout.cellHeight);
    ASSERT_TRUE(chars.contains('A'));
    const BmFontChar& a = chars.at('A');
    EXPECT_EQ(a.x, ('A' % 32) * layout.cellWidth);
    EXPECT_EQ(a.y, ('A' / 32) * layout.cellHeight);
    EXPECT_EQ(a.width, layout.cellWidth);
    EXPECT_EQ(a.height, layout.cellHeight);
    // The shadow widens the cell, not the character width its advance is centred in.
    EXPECT_EQ(a.xadvance, font->AdvanceWidths()['A']);
    EXPECT_EQ(a.xoffset, -(s.m_nCharWidth - a.xadvance) / 2);
    EXPECT_EQ(a.yoffset, 0);
    EXPECT_EQ(chars.at(0xFF).id, 0xFFu);  // ÿ
}

// A character wider than the character width starts left of its cell's edge: its offset
// is positive, truncated toward zero as the renderer centres it.
TEST(BmFontDescriptor, ANarrowCellMovesTheOriginOut)
{
    FontSheetSettings s = Measured("DejaVu Sans", kFormat128);
    s.m_nCharWidth = 4;
    const auto chars = ById(DescribeSheet(s, ComputeSheetLayout(s), "x.png"));
    const std::int32_t advance = chars.at('W').xadvance;
    ASSERT_GT(advance, 4);
    EXPECT_EQ(chars.at('W').xoffset, (advance - 4) / 2);
}

// A Cyrillic sheet names its upper half by Cyrillic letters (Windows-1251).
TEST(BmFontDescriptor, ACyrillicSheetMapsToCyrillicLetters)
{
    const FontSheetSettings s = Measured("DejaVu Sans", kFormat256, gdi::RUSSIAN_CHARSET);
    const SheetLayout layout = ComputeSheetLayout(s);
    const BmFontDescriptor d = DescribeSheet(s, layout, "x.png");
    EXPECT_EQ(d.charset, "RUSSIAN");
    const auto chars = ById(d);
    ASSERT_TRUE(chars.contains(0x0410));  // А at 0xC0
    EXPECT_EQ(chars.at(0x0410).x, (0xC0 % 32) * layout.cellWidth);
    EXPECT_EQ(chars.at(0x0410).y, (0xC0 / 32) * layout.cellHeight);
    EXPECT_TRUE(chars.contains(0x044F));  // я at 0xFF
    EXPECT_FALSE(chars.contains(0xC0));   // no À in this code page
}

// The digit sheet: ten digits and the space in its eleventh cell.
TEST(BmFontDescriptor, TheDigitSheetEndsInTheSpace)
{
    const FontSheetSettings s = Measured("DejaVu Sans", kFormatDigits);
    const SheetLayout layout = ComputeSheetLayout(s);
    const BmFontDescriptor d = DescribeSheet(s, layout, "x.png");
    ASSERT_EQ(d.chars.size(), 11u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(d.chars[i].id, '0' + i);
    EXPECT_EQ(d.chars[10].id, std::uint32_t(' '));
    EXPECT_EQ(d.chars[10].x, 10 * layout.cellWidth);
}

// Kerning comes from the font's kern table, for pairs of described characters only.
TEST(BmFontDescriptor, KerningFromTheFontsTable)
{
    const FontSheetSettings sans = Measured("DejaVu Sans", kFormat128);
    const BmFontDescriptor d = DescribeSheet(sans, ComputeSheetLayout(sans), "x.png");
    ASSERT_FALSE(d.kernings.empty());
    const auto chars = ById(d);
    const bool tw = std::any_of(d.kernings.begin(), d.kernings.end(), [](const BmFontKerning& k) {
        return k.first == 'T' && k.second == 'o' && k.amount < 0;
    });
    EXPECT_TRUE(tw);
    for (const BmFontKerning& k : d.kernings) {
        EXPECT_TRUE(chars.contains(k.first) && chars.contains(k.second));
        EXPECT_NE(k.amount, 0);
    }
    // DejaVu Sans Mono has no kern table.
    const FontSheetSettings mono = Measured("DejaVu Sans Mono", kFormat128);
    EXPECT_TRUE(DescribeSheet(mono, ComputeSheetLayout(mono), "x.png").kernings.empty());
}
