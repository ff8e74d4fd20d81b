/*
 * Builds fonts from descriptions and compares their metrics, advances, family names and glyph
 * images with expected values. Where exact numbers matter, a RawFace opens the same font file
 * through FreeType and supplies the design units or hinted advances from which the expectation is
 * computed, so the font code is not checked against itself. Other tests compare two fonts that
 * differ in one field of the description, or pin down how a face name is cut and matched. The last
 * test draws through a DeviceContext onto a Surface and inspects the pixels.
 */
#include "GdiTestSupport.h"

#include "gdi/DeviceContext.h"
#include "gdi/FontMatcher.h"
#include "gdi/Surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <unistd.h>

using namespace gdi;
using namespace gdi::test;

namespace {

// The name and the file must stand for the same face: several tests ask for a font by the name and
// take the expected numbers from the file. The first test checks that the two agree.
const char* const kSans = "DejaVu Sans";
const char* const kSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Halves round away from zero. The result is a long, which is why the minimum bar thickness
// further down is written 1L: std::max needs both arguments of one type.
long Round(double v) { return std::lround(v); }

} // namespace

// A negative height asks for an em of that many pixels, and design units scale by em / upem. For
// instance, 1900 units of a 2000-unit em come to 15.2 at em 16, so 15.
TEST(Font, MetricsComeFromTheWindowsAscentAndDescent)
{
    RawFace raw(kSansFile);
    ASSERT_NE(raw.Face(), nullptr);
    ASSERT_NE(raw.Os2(), nullptr);
    const double upem = raw.Face()->units_per_EM;
    const double winAscent = raw.Os2()->usWinAscent;
    const double winDescent = raw.Os2()->usWinDescent;
    for (int em : {8, 12, 16, 33}) {
        auto font = MakeFont(kSans, -em);
        EXPECT_EQ(font->FamilyName(), kSans);
        EXPECT_EQ(FontFileOf(*font), kSansFile);
        const TEXTMETRIC& tm = font->Metrics();
        // Ascent and descent are rounded one by one and the height is their sum. With 15.4 and 3.4
        // the height is 15 + 3 = 18, although the unrounded sum 18.8 would round to 19.
        EXPECT_EQ(tm.tmAscent, Round(winAscent * em / upem)) << em;
        EXPECT_EQ(tm.tmDescent, Round(winDescent * em / upem)) << em;
        EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent) << em;
        EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - em) << em;
        EXPECT_EQ(tm.tmAveCharWidth, Round(raw.Os2()->xAvgCharWidth * em / upem)) << em;
    }
}

// A positive height is the whole cell, ascent plus descent, so the em has to come out smaller than
// the number asked for.
TEST(Font, PositiveHeightIsTheCellHeight)
{
    RawFace raw(kSansFile);
    ASSERT_NE(raw.Os2(), nullptr);
    const double winAscent = raw.Os2()->usWinAscent;
    const double winDescent = raw.Os2()->usWinDescent;
    for (int height : {1, 10, 16, 23, 40, 97}) {
        // The metrics are copied because the font itself is gone at the end of this statement.
        const TEXTMETRIC tm = MakeFont(kSans, height)->Metrics();
        EXPECT_EQ(tm.tmHeight, height);
        // Only the ascent is a rounded share; the descent is what remains, so the sum is exact. At
        // a 3:1 ratio and height 10 the ascent is 7.5, so 8, and the descent 2; rounding both
        // would give 8 + 3 = 11.
        EXPECT_EQ(tm.tmAscent, Round(winAscent * height / (winAscent + winDescent))) << height;
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, height);
    }
}

TEST(Font, ZeroHeightIsTwelvePoints)
{
    // At 96 pixels and 72 points to the inch, 12 points are 16 pixels and 10 points are 13.33, so
    // 13. The sign is negative because a point size measures the em, not the cell.
    EXPECT_EQ(PointsToHeight(12), -16);
    EXPECT_EQ(PointsToHeight(10), -13);
    EXPECT_EQ(PointsToHeight(0), 0);
    const TEXTMETRIC a = MakeFont(kSans, 0)->Metrics();
    const TEXTMETRIC b = MakeFont(kSans, -16)->Metrics();
    EXPECT_EQ(a.tmHeight, b.tmHeight);
    EXPECT_EQ(a.tmAscent, b.tmAscent);
}

