/*
 * Pins down how INI text is parsed, edited in memory and stored. The parsing and editing cases put
 * text straight into a profile and look at the values or at the whole text after a write; the disk
 * cases work in a scratch directory and go through Load, write and Save in that order. A write
 * changes the text in memory, and Save is what brings it to the file. A Load that fails must be
 * followed by a Save that fails.
 */
#include "settings/PrivateProfile.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <limits>

#include <filesystem>

namespace {

// The tests that use this call neither Load nor Save, so the file name is a mere placeholder and
// no such file is read or made.
PrivateProfile FromText(std::string_view text)
{
    PrivateProfile profile("unused.ini");
    profile.SetText(text);
    return profile;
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
    // An empty optional means that the key is absent, which differs from EMPTY, a key present with
    // an empty value. Names match without regard to case, blanks around name and value go, and one
    // matching pair of quotes is taken off, while an unmatched or lone quote stays. Text inside
    // the quotes keeps its blanks.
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
    // The zero byte is appended as a string of length one, because inside a literal it would end
    // the text there and "cd" would be lost before the profile saw it.
    const PrivateProfile p =
        FromText("[S]\nLONG=" + longValue + "\nZERO=ab" + std::string(1, '\0') + "cd\n");
    EXPECT_EQ(p.GetString("S", "LONG"), std::string(4095, 'v'));
    EXPECT_EQ(p.GetString("S", "ZERO"), "ab");
    EXPECT_EQ(p.GetString("S", "MISSING", "fallback"), "fallback");
}

TEST(PrivateProfile, NumbersAreTheLeadingDecimalIntegerSaturated)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Blanks and one sign may come before the digits, and reading stops at the first other
    // character, so "1e5" gives 1 and "0x10" gives 0. The sign must touch the digits. Saturation
    // goes by value and not by digit count: 2147483648 is one too large and becomes kMax, while a
    // long run of zeros before 42 still gives 42.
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

    // The default of 8 replaces a missing key, not an unusable value, and the quotes around 15
    // come off before the number is parsed.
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
    // The first match is changed and keeps its spelling "Format"; the later duplicate stays, as
    // reads take the first one anyway. NEWKEY then goes in before the blank line that closes the
    // section.
    p.WriteInt("resources", "FORMAT", 2);
    p.WriteString("RESOURCES", "NEWKEY", "new");
    p.WriteString("ADDED", "A", "1");
    // The value is cut at the line break, otherwise INJECTED=1 would become a key of its own.
    // ADDED already follows this section, so the new key must be inserted and not put at the end
    // of the text.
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

TEST(PrivateProfile, LineEndsAndByteOrderMarkReadAlikeAndSurviveARewrite)
{
    // Added lines take the line end the text already uses, and CR LF where it has none. In the BOM
    // case the last line is unterminated and must be closed before N=1 is added, or the two would
    // run together.
    struct Case {
        const char* name;
        std::string text;
        std::string rewritten;
    } cases[] = {
        {"LF", "[S]\nK=v\n", "[S]\nK=v\nN=1\n"},
        {"CR LF", "[S]\r\nK=v\r\n", "[S]\r\nK=v\r\nN=1\r\n"},
        {"BOM", "\xEF\xBB\xBF[S]\nK=v", "\xEF\xBB\xBF[S]\nK=v\nN=1\n"},
        {"no line end at all", "[S]", "[S]\r\nN=1\r\n"},
    };
    for (const Case& c : cases) {
        PrivateProfile p = FromText(c.text);
        EXPECT_EQ(p.GetString("S", "K"), c.text == "[S]" ? "" : "v") << c.name;
        p.WriteInt("S", "N", 1);
        EXPECT_EQ(p.Text(), c.rewritten) << c.name;
    }
}

TEST(PrivateProfile, MissingFileIsEmptyAndSaveCreatesIt)
{
    ScratchDir dir;
    PrivateProfile p(dir.Path("new.ini"));
    // A file that does not exist counts as a successful load of nothing, which is what allows the
    // later Save to create it.
    EXPECT_TRUE(p.Load());
    EXPECT_EQ(p.GetValue("S", "K"), std::nullopt);
    p.WriteString("S", "K", "v");
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(ReadBytes(dir.Path("new.ini")), "[S]\r\nK=v\r\n");

    // A second object proves that the value came from the disk and not from the memory of the
    // first.
    PrivateProfile again(dir.Path("new.ini"));
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetString("S", "K"), "v");
}

TEST(PrivateProfile, FileThatCannotBeReadIsNeverOverwritten)
{
    ScratchDir dir;
    // A directory under the file's name is a path that exists but cannot be read as a file, for
    // root as well.
    ASSERT_TRUE(std::filesystem::create_directory(dir.Path("dir.ini")));
    PrivateProfile p(dir.Path("dir.ini"));
    EXPECT_FALSE(p.Load());
    p.WriteString("S", "K", "v");
    EXPECT_FALSE(p.Save());

    // Here nothing exists to be read, so Load succeeds; Save fails because it does not create the
    // directory.
    PrivateProfile missingDir(dir.Path("nowhere/x.ini"));
    EXPECT_TRUE(missingDir.Load());
    missingDir.WriteString("S", "K", "v");
    EXPECT_FALSE(missingDir.Save());
}
