/*
 * Computes the numbers and names that describe a drawn sheet to a BMFont reader. DescribeSheet
 * creates the font again from the settings, walks the character codes in drawing order, and turns
 * each usable one into a cell rectangle with its pen offset and advance. The codes kept on that
 * walk then supply the kerning pairs, so a pair refers to listed characters only.
 */
#include "sheet/BmFontDescriptor.h"

#include "gdi/CodePage.h"
#include "gdi/Font.h"
#include "sheet/GlyphRenderer.h"

#include <cassert>
#include <cmath>
#include <set>

std::string CharSetName(std::uint8_t charSet)
{
    switch (charSet) {
    case gdi::ANSI_CHARSET: return "ANSI";
    case gdi::DEFAULT_CHARSET: return "DEFAULT";
    case gdi::SYMBOL_CHARSET: return "SYMBOL";
    case 77: return "MAC";
    case gdi::SHIFTJIS_CHARSET: return "SHIFTJIS";
    case gdi::HANGUL_CHARSET: return "HANGUL";
    case 130: return "JOHAB";
    case gdi::GB2312_CHARSET: return "GB2312";
    case gdi::CHINESEBIG5_CHARSET: return "CHINESEBIG5";
    case gdi::GREEK_CHARSET: return "GREEK";
    case gdi::TURKISH_CHARSET: return "TURKISH";
    case gdi::VIETNAMESE_CHARSET: return "VIETNAMESE";
    case gdi::HEBREW_CHARSET: return "HEBREW";
    case gdi::ARABIC_CHARSET: return "ARABIC";
    case gdi::BALTIC_CHARSET: return "BALTIC";
    case gdi::RUSSIAN_CHARSET: return "RUSSIAN";
    case gdi::THAI_CHARSET: return "THAI";
    case gdi::EASTEUROPE_CHARSET: return "EASTEUROPE";
    case gdi::OEM_CHARSET: return "OEM";
    // The byte is promoted to int here, so the result is decimal digits and not a character.
    default: return std::to_string(charSet);
    }
}

BmFontDescriptor DescribeSheet(const FontSheetSettings& settings, const SheetLayout& layout,
                               std::string page)
{
    assert(settings.m_pLogFont);
    const gdi::LOGFONT& description = *settings.m_pLogFont;
    const std::unique_ptr<gdi::Font> font = gdi::Font::Create(description);
    const gdi::TEXTMETRIC& metrics = font->Metrics();
    const std::array<std::int32_t, 256>& advances = font->AdvanceWidths();
    const gdi::CodePage codePage(description.lfCharSet);

    BmFontDescriptor d;
    d.face = settings.m_strFaceName;
    d.size = std::int32_t(std::lround(font->EmPixels()));
    d.bold = description.lfWeight >= gdi::FW_SEMIBOLD;
    d.italic = description.lfItalic != 0;
    d.charset = CharSetName(description.lfCharSet);
    d.smooth = font->AntiAliased();
    d.outline = settings.m_bUseOutline ? settings.m_nOutlineSize : 0;
    d.lineHeight = metrics.tmHeight;
    d.base = metrics.tmAscent;
    d.scaleW = std::int32_t(layout.sheetWidth);
    d.scaleH = std::int32_t(layout.sheetHeight);
    d.page = std::move(page);

    // The cells in the order they are drawn; the digit sheet ends in the space's cell.
    std::vector<std::uint8_t> codes;
    for (const std::uint8_t code : SheetCharacters(settings))
        codes.push_back(code);
    if (settings.m_nFormat == kFormatDigits)
        codes.push_back(settings.m_digitTable[kDigitCount - 1]);

    std::vector<std::uint8_t> described;
    // The insert comes last in the test below, so a code without a glyph does not claim its
    // character from a later code that has one.
    std::set<std::uint32_t> ids;
    // i counts skipped cells as well, so the cells after a gap keep their true place. If a row
    // held 16 cells of 10 by 12 pixels, i = 18 would give x = 20 and y = 12.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::uint8_t code = codes[i];
        const char32_t unicode = codePage.ToUnicode(code);
        // A code of no character, or one that the font draws as its missing-glyph symbol,
        // names nothing that text can ask for; two codes of one character keep the first.
        if (unicode == gdi::CodePage::kUnmapped || !font->HasGlyph(code) ||
            !ids.insert(std::uint32_t(unicode)).second)
            continue;
        BmFontChar c;
        c.id = std::uint32_t(unicode);
        c.x = std::int32_t(std::int64_t(i % kCellsPerRow) * layout.cellWidth);
        c.y = std::int32_t(std::int64_t(i / kCellsPerRow) * layout.cellHeight);
        c.width = std::int32_t(layout.cellWidth);
        c.height = std::int32_t(layout.cellHeight);
        // The renderer centres each character's advance in the character width, with the
        // character's origin on the cell's top edge.
        c.xoffset = -std::int32_t((std::int64_t(settings.m_nCharWidth) - advances[code]) / 2);
        c.yoffset = 0;
        // The advance is the font's own, not the cell's width. With a character width of 16 and an
        // advance of 9, xoffset is -3 (7 / 2 cut towards zero) and the pen moves 9; an advance of
        // 20 gives an xoffset of +2.
        c.xadvance = advances[code];
        d.chars.push_back(c);
        described.push_back(code);
    }

    if (font->HasKerning()) {
        for (const std::uint8_t first : described) {
            // Kerning depends on order, so both orders of a pair are asked for, and each code with
            // itself: up to 256 x 256 calls. Pairs with an amount of zero are left out.
            for (const std::uint8_t second : described) {
                if (const std::int32_t amount = font->Kerning(first, second))
                    d.kernings.push_back({std::uint32_t(codePage.ToUnicode(first)),
                                          std::uint32_t(codePage.ToUnicode(second)), amount});
            }
        }
    }
    return d;
}
