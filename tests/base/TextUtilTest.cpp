/*
 * Checks the text helpers by feeding them literal strings and comparing results byte for byte. The
 * cases share no state and concentrate on edges: empty or all-blank text, embedded NULs, bytes
 * beyond ASCII, and limits that fall inside a multi-byte character.
 */
#include "base/TextUtil.h"

#include <gtest/gtest.h>

TEST(TextUtil, TrimRemovesAllSixBlanksAtBothEndsOnly)
{
    std::string text = " \t\n\v\f\ra b\r\f\v\n\t ";
    TrimWhiteSpace(text);
    EXPECT_EQ(text, "a b");
    // With nothing but blanks, the trims from both ends meet and must leave an empty string.
    std::string blanks = " \t \r\n";
    TrimWhiteSpace(blanks);
    EXPECT_EQ(blanks, "");
}

TEST(TextUtil, CleanNameKeepsOnlyAsciiLettersAndDigitsPositionByPosition)
{
    EXPECT_EQ(CleanName("Sans Serif 10 Pt."), "Sans_Serif_10_Pt_");
    // Each byte of a multi-byte character becomes one '_'; the length stays.
    EXPECT_EQ(CleanName("Caf\xC3\xA9-9z"), "Caf___9z");
    // The explicit length 5 carries the bytes past the embedded NUL, where a plain literal would
    // end after "a".
    EXPECT_EQ(CleanName(std::string("a\0b\x7F\xFF", 5)), "a_b__");
}

TEST(TextUtil, ExtensionTestComparesTheLastCharactersIgnoringCase)
{
    struct Case {
        const char* path;
        bool pcx;
    } cases[] = {
        {"GAME.PCX", true}, {"dir/game.Pcx", true}, {".pcx", true},   {"pal.pcx.raw", false},
        {"palette", false}, {"pcx", false},         {"", false},      {"a.pcxx", false},
        {"a.PcX", true},    {"a\\b.pcx", true},
    };
    // The dot is part of the match, so ".pcx" alone passes while "pcx", shorter than the
    // extension, fails.
    for (const Case& c : cases)
        EXPECT_EQ(HasExtension(c.path, ".pcx"), c.pcx) << c.path;
}

TEST(TextUtil, CutNeverSplitsAUtf8Character)
{
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    EXPECT_EQ(CutAtCharacterBoundary("abcdef", 4), "abcd");
    EXPECT_EQ(CutAtCharacterBoundary("ab", 4), "ab");
    // Byte 4 falls inside the euro sign (bytes 3 to 5), so the cut moves back to 2; in the next
    // case the sign ends exactly at 4 and stays.
    EXPECT_EQ(CutAtCharacterBoundary("ab" + euro, 4), "ab");
    EXPECT_EQ(CutAtCharacterBoundary("a" + euro + "b", 4), "a" + euro);
    EXPECT_EQ(CutAtCharacterBoundary("abc" + euro, 4), "abc");
    // Not UTF-8 (a run of continuation bytes): a plain byte cut.
    EXPECT_EQ(CutAtCharacterBoundary("\x80\x80\x80\x80\x80\x80", 4), "\x80\x80\x80\x80");
}

TEST(TextUtil, PrintableWritesControlCharactersAsHex)
{
    // The split literals keep the 'e' out of the hex escape before it, which would otherwise take
    // it as another digit.
    const struct {
        std::string text;
        bool keepLineBreaks;
        std::string printed;
    } cases[] = {
        {"plain text", false, "plain text"},
        {"\x1B]0;x\a:1", false, "\\x1B]0;x\\x07:1"},
        {std::string("nul\0end", 7), false, "nul\\x00end"},
        {"del\x7F", false, "del\\x7F"},
        {"two\nlines\r", false, "two\\x0Alines\\x0D"},
        {"two\nlines\r", true, "two\nlines\\x0D"},
        {"Gr\xC3\xBC\xC3\x9F" "e", false, "Gr\xC3\xBC\xC3\x9F" "e"},  // UTF-8 stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(Printable(c.text, c.keepLineBreaks), c.printed) << c.printed;
}
