/*
 * Exercises the INI store beneath the settings: text goes in through SetText or Load, GetValue,
 * GetString and GetInt look keys up, WriteString and WriteInt edit lines, and Text, FileBytes and
 * Save give the result back. Most tests work in memory and compare exact text or bytes, so a
 * change to line ends, key spelling or encoding shows up as a failure. The last two go through a
 * scratch directory, where order matters: what Load met at the path decides whether a later Save
 * may write there.
 */
#include "settings/PrivateProfile.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <limits>

#include <filesystem>

namespace {

// The path is a dummy: the tests that use this helper call neither Load nor Save on the profile,
// so no file of that name is needed.
PrivateProfile FromText(std::string_view text)
{
    PrivateProfile profile("unused.ini");
    profile.SetText(text);
    return profile;
}

// Text of ASCII, Latin and astral characters as UTF-16 bytes after a byte order mark.
std::string Utf16Bytes(std::u16string_view text, bool bigEndian)
{
    // The byte order mark comes first and each unit follows in the same order: U+00E9 becomes 00
    // E9 big-endian and E9 00 little-endian. A character beyond the BMP is already two units here,
    // so it takes four bytes.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

} // namespace

TEST(PrivateProfile, ReadsValuesWithThePlatformsRules)
{
    const PrivateProfile p = FromText(
        "ORPHAN=before any section\n"
        "; a comment\n"
        "[Resources]\n"
        "  PaletteFile  =  /pal/game.pcx  \n"
        "Quoted=\"  spaced  \"\n"
        "Single='x'\n"
        "Unmatched=\"abc'\n"
        "Lone=\"\n"
        "Empty=\n"
        "Dup=first\n"
        "dup=second\n"
        "NoEquals\n"
        ";Commented=1\n"
        "[OTHER]\n"
        "ONLYHERE=1\n"
        "[resources]\n"
        "LATER=from the same section named again\n");
    // An empty optional means that no such key exists, which differs from a key with an empty
    // value: EMPTY gives "" while NOEQUALS, a line without "=", gives nothing.
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    } cases[] = {
        {"RESOURCES", "PALETTEFILE", "/pal/game.pcx"},
        {"resources", "palettefile", "/pal/game.pcx"},
        {"RESOURCES", "QUOTED", "  spaced  "},
        {"RESOURCES", "SINGLE", "x"},
        {"RESOURCES", "UNMATCHED", "\"abc'"},
        {"RESOURCES", "LONE", "\""},
        {"RESOURCES", "EMPTY", ""},
        {"RESOURCES", "DUP", "first"},
        {"RESOURCES", "LATER", "from the same section named again"},
        {"RESOURCES", "NOEQUALS", std::nullopt},
        {"RESOURCES", "COMMENTED", std::nullopt},
        {"RESOURCES", ";COMMENTED", std::nullopt},
        {"RESOURCES", "ONLYHERE", std::nullopt},
        {"RESOURCES", "ORPHAN", std::nullopt},
        {"MISSING", "DUP", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.GetValue(c.section, c.key), c.value) << c.section << " " << c.key;
}

TEST(PrivateProfile, TextValuesStopAtAZeroByteAndAt4095Bytes)
{
    const std::string longValue(5000, 'v');
    // The zero byte is added as a counted string because a literal would end at it. SPLIT holds
    // 4094 + 2 = 4096 bytes, one over the limit, so a plain cut at 4095 would keep the lead byte
    // 0xC3 alone.
    const PrivateProfile p =
        FromText("[S]\nLONG=" + longValue + "\nZERO=ab" + std::string(1, '\0') + "cd\n" +
                 "SPLIT=" + std::string(4094, 'v') + "\xC3\xA9\n");
    EXPECT_EQ(p.GetString("S", "LONG"), std::string(4095, 'v'));
    EXPECT_EQ(p.GetString("S", "SPLIT"), std::string(4094, 'v'));  // not half an é
    EXPECT_EQ(p.GetString("S", "ZERO"), "ab");
    EXPECT_EQ(p.GetString("S", "MISSING", "fallback"), "fallback");
}

TEST(PrivateProfile, NumbersAreTheLeadingDecimalIntegerSaturated)
{
    // Digits beyond the 32-bit range stick at the nearer end instead of wrapping: 2147483648 gives
    // 2147483647.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"12", 12},
        {"-16", -16},
        {"+7", 7},
        {" \t42abc", 42},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"- 5", 0},
        {"0x10", 0},
        {"1e5", 1},
        {"2147483647", kMax},
        {"2147483648", kMax},
        {"-2147483648", kMin},
        {"-2147483649", kMin},
        {"99999999999", kMax},
        {"-99999999999999999999999999999999999999", kMin},
        {"000000000000000000000000000000042", 42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrivateProfile::ParseInt(c.text), c.value) << c.text;