TEST(Font, ExtremeDescriptionsStillGiveAFont)
{
    // The smallest 32-bit value has no positive counterpart, so negating it in 32 bits overflows;
    // width and weight are put at their limits as well.
    for (std::int32_t height : {std::numeric_limits<std::int32_t>::min(), -100000, 100000,
                                std::numeric_limits<std::int32_t>::max()}) {
        LOGFONT lf = Description(kSans, height, std::numeric_limits<std::int32_t>::max());
        lf.lfWidth = std::numeric_limits<std::int32_t>::min();
        std::memset(lf.lfFaceName, 'x', sizeof lf.lfFaceName);  // no terminating zero
        auto font = Font::Create(lf);
        EXPECT_GT(font->Metrics().tmHeight, 0);
        // Whatever height is asked for, the cell stays between 1 and 4096 pixels.
        EXPECT_LE(font->Metrics().tmHeight, 4096);
    }
    // A face name that is not UTF-8 is no face name.
    auto font = Font::Create(Description("\xFF\xFE", -12));
    EXPECT_FALSE(font->FamilyName().empty());
}

TEST(Font, MissingFaceIsSubstitutedByPitchAndFamily)
{
    auto font = MakeFont("No Such Face Qwzx", -16);
    EXPECT_FALSE(font->FamilyName().empty());
    EXPECT_NE(font->FamilyName(), "No Such Face Qwzx");
    EXPECT_GT(font->Glyph('A').width, 0);

    LOGFONT fixed = Description("No Such Face Qwzx", -16);
    // Pitch and family are the only hints left once the name matches nothing.
    fixed.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    auto mono = Font::Create(fixed);
    const auto& widths = mono->AdvanceWidths();
    // Without this check, two advances of zero would pass the equality below. A narrow and a wide
    // letter with the same advance mark a fixed-pitch face.
    EXPECT_GT(widths['i'], 0);
    EXPECT_EQ(widths['i'], widths['W']) << mono->FamilyName();
    // The same face name without the pitch is a proportional face.
    const auto& proportional = font->AdvanceWidths();
    EXPECT_LT(proportional['i'], proportional['W']);
}

// A description holds 31 bytes of a face name. A family with a longer name (the test
// font's has 40) is found by those 31 bytes, in any letter case, and keeps its whole name;
// a shorter part of the name finds nothing.
TEST(Font, AFamilyLongerThanADescriptionHoldsIsFoundByItsCutName)
{
#ifdef _WIN32
    GTEST_SKIP() << "the test font is made for fontconfig; GDI knows a family by the "
                    "characters a description holds and has no longer name to find";
#endif
    const std::string family = LK_TEST_FONT_FAMILY;
    // The name has to be longer than the 31 bytes a description keeps, or nothing below would be
    // cut.
    ASSERT_EQ(family.size(), 40u);
    auto matcher = FontMatcher::Create();
    ASSERT_TRUE(matcher);
    std::vector<std::string> listed;
    for (const FontFamily& f : matcher->Families())
        listed.push_back(f.name);
    EXPECT_NE(std::find(listed.begin(), listed.end(), family), listed.end());

    std::string upper = family;
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& name : {family, upper}) {
        // Description() copies at most LF_FACESIZE - 1 bytes, so the font is looked up by the cut
        // name although the full one is passed here.
        auto font = MakeFont(name.c_str(), -16);
        EXPECT_EQ(font->FamilyName(), family) << name;
        // The test font is DejaVu Sans Mono under another name: every advance is one.
        EXPECT_EQ(font->AdvanceWidths()['i'], font->AdvanceWidths()['W']) << name;
    }
    // Twenty bytes are fewer than the cut leaves, so this shows that the lookup is not a plain
    // prefix search.
    auto part = MakeFont(family.substr(0, 20).c_str(), -16);
    EXPECT_NE(part->FamilyName(), family);
}

