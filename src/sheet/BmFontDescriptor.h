#pragma once
// What a BMFont descriptor says of a sheet: where each character's cell lies in the
// image, where the cell puts the character's origin, how far the character advances,
// the font's line height and baseline, and its kerning pairs. Characters are named by
// their Unicode code points, read through the code page of the font's character set.

#include "sheet/SheetGenerator.h"

#include <cstdint>
#include <string>
#include <vector>

struct BmFontChar {
    std::uint32_t id = 0;  // Unicode code point
    std::int32_t x = 0, y = 0, width = 0, height = 0;  // the cell in the image
    // From the pen position on the line's top to the cell's top-left corner.
    std::int32_t xoffset = 0, yoffset = 0;
    std::int32_t xadvance = 0;
};

struct BmFontKerning {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::int32_t amount = 0;
};

struct BmFontDescriptor {
    std::string face;
    std::int32_t size = 0;  // em size in pixels
    bool bold = false;
    bool italic = false;
    std::string charset;  // the font description's character set, by its Windows name
    bool smooth = false;  // anti-aliased glyphs
    std::int32_t outline = 0;  // the outline's pen width; 0 without one
    std::int32_t lineHeight = 0;  // ascent + descent
    std::int32_t base = 0;        // ascent: from the line's top to the baseline
    std::int32_t scaleW = 0;      // the image's size
    std::int32_t scaleH = 0;
    std::string page;  // the image's file, as the descriptor names it
    std::vector<BmFontChar> chars;
    std::vector<BmFontKerning> kernings;
};

// The Windows name of a character set as BMFont writes it ("ANSI", "RUSSIAN"), or its
// number for one without a name.
std::string CharSetName(std::uint8_t charSet);

// The descriptor of the sheet that the settings draw at that layout (a sheet that
// GenerateSheet has just made), its image named page. A cell is described when its code
// is a character of the code page that the font has a glyph for; the digit sheet's last
// cell is the space. The settings must hold a font.
BmFontDescriptor DescribeSheet(const FontSheetSettings& settings, const SheetLayout& layout,
                               std::string page);
