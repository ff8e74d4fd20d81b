#include "sheet/KeptFont.h"

#include "sheet/FontChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

// The same description and outline size give the same font, whose glyphs (filled and
// stroked) are the images it rendered before; any change of either gives a new font.
TEST(KeptFont, KeepsTheFontAndItsGlyphsUntilTheDescriptionOrOutlineChanges)
{
    KeptFont kept;
    EXPECT_EQ(kept.Current(), nullptr);
    const gdi::LOGFONT sans = ChosenFontDescription("DejaVu Sans", 12, false, false);
    gdi::Font& font = kept.For(sans, 2);
    const gdi::GlyphImage* glyph = &font.Glyph('A');
    const gdi::GlyphImage* ring = &font.Outline('A', 2);
    EXPECT_EQ(&kept.For(sans, 2), &font);
    EXPECT_EQ(&kept.For(sans, 2).Glyph('A'), glyph);
    EXPECT_EQ(&kept.For(sans, 2).Outline('A', 2), ring);

    gdi::LOGFONT changed[5] = {sans, sans, sans, sans, sans};
    changed[0].lfHeight -= 1;
    changed[1].lfCharSet = gdi::RUSSIAN_CHARSET;  // another code page
    changed[2].lfQuality = gdi::ANTIALIASED_QUALITY;
    changed[3].lfFaceName[0] = 'X';
    // Names that part only after 32 bytes, as long names beyond ASCII do on Windows, whose
    // descriptions hold 31 UTF-16 units.
    gdi::LOGFONT longName = sans;
    std::fill(std::begin(longName.lfFaceName), std::end(longName.lfFaceName), '\0');
    std::fill_n(longName.lfFaceName, 40, 'L');
    changed[4] = longName;
    changed[4].lfFaceName[39] = 'M';
    for (const gdi::LOGFONT& description : changed) {
        kept.For(&description == &changed[4] ? longName : sans, 2);
        const gdi::Font* before = kept.Current();
        gdi::Font& other = kept.For(description, 2);
        EXPECT_NE(&other, before);
        EXPECT_EQ(other.Description().lfHeight, description.lfHeight);
        EXPECT_EQ(other.Description().lfCharSet, description.lfCharSet);
    }
    const gdi::Font* before = &kept.For(sans, 2);
    EXPECT_NE(&kept.For(sans, 3), before);
    kept.Drop();
    EXPECT_EQ(kept.Current(), nullptr);
}
