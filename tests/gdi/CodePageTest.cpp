/*
 * Checks the translation between the bytes of a character set and Unicode in both directions.
 * Single bytes are looked up with ToUnicode, whole strings go through Encode and Decode, and the
 * last test ties the directions together with a round trip.
 */
#include "gdi/CodePage.h"
#include "gdi/GdiTypes.h"

#include <gtest/gtest.h>

using namespace gdi;

namespace {

// An expected value of 0xFFFF stands for a byte that has no character in the page.
struct ByteCase {
    std::uint8_t charSet;
    std::uint8_t code;
    char32_t unicode;
};

} // namespace

TEST(CodePage, MapsBytesThroughTheCharacterSetsPage)
{
    const ByteCase cases[] = {
        {ANSI_CHARSET, 'A', U'A'},
        {ANSI_CHARSET, 0x80, U'\u20AC'},
        {DEFAULT_CHARSET, 0xE9, U'\u00E9'},
        {ANSI_CHARSET, 0x81, 0xFFFF},          // the page has nothing there
        {ANSI_CHARSET, 0x9D, 0xFFFF},
        {RUSSIAN_CHARSET, 0xC6, U'\u0416'},    // Zhe
        {GREEK_CHARSET, 0xC1, U'\u0391'},
        {EASTEUROPE_CHARSET, 0x8A, U'\u0160'},
        {TURKISH_CHARSET, 0xD0, U'\u011E'},
        {HEBREW_CHARSET, 0xE0, U'\u05D0'},
        {ARABIC_CHARSET, 0xC7, U'\u0627'},
        {BALTIC_CHARSET, 0xC0, U'\u0104'},
        {VIETNAMESE_CHARSET, 0xC3, U'\u0102'}, // a letter the page could combine
        {THAI_CHARSET, 0xA1, U'\u0E01'},
        {OEM_CHARSET, 0xB0, U'\u2591'},
        {SHIFTJIS_CHARSET, 0x80, U'\u20AC'},   // multi-byte sets read as Windows-1252
        {SYMBOL_CHARSET, 0x41, 0xF041},
    };
    for (const ByteCase& c : cases) {
        const CodePage page(c.charSet);
        EXPECT_EQ(page.ToUnicode(c.code), c.unicode)
            << "set " << int(c.charSet) << " code " << int(c.code);
    }
}

TEST(CodePage, EncodesWithQuestionMarksForMissingCharacters)
{
    const CodePage ansi(ANSI_CHARSET);
    // The literal is split after \x80 because a hexadecimal escape takes in every hex digit that
    // follows, and A is one.
    EXPECT_EQ(ansi.Encode(U"\u20ACA\u00E9"), "\x80" "A\xE9");
    EXPECT_EQ(ansi.Encode(U"\u0416x"), "?x");
    const CodePage russian(RUSSIAN_CHARSET);
    EXPECT_EQ(russian.Encode(U"\u0416"), "\xC6");
    EXPECT_EQ(russian.Encode(U"\u00E9"), "?");
    EXPECT_EQ(ansi.Name(), "CP1252");
    EXPECT_EQ(russian.Name(), "CP1251");
}

TEST(CodePage, DecodeIsTheInverseOfEncodeForEveryMappedByte)
{
    for (std::uint8_t set : {ANSI_CHARSET, RUSSIAN_CHARSET, GREEK_CHARSET, OEM_CHARSET}) {
        const CodePage page(set);
        std::string all;
        // Unmapped bytes are left out because they cannot come back: in the ANSI page 0x81 decodes
        // to U+FFFD, which the page lacks, so encoding it would give a question mark.
        for (int c = 1; c < 256; ++c)
            if (page.ToUnicode(std::uint8_t(c)) != 0xFFFF)
                all.push_back(char(c));
        EXPECT_EQ(page.Encode(page.Decode(all)), all) << "set " << int(set);
    }
    // A byte the page leaves empty reads as the replacement character.
    EXPECT_EQ(CodePage(ANSI_CHARSET).Decode("\x81"), U"\uFFFD");
}