    // Quotes are stripped before the number is parsed, so "15" in quotes gives 15. The default 8
    // stands in for a missing key, not for a value that fails to parse.
    const PrivateProfile p = FromText("[S]\nWORD=abc\nNUM=\"15\"\n");
    EXPECT_EQ(p.GetInt("S", "WORD", 8), 0);  // present but not a number
    EXPECT_EQ(p.GetInt("S", "NUM", 8), 15);
    EXPECT_EQ(p.GetInt("S", "MISSING", 8), 8);
}

TEST(PrivateProfile, WritesInPlaceAppendsToTheSectionAndKeepsEverythingElse)
{
    PrivateProfile p = FromText(
        "; settings\n"
        "[RESOURCES]\n"
        "Format=1\n"
        "NoEquals\n"
        "FORMAT=duplicate\n"
        "\n"
        "[OTHER]\n"
        "KEY=kept\n");
    // Names match without regard to case, but the line keeps its own spelling "Format", and the
    // later FORMAT=duplicate stays because the first of two equal keys is the one in use.
    p.WriteInt("resources", "FORMAT", 2);
    // A new key goes after the section's last filled line, ahead of the blank line that separates
    // it from [OTHER].
    p.WriteString("RESOURCES", "NEWKEY", "new");
    p.WriteString("ADDED", "A", "1");
    // The value is cut at its first line end. Otherwise the rest would land in the file as a key
    // of its own, INJECTED.
    p.WriteString("OTHER", "KEY2", "line\r\nINJECTED=1");
    EXPECT_EQ(p.Text(),
              "; settings\n"
              "[RESOURCES]\n"
              "Format=2\n"
              "NoEquals\n"
              "FORMAT=duplicate\n"
              "NEWKEY=new\n"
              "\n"
              "[OTHER]\n"
              "KEY=kept\n"
              "KEY2=line\n"
              "\n"
              "[ADDED]\n"
              "A=1\n");
}