// How long a face name a description holds is the system's: 31 bytes over fontconfig, 31
// UTF-16 units on Windows (a character beyond the BMP takes two), never half a character.
TEST(Font, FaceNamesAreCutAsTheSystemsDescriptionsHoldThem)
{
    const std::string cjk12 = std::string("\xE5\xAD\x97\xE4\xBD\x93\xE6\xB5\x8B\xE8\xAF\x95") +
                              "\xE5\xAD\x97\xE4\xBD\x93\xE6\xB5\x8B\xE8\xAF\x95" +
                              "\xE5\xAD\x97\xE4\xBD\x93\xE6\xB5\x8B\xE8\xAF\x95";  // 12 letters, 36 bytes
    std::string astral;  // 16 letters beyond the BMP: 32 units, 64 bytes
    for (int i = 0; i < 16; ++i)
        astral += "\xF0\x9F\x98\x80";
    EXPECT_EQ(FontMatcher::FitFaceName(std::string(40, 'x')), std::string(31, 'x'));
    EXPECT_EQ(FontMatcher::FitFaceName("DejaVu Sans"), "DejaVu Sans");
#ifdef _WIN32
    EXPECT_EQ(FontMatcher::FitFaceName(cjk12), cjk12);
    // Fifteen characters take 30 units; the sixteenth would need units 31 and 32, so it is dropped
    // whole.
    EXPECT_EQ(FontMatcher::FitFaceName(astral), astral.substr(0, 15 * 4));
#else
    // Ten letters of three bytes make 30 bytes, and an eleventh would end at 33. Below, seven
    // letters of four bytes make 28, and an eighth would end at 32.
    EXPECT_EQ(FontMatcher::FitFaceName(cjk12), cjk12.substr(0, 30));
    EXPECT_EQ(FontMatcher::FitFaceName(astral), astral.substr(0, 7 * 4));
#endif
}

TEST(Font, AFaceNameNamesAFamilyCutAsADescriptionHoldsIt)
{
    // The accented letter takes bytes 31 and 32, so a cut at 31 bytes would split it, while as
    // UTF-16 it is the single unit 31 and fits.
    const std::string accented = std::string(30, 'a') + "\xC3\xA9" + "bbb";
    // The family is cut before the comparison but the face is not: 31 letters match a family of
    // 40, while 30 or the full 40 do not.
    const struct {
        std::string face, family;
        bool names;
    } cases[] = {
        {"DejaVu Sans", "DejaVu Sans", true},
        {"dejavu SANS", "DejaVu Sans", true},
        {"DejaVu", "DejaVu Sans", false},
        {std::string(31, 'x'), std::string(40, 'x'), true},
        {std::string(31, 'x'), std::string(31, 'x'), true},
        {std::string(30, 'x'), std::string(40, 'x'), false},
        {std::string(40, 'x'), std::string(40, 'x'), false},  // no description holds it
#ifdef _WIN32
        // 31 UTF-16 units, as GDI's descriptions hold: the accented letter is the 31st.
        {accented.substr(0, 32), accented, true},
        {std::string(30, 'a'), accented, false},
        {"\xE5\xAD\x97\xE4\xBD\x93\xE6\xB5\x8B\xE8\xAF\x95", "\xE5\xAD\x97\xE4\xBD\x93\xE6\xB5\x8B\xE8\xAF\x95", true},
#else
        {std::string(30, 'a'), accented, true},               // cut before the two-byte letter
        {accented.substr(0, 31), accented, false},
#endif
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontMatcher::FaceNamesFamily(c.face, c.family), c.names) << c.face << " / " << c.family;
}

TEST(Font, FileThatIsNotAFontFallsBackToTheDefaultFace)
{
    // A writable array, because mkstemp replaces the X's in place with the name it chose.
    char path[] = "/tmp/letterkiln-not-a-font-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const char text[] = "this is a text file, not a font\n";
    // The terminating zero is left out, so the file holds plain text only.
    ASSERT_EQ(write(fd, text, sizeof(text) - 1), ssize_t(sizeof(text) - 1));
    close(fd);
    auto font = Font::CreateFromFile(Description("Whatever", -16), path);
    // The file can go once the font is created; the checks below use only the path string and the
    // font.
    std::remove(path);
    EXPECT_NE(font->FilePath(), path);
    EXPECT_FALSE(font->FilePath().empty());
    EXPECT_FALSE(font->FamilyName().empty());
    EXPECT_GT(font->Metrics().tmHeight, 0);
    EXPECT_GT(font->Glyph('A').width, 0);

    auto missing = Font::CreateFromFile(Description("Whatever", -16), "/nonexistent/font.ttf");
    // An unreadable file and a missing one must end at the same default face.
    EXPECT_EQ(missing->FilePath(), font->FilePath());
}

