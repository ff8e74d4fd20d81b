#include "gdi/ScriptCodePage.h"
#include "gdi/GdiTypes.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace gdi;

// Each page converts with the system's own tables (iconv here, Win32 under Windows): a
// character the page has becomes its bytes, and the first it lacks is named, never
// replaced by "?" or a look-alike.
TEST(ScriptCodePage, EncodesEachCharacterOrNamesTheFirstThePageLacks)
{
    struct Case {
        unsigned page;
        std::string text;
        std::string bytes;  // empty: refused
        std::string unfit;
    } cases[] = {
        {1252, "Blatt \xC3\xA9.bmp", "Blatt \xE9.bmp", ""},
        {1252, "plain ASCII, <even> ? and ~.bmp", "plain ASCII, <even> ? and ~.bmp", ""},
        {1252, "\xE2\x82\xAC", "\x80", ""},                       // the euro sign
        {1251, "\xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82.bmp",    // Shrift
         "\xD8\xF0\xE8\xF4\xF2.bmp", ""},
        {1250, "\xC5\x82" "a", "\xB3" "a", ""},                   // Polish l with stroke
        {1252, "a\xC5\x82" "b\xC3\xA9", "", "\"\xC5\x82\" (U+0142)"},
        {1251, "\xC3\xA9", "", "\"\xC3\xA9\" (U+00E9)"},
        {1252, "\xC2\x81", "", "\"\xC2\x81\" (U+0081)"},          // a C1 control code
        {1252, "\xF0\x9F\x98\x80", "", "\"\xF0\x9F\x98\x80\" (U+1F600)"},
        {1252, "x\xE9y", "", "the byte 0xE9 (no UTF-8 character)"},
        {1252, "\xC3", "", "the byte 0xC3 (no UTF-8 character)"},  // a cut sequence
        {1252, "\xC0\xAF", "", "the byte 0xC0 (no UTF-8 character)"},  // overlong "/"
        {65001, "\xC5\x82\xF0\x9F\x98\x80", "\xC5\x82\xF0\x9F\x98\x80", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text) + " in " + std::to_string(c.page));
        const auto encoded = ScriptCodePage(c.page).Encode(c.text);
        if (c.bytes.empty()) {
            ASSERT_TRUE(std::holds_alternative<ScriptCodePage::Unfit>(encoded));
            EXPECT_EQ(std::get<ScriptCodePage::Unfit>(encoded).description, c.unfit);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(encoded));
            EXPECT_EQ(std::get<std::string>(encoded), c.bytes);
        }
    }
    EXPECT_EQ(ScriptCodePage(1251).Name(), "code page 1251");
}

#ifdef _WIN32
// The engine reads its scripts in the system's ANSI code page, whatever the font's set.
TEST(ScriptCodePage, IsTheSystemsAnsiCodePage)
{
    for (std::uint8_t set : {ANSI_CHARSET, RUSSIAN_CHARSET, EASTEUROPE_CHARSET, SYMBOL_CHARSET})
        EXPECT_EQ(ScriptCodePage::ForSheet(set).Number(), ::GetACP()) << int(set);
}
#else
// Without an ANSI code page, the sheet's own character set gives the page.
TEST(ScriptCodePage, IsThePageOfTheSheetsCharacterSet)
{
    const struct {
        std::uint8_t charSet;
        unsigned page;
    } cases[] = {
        {ANSI_CHARSET, 1252},   {DEFAULT_CHARSET, 1252},    {RUSSIAN_CHARSET, 1251},
        {EASTEUROPE_CHARSET, 1250}, {GREEK_CHARSET, 1253},  {THAI_CHARSET, 874},
        {OEM_CHARSET, 437},     {SYMBOL_CHARSET, 1252},     {SHIFTJIS_CHARSET, 1252},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScriptCodePage::ForSheet(c.charSet).Number(), c.page) << int(c.charSet);
}
#endif