// Every encoding and line end reads the same values, and a rewrite is the whole file in
// the encoding it was read in (UTF-16 stays UTF-16; the ANSI code page becomes UTF-8),
// with the file's first line end.
TEST(PrivateProfile, LineEndsAndEncodingsReadAlikeAndSurviveARewrite)
{
    // "v\u00e9\U0001F600": a letter, a Latin letter beyond ASCII, a character beyond the BMP.
    const std::string value = "v\xC3\xA9\xF0\x9F\x98\x80";
    const std::u16string value16 = u"v\u00e9\U0001F600";
    // The field rewritten is the whole file after N=1 is added. In the mixed case the first line
    // end is CR, so the LF and CR LF lines turn to CR too; with no line end to copy, CR LF is
    // used. A last line without an end gets one before the new key.
    struct Case {
        const char* name;
        std::string bytes;
        std::string value;
        std::string rewritten;
    } cases[] = {
        {"LF", "[S]\nK=v\n", "v", "[S]\nK=v\nN=1\n"},
        {"CR LF", "[S]\r\nK=v\r\n", "v", "[S]\r\nK=v\r\nN=1\r\n"},
        {"CR", "[S]\rK=v\r", "v", "[S]\rK=v\rN=1\r"},
        {"mixed, CR first", "[S]\rK=v\nL=w\r\n", "v", "[S]\rK=v\rL=w\rN=1\r"},
        {"BOM", "\xEF\xBB\xBF[S]\nK=v", "v", "\xEF\xBB\xBF[S]\nK=v\nN=1\n"},
        {"no line end at all", "[S]", "", "[S]\r\nN=1\r\n"},
        {"UTF-8 without BOM", "[S]\nK=" + value + "\n", value, "[S]\nK=" + value + "\nN=1\n"},
        {"UTF-16 LE", Utf16Bytes(u"[S]\r\nK=" + value16 + u"\r\n", false), value,
         Utf16Bytes(u"[S]\r\nK=" + value16 + u"\r\nN=1\r\n", false)},
        {"UTF-16 BE, CR", Utf16Bytes(u"[S]\rK=" + value16 + u"\r", true), value,
         Utf16Bytes(u"[S]\rK=" + value16 + u"\rN=1\r", true)},
        {"UTF-16 LE, lone surrogate", Utf16Bytes(u"[S]\nK=v\xD800\n", false), "v\xEF\xBF\xBD",
         Utf16Bytes(u"[S]\nK=v\uFFFD\nN=1\n", false)},
        {"ANSI code page", "[S]\nK=D\xFCr\n", "D\xC3\xBCr", "[S]\nK=D\xC3\xBCr\nN=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrivateProfile p = FromText(c.bytes);
        EXPECT_EQ(p.GetString("S", "K"), c.value);
        p.WriteInt("S", "N", 1);
        EXPECT_EQ(p.FileBytes(), c.rewritten);
    }
    // Bytes that are not UTF-8 (a Linux file name in another encoding) read back as they
    // were written, not as the ANSI code page.
    PrivateProfile p = FromText("[S]\nK=v\n");
    p.WriteString("S", "P", "D\xFCr.raw");
    EXPECT_EQ(FromText(p.FileBytes()).GetString("S", "P"), "D\xFCr.raw");
}

TEST(PrivateProfile, MissingFileIsEmptyAndSaveCreatesIt)
{
    ScratchDir dir;
    PrivateProfile p(dir.Path("new.ini"));
    // A file that does not exist counts as an empty profile, so Load succeeds and the later Save
    // may create it.
    EXPECT_TRUE(p.Load());
    EXPECT_EQ(p.GetValue("S", "K"), std::nullopt);
    p.WriteString("S", "K", "v");
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(ReadBytes(dir.Path("new.ini")), "[S]\r\nK=v\r\n");

    // A second object reads the file, so the value must come from the disk and not from the memory
    // of the first.
    PrivateProfile again(dir.Path("new.ini"));
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetString("S", "K"), "v");
}

TEST(PrivateProfile, FileThatCannotBeReadIsNeverOverwritten)
{
    ScratchDir dir;
    // A directory under the file's name exists but cannot be read as a file, which makes Load fail
    // where a missing path would not. Save then refuses as well, since writing would replace
    // contents that were not seen.
    ASSERT_TRUE(std::filesystem::create_directory(dir.Path("dir.ini")));
    PrivateProfile p(dir.Path("dir.ini"));
    EXPECT_FALSE(p.Load());
    p.WriteString("S", "K", "v");
    EXPECT_FALSE(p.Save());

    // A missing parent directory still reads as a missing file, but Save does not create the
    // directory and so fails.
    PrivateProfile missingDir(dir.Path("nowhere/x.ini"));
    EXPECT_TRUE(missingDir.Load());
    missingDir.WriteString("S", "K", "v");
    EXPECT_FALSE(missingDir.Save());
}