TEST(Font, CodesWithoutAGlyphShowTheMissingGlyphSymbol)
{
    auto font = MakeFont(kSans, -16);
    // FreeType's own idea of glyph 0 at the same size and hinting.
    RawFace raw(kSansFile);
    // With both resolutions zero, FreeType takes the size as pixels in 26.6 fixed point, so 16 *
    // 64 is an em of 16 pixels, matching the height of -16.
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_NOMINAL, 16 * 64, 16 * 64, 0, 0};
    ASSERT_EQ(FT_Request_Size(raw.Face(), &request), 0);
    ASSERT_EQ(FT_Load_Glyph(raw.Face(), 0, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP), 0);
    // Adding 32, half a pixel in 26.6, before the shift rounds to the nearest pixel: 608 is 9.5
    // pixels, and (608 + 32) >> 6 is 10.
    const std::int32_t notdefAdvance = std::int32_t((raw.Face()->glyph->advance.x + 32) >> 6);
    ASSERT_GT(notdefAdvance, 0);

    const GlyphImage reference = font->Glyph(0x81);  // Windows-1252 has no character there
    ASSERT_GT(reference.width, 0);
    // Control codes, DEL and the five codes Windows-1252 leaves undefined.
    for (std::uint8_t code : {0x00, 0x01, 0x1F, 0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(font->AdvanceWidths()[code], notdefAdvance) << int(code);
        const GlyphImage& image = font->Glyph(code);
        EXPECT_EQ(image.coverage, reference.coverage) << int(code);
        EXPECT_EQ(image.left, reference.left);
        EXPECT_EQ(image.top, reference.top);
    }
    // A mapped code is not the missing-glyph symbol.
    EXPECT_NE(font->Glyph(0x80).coverage, reference.coverage);
    EXPECT_NE(font->AdvanceWidths()[' '], 0);
}

TEST(Font, CharacterSetPicksTheGlyphs)
{
    LOGFONT lf = Description(kSans, -16);
    // The character set decides which code page turns a byte into a character; the face and size
    // stay the same, so a difference in the image comes from that mapping.
    lf.lfCharSet = RUSSIAN_CHARSET;
    auto russian = Font::Create(lf);
    auto ansi = MakeFont(kSans, -16);
    // 0xC0 is Cyrillic A in 1251 and A-grave in 1252: different glyphs, and Cyrillic A
    // looks like Latin A.
    EXPECT_EQ(russian->Glyph(0xC0).coverage, ansi->Glyph('A').coverage);
    EXPECT_NE(ansi->Glyph(0xC0).coverage, ansi->Glyph('A').coverage);
    EXPECT_EQ(russian->Metrics().tmCharSet, RUSSIAN_CHARSET);
}

TEST(Font, AdvanceWidthsAreTheHintedAdvancesAsDrawn)
{
    auto font = MakeFont(kSans, -16);
    RawFace raw(kSansFile);
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_NOMINAL, 16 * 64, 16 * 64, 0, 0};
    ASSERT_EQ(FT_Request_Size(raw.Face(), &request), 0);
    for (char c : std::string("AWijm 0@")) {
        const FT_UInt index = FT_Get_Char_Index(raw.Face(), FT_ULong(std::uint8_t(c)));
        // Loaded with monochrome hinting, since hinting can change the advance, and without
        // embedded bitmaps, so that the outline is what gets measured.
        ASSERT_EQ(FT_Load_Glyph(raw.Face(), index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP), 0);
        EXPECT_EQ(font->AdvanceWidths()[std::uint8_t(c)],
                  (raw.Face()->glyph->advance.x + 32) >> 6)
            << c;
    }
}

