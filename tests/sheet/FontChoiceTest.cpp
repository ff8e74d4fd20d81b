#include "sheet/FontChoice.h"

#include "gdi/Font.h"
#include "sheet/FontSheetSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

TEST(FontChoice, StartUpWithoutAFontTakesTheDialogFontAsFound)
{
    FontSheetSettings s;
    TakeStartUpFont(s);
    ASSERT_TRUE(s.m_pLogFont);
    EXPECT_EQ(s.m_pLogFont->lfHeight, -11);
    EXPECT_EQ(s.m_pLogFont->lfWeight, 0);
    EXPECT_EQ(s.m_pLogFont->lfCharSet, gdi::DEFAULT_CHARSET);
    // The name shown is a face that exists here, and the one the description resolves to.
    EXPECT_FALSE(s.m_strFaceName.empty());
    EXPECT_EQ(s.m_strFaceName, s.m_pLogFont->lfFaceName);
    EXPECT_EQ(ResolvedFamily(*s.m_pLogFont), s.m_strFaceName);
    EXPECT_EQ(s.m_nPointSize, 8);
    EXPECT_EQ(s.m_bBold, 0);
    EXPECT_EQ(s.m_bItalic, 0);
}

// Start-up counts every weight above normal as bold and takes the italic byte as it is;
// a font choice counts only 700 as bold and any italic byte as 1.
TEST(FontChoice, BoldAndItalicFollowTheirOwnRules)
{
    struct Case {
        std::int32_t weight;
        std::uint8_t italic;
        std::int32_t startUpBold, startUpItalic, chosenBold, chosenItalic;
    } cases[] = {
        {400, 0, 0, 0, 0, 0},
        {600, 5, 1, 5, 0, 1},
        {700, 1, 1, 1, 1, 1},
        {800, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        gdi::LOGFONT description = ChosenFontDescription("DejaVu Sans", 20, false, false);
        description.lfWeight = c.weight;
        description.lfItalic = c.italic;

        FontSheetSettings atStart;
        atStart.m_pLogFont = std::make_unique<gdi::LOGFONT>(description);
        TakeStartUpFont(atStart);
        EXPECT_EQ(atStart.m_strFaceName, "DejaVu Sans");
        EXPECT_EQ(atStart.m_nPointSize, 20);
        EXPECT_EQ(atStart.m_bBold, c.startUpBold);
        EXPECT_EQ(atStart.m_bItalic, c.startUpItalic);

        FontSheetSettings chosen;
        TakeChosenFont(chosen, description, 20);
        EXPECT_EQ(chosen.m_nPointSize, 20);
        EXPECT_EQ(chosen.m_bBold, c.chosenBold);
        EXPECT_EQ(chosen.m_bItalic, c.chosenItalic);
        EXPECT_EQ(std::memcmp(chosen.m_pLogFont.get(), &description, sizeof description), 0);
    }
}

TEST(FontChoice, ChosenDescriptionsAreMonochromeAndCutTheFace)
{
    const gdi::LOGFONT d = ChosenFontDescription(std::string(30, 'x') + "\xC3\xA9", 16, true, true);
    EXPECT_EQ(d.lfHeight, -21);
    EXPECT_EQ(d.lfWeight, 700);
    EXPECT_EQ(d.lfItalic, 1);
    EXPECT_EQ(d.lfQuality, gdi::PROOF_QUALITY);
#ifdef _WIN32
    // 31 UTF-16 units fit, as GDI's descriptions hold them.
    EXPECT_EQ(std::string(d.lfFaceName), std::string(30, 'x') + "\xC3\xA9");
    const gdi::LOGFONT longer = ChosenFontDescription(std::string(31, 'x') + "\xC3\xA9", 16, true, true);
    EXPECT_EQ(std::string(longer.lfFaceName), std::string(31, 'x'));
#else
    EXPECT_EQ(std::string(d.lfFaceName), std::string(30, 'x'));  // not half an é
#endif
}

// The size a font chooser opens with: the description's own size while it has one that a
// chooser offers, else the size field's, else the dialog font's.
TEST(FontChoice, CurrentPointSizeFollowsTheDescription)
{
    struct Case {
        std::int32_t height;  // 0: no description
        std::int32_t field;
        std::int32_t expected;
    } cases[] = {
        {-16, 9, 12},       // 16 px at 96 pixels per inch
        {-21, 0, 16},
        {-13, 0, 10},       // 9.75 points to a hundredth: still the chooser's 10
        {-14, 0, 10},       // 10.5 points: whole points, truncated as the size field shows
        {-1, 5, 1},
        {19, 5, 12},        // a cell of 19 px is DejaVu Sans at an em of 16 px
        {-20000000, 7, 7},  // beyond the largest size a font can be chosen at
        {-2048, 5, 1536},   // the largest em a font is drawn at
        {-2049, 5, 5},      // drawn smaller than asked: no size of its own
        {2147483647, 5, 5}, // a cell drawn at 2048 px, which would read as 1319 points
        {0, 0, 8},
        {0, -3, 8},
    };
    for (const Case& c : cases) {
        FontSheetSettings s;
        if (c.height != 0) {
            s.m_pLogFont = std::make_unique<gdi::LOGFONT>(
                ChosenFontDescription("DejaVu Sans", 12, false, false));
            s.m_pLogFont->lfHeight = c.height;
        }
        s.m_nPointSize = c.field;
        EXPECT_EQ(CurrentPointSize(s), c.expected) << c.height << " " << c.field;
    }
}

// A size chosen, stored as a height, and read back (on the next choice or the next
// start) is the size chosen: every whole size, and 10.5, which the field shows as 10.
TEST(FontChoice, SizesSurviveTheRoundTripThroughTheHeight)
{
    for (std::int32_t points = 6; points <= 72; ++points) {
        SCOPED_TRACE(points);
        const gdi::LOGFONT d = ChosenFontDescription("DejaVu Sans", points, false, false);
        EXPECT_EQ(ChooserPointTenths(d), points * 10);
        FontSheetSettings restarted;
        restarted.m_pLogFont = std::make_unique<gdi::LOGFONT>(d);
        TakeStartUpFont(restarted);
        EXPECT_EQ(restarted.m_nPointSize, points);
    }
    gdi::LOGFONT tenAndAHalf = ChosenFontDescription("DejaVu Sans", 10, false, false);
    tenAndAHalf.lfHeight = -14;  // 10.5 points at 96 pixels per inch
    EXPECT_EQ(ChooserPointTenths(tenAndAHalf), 105);
    FontSheetSettings restarted;
    restarted.m_pLogFont = std::make_unique<gdi::LOGFONT>(tenAndAHalf);
    TakeStartUpFont(restarted);
    EXPECT_EQ(restarted.m_nPointSize, 10);
    EXPECT_EQ(restarted.m_pLogFont->lfHeight, -14);
}

// At start-up the size is the stored font's own; a height outside the sizes a font can
// be chosen at, or one no font is drawn at, leaves the dialog font's 8.
TEST(FontChoice, StartUpTakesTheStoredSize)
{
    const struct {
        std::int32_t height;
        std::int32_t expected;
    } cases[] = {{-21, 16}, {-16, 12}, {-11, 8}, {19, 12}, {-20000000, 8},
                 {-2048, 1536}, {-3000, 8}, {2048, 1319}, {2049, 8}, {2147483647, 8}};
    for (const auto& c : cases) {
        FontSheetSettings s;
        s.m_pLogFont = std::make_unique<gdi::LOGFONT>(
            ChosenFontDescription("DejaVu Sans", 12, false, false));
        s.m_pLogFont->lfHeight = c.height;
        TakeStartUpFont(s);
        EXPECT_EQ(s.m_nPointSize, c.expected) << c.height;
    }
}