TEST(Font, MissingBoldAndItalicAreSynthesised)
{
    // This face exists in one style only.
    const char* single = "DejaVu Math TeX Gyre";
    auto regular = MakeFont(single, -16);
    auto bold = MakeFont(single, -16, FW_BOLD);
    // Both fonts must come from one file; otherwise the bold would be a face of its own and the
    // comparisons below would say nothing about emboldening.
    ASSERT_EQ(regular->FilePath(), bold->FilePath());
    EXPECT_EQ(bold->Metrics().tmWeight, FW_BOLD);
    int wider = 0;
    for (char c : std::string("HWimo0")) {
        const std::uint8_t code = std::uint8_t(c);
        // Emboldening widens the advance by exactly one pixel and leaves the height alone.
        EXPECT_EQ(bold->AdvanceWidths()[code], regular->AdvanceWidths()[code] + 1) << c;
        EXPECT_EQ(bold->Glyph(code).height, regular->Glyph(code).height) << c;
        wider += bold->Glyph(code).width > regular->Glyph(code).width;
    }
    // Six is the number of letters in the string above, so the ink of each one has grown wider.
    EXPECT_EQ(wider, 6);

    // A face with a real bold uses it, without emboldening it again.
    auto realBold = MakeFont(kSans, -16, FW_BOLD);
    EXPECT_NE(realBold->FilePath(), MakeFont(kSans, -16)->FilePath());
    RawFace raw(FontFileOf(*realBold));
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_NOMINAL, 16 * 64, 16 * 64, 0, 0};
    ASSERT_EQ(FT_Request_Size(raw.Face(), &request), 0);
    ASSERT_EQ(FT_Load_Char(raw.Face(), 'H', FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP), 0);
    // Emboldening the real bold again would make this advance one pixel too wide.
    EXPECT_EQ(realBold->AdvanceWidths()['H'], (raw.Face()->glyph->advance.x + 32) >> 6);

    // Synthetic italic: the top of an upright stem moves right of its foot.
    LOGFONT lf = Description(single, -32);
    lf.lfItalic = 1;
    auto italic = Font::Create(lf);
    EXPECT_EQ(italic->Metrics().tmItalic, 1);
    // The middle of the stem at a quarter and at three quarters of the glyph's height.
    const auto lean = [](const GlyphImage& g) {
        const auto middle = [&](int row) {
            double sum = 0;
            int n = 0;
            for (int x = 0; x < g.width; ++x)
                if (g.coverage[std::size_t(row * g.width + x)]) {
                    sum += x;
                    ++n;
                }
            // A row without ink has no middle; zero avoids dividing by zero.
            return n ? sum / n : 0.0;
        };
        return middle(g.height / 4) - middle(g.height * 3 / 4);
    };
    // The font has a variable of its own so that it outlives the glyph image taken from it.
    auto uprightFont = MakeFont(single, -32);
    const GlyphImage& upright = uprightFont->Glyph('l');
    const GlyphImage& slanted = italic->Glyph('l');
    ASSERT_GT(slanted.height, 8);
    EXPECT_NEAR(lean(upright), 0.0, 0.5);
    // tan(12 degrees) across half the height.
    EXPECT_NEAR(lean(slanted), 0.2126 * (slanted.height / 2), 1.0);
}

TEST(Font, WidthScalesTheAverageCharacterWidth)
{
    auto natural = MakeFont(kSans, -20);
    const std::int32_t average = natural->Metrics().tmAveCharWidth;
    LOGFONT lf = Description(kSans, -20);
    // A nonzero width sets the average character width and stretches the face sideways only.
    lf.lfWidth = average * 2;
    auto wide = Font::Create(lf);
    EXPECT_EQ(wide->Metrics().tmAveCharWidth, average * 2);
    EXPECT_EQ(wide->Metrics().tmHeight, natural->Metrics().tmHeight);
    for (char c : std::string("Wmo")) {
        const double ratio =
            double(wide->AdvanceWidths()[std::uint8_t(c)]) / natural->AdvanceWidths()[std::uint8_t(c)];
        // Advances are whole pixels, so the ratio is not exact: 12.4 rounds to 12 and its double
        // 24.8 to 25, which gives 2.08.
        EXPECT_NEAR(ratio, 2.0, 0.2) << c;
    }
    EXPECT_EQ(wide->Glyph('l').height, natural->Glyph('l').height);
}

TEST(Font, UnderlineAndStrikeOutAreBarsWhereTheFontPlacesThem)
{
    RawFace raw(kSansFile);
    ASSERT_NE(raw.Post(), nullptr);
    ASSERT_NE(raw.Os2(), nullptr);
    const double scale = 32.0 / raw.Face()->units_per_EM;
    LOGFONT lf = Description(kSans, -32);
    lf.lfUnderline = 1;
    auto underlined = Font::Create(lf);
    // The description is reused, so the underline has to be cleared or the second font would carry
    // both bars.
    lf.lfUnderline = 0;
    lf.lfStrikeOut = 1;
    auto struck = Font::Create(lf);
    // One ascent serves both fonts, as they share face and height.
    const std::int32_t ascent = underlined->Metrics().tmAscent;

    struct Bar {
        const GlyphImage& image;
        long top;
        long thickness;
        std::int32_t advance;
    };
    // Font positions count upwards from the baseline and image rows downwards from the cell's top,
    // hence the subtraction. With an ascent of 30, an underline at -2 pixels starts at row 32. A
    // bar that would round to nothing is still one pixel thick.
    const Bar bars[] = {
        {underlined->Glyph(' '), ascent - Round(raw.Post()->underlinePosition * scale),
         std::max(1L, Round(raw.Post()->underlineThickness * scale)),
         underlined->AdvanceWidths()[' ']},
        {struck->Glyph(' '), ascent - Round(raw.Os2()->yStrikeoutPosition * scale),
         std::max(1L, Round(raw.Os2()->yStrikeoutSize * scale)), struck->AdvanceWidths()[' ']},
    };
    for (const Bar& bar : bars) {
        // A space is nothing but the bar: full coverage across the advance.
        EXPECT_EQ(bar.image.left, 0);
        EXPECT_EQ(bar.image.width, bar.advance);
        EXPECT_EQ(bar.image.top, bar.top);
        EXPECT_EQ(bar.image.height, bar.thickness);
        for (std::uint8_t v : bar.image.coverage)
            EXPECT_EQ(v, 255);
    }
    EXPECT_EQ(underlined->Metrics().tmUnderlined, 1);
    EXPECT_EQ(struck->Metrics().tmStruckOut, 1);
    // On a letter the bar joins the glyph: more rows than the plain glyph where it runs.
    EXPECT_GT(underlined->Glyph('o').height, MakeFont(kSans, -32)->Glyph('o').height);
}

TEST(Font, MonochromeDrawsOnlyTheTextColour)
{
    for (std::uint8_t quality : {DEFAULT_QUALITY, NONANTIALIASED_QUALITY, ANTIALIASED_QUALITY}) {
        LOGFONT lf = Description(kSans, -15);
        lf.lfQuality = quality;
        lf.lfItalic = 1;
        auto font = Font::Create(lf);
        // A grid of 32 columns and 8 rows with cells of 16 by 20 pixels holds all 256 codes; code
        // 65 lands in column 1, row 2, at (16, 40).
        auto surface = Surface::Create(32 * 16, 8 * 20);
        ASSERT_TRUE(surface);
        DeviceContext dc(*surface);
        const COLORREF back = RGB(10, 200, 30);
        const COLORREF text = RGB(250, 5, 120);
        dc.FillSolidRect(surface->Bounds(), back);
        dc.SelectFont(font.get());
        // Only the glyphs' own pixels are painted, so the fill stays visible around them.
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextColor(text);
        // The clip is the whole surface, so a slanted glyph may reach into its neighbour's cell;
        // that adds no third colour when drawing is monochrome.
        for (int c = 0; c < 256; ++c)
            dc.DrawChar(c % 32 * 16, c / 32 * 20, surface->Bounds(), std::uint8_t(c));
        std::set<COLORREF> colours;
        for (int y = 0; y < surface->Height(); ++y)
            for (int x = 0; x < surface->Width(); ++x)
                colours.insert(surface->GetPixel(x, y));
        if (quality == ANTIALIASED_QUALITY) {
            EXPECT_TRUE(font->AntiAliased());
            // Partly covered edge pixels blend text and background, which gives many shades in
            // between.
            EXPECT_GT(colours.size(), 10u);
        } else {
            EXPECT_FALSE(font->AntiAliased());
            // Set equality checks both ways: there is no blended shade, and the text colour was
            // really drawn.
            EXPECT_EQ(colours, (std::set<COLORREF>{back, text}));
        }
    }
}
