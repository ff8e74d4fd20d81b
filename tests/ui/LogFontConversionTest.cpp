// The font description <-> Qt font conversion, both ways, and face names cut to fit.

#include "ui/qt/LogFontConversion.h"

#include "gdi/Font.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace ui;

gdi::LOGFONT Description(const char* face, std::int32_t height, std::int32_t weight,
                         std::uint8_t italic, std::uint8_t pitchAndFamily)
{
    gdi::LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(lf.lfFaceName, face, gdi::LF_FACESIZE - 1);
    return lf;
}

bool SameDescription(const gdi::LOGFONT& a, const gdi::LOGFONT& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(LogFontConversion, DescriptionToQtFont)
{
    const gdi::LOGFONT lf =
        Description("DejaVu Sans Mono", -16, 700, 1, gdi::FIXED_PITCH | gdi::FF_MODERN);
    const QFont font = LogFontToQFont(lf);
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.fixedPitch());
    EXPECT_EQ(PointSizeTenths(font), 120);  // 16 px at 96 dpi is 12 points
}

TEST(LogFontConversion, RoundTripKeepsEveryFieldWithTheDescriptionCarried)
{
    gdi::LOGFONT lf = Description("DejaVu Serif", -21, 600, 255, gdi::VARIABLE_PITCH | gdi::FF_ROMAN);
    lf.lfWidth = 3;
    lf.lfEscapement = 900;
    lf.lfOrientation = 900;
    lf.lfUnderline = 1;
    lf.lfStrikeOut = 1;
    lf.lfCharSet = gdi::EASTEUROPE_CHARSET;
    lf.lfOutPrecision = 3;
    lf.lfClipPrecision = 2;
    lf.lfQuality = gdi::ANTIALIASED_QUALITY;
    EXPECT_TRUE(SameDescription(QFontToLogFont(LogFontToQFont(lf), &lf), lf));

    // Weight 0 and the default pitch, which Qt cannot tell apart, survive with the carry.
    const gdi::LOGFONT dialogFont = Description("DejaVu Sans", -11, 0, 0, 0);
    EXPECT_TRUE(SameDescription(QFontToLogFont(LogFontToQFont(dialogFont), &dialogFont), dialogFont));
}

TEST(LogFontConversion, QtFontToDescriptionAndSize)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSizeF(10.5);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    const gdi::LOGFONT lf = QFontToLogFont(font, nullptr);
    EXPECT_EQ(lf.lfHeight, -14);  // -round(10.5 * 96 / 72)
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfPitchAndFamily & 0x3, gdi::FIXED_PITCH);
    EXPECT_STREQ(lf.lfFaceName, "DejaVu Sans Mono");
    EXPECT_EQ(PointSizeTenths(font), 105);

    // And back: the description gives the same font at the same size.
    const QFont again = LogFontToQFont(lf);
    EXPECT_EQ(again.family(), font.family());
    EXPECT_EQ(again.pixelSize(), 14);
    EXPECT_EQ(again.weight(), QFont::Bold);
    EXPECT_TRUE(again.italic());

    QFont proportional(QStringLiteral("DejaVu Sans"));
    proportional.setPointSize(8);
    const gdi::LOGFONT p = QFontToLogFont(proportional, nullptr);
    EXPECT_EQ(p.lfHeight, -11);
    EXPECT_EQ(p.lfWeight, 400);
    EXPECT_EQ(p.lfItalic, 0);
    EXPECT_EQ(p.lfPitchAndFamily & 0x3, gdi::VARIABLE_PITCH);
}

TEST(LogFontConversion, ChooserFontNamesTheStyleOfTheFaceFound)
{
    // DejaVu names its faces "Book" and "Oblique": a chooser that looks for "Normal" or
    // "Regular" finds neither and would take whatever style it lists first.
    const struct {
        const char* face;
        std::int32_t weight;
        std::uint8_t italic;
        const char* style;
    } cases[] = {
        {"DejaVu Sans", 400, 0, "Book"},          {"DejaVu Sans", 0, 0, "Book"},
        {"DejaVu Sans", 700, 0, "Bold"},          {"DejaVu Sans", 400, 1, "Oblique"},
        {"DejaVu Sans", 700, 1, "Bold Oblique"},  {"DejaVu Serif", 400, 0, "Book"},
        {"DejaVu Serif", 400, 255, "Italic"},     {"DejaVu Serif", 700, 1, "Bold Italic"},
        {"DejaVu Sans Mono", 400, 0, "Book"},
    };
    for (const auto& c : cases) {
        const QFont font = ChooserFont(Description(c.face, -16, c.weight, c.italic, 0));
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.weight) + " " +
                     std::to_string(c.italic));
        EXPECT_EQ(font.family(), QString::fromUtf8(c.face));
        EXPECT_EQ(font.styleName(), QString::fromUtf8(c.style));
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 12.0);
        // And back: the chooser's font gives the description's face, weight and slant.
        const gdi::LOGFONT back = QFontToLogFont(font, nullptr);
        EXPECT_STREQ(back.lfFaceName, c.face);
        EXPECT_EQ(back.lfWeight, c.weight == 0 ? 400 : c.weight);
        EXPECT_EQ(back.lfItalic != 0, c.italic != 0);
        EXPECT_EQ(back.lfHeight, -16);
    }
    // A size between whole points stays to the tenth: 14 px is 10.5 points.
    EXPECT_DOUBLE_EQ(ChooserFont(Description("DejaVu Sans", -14, 400, 0, 0)).pointSizeF(), 10.5);
}

// A family longer than a description holds (the test font's, 40 bytes) comes out of the
// chooser cut to 31 bytes; the chooser opens on that family again from the cut name, and
// the description draws that family.
TEST(LogFontConversion, AFamilyLongerThanADescriptionHoldsSurvivesTheRoundTrip)
{
    const std::string family = LK_TEST_FONT_FAMILY;
    QFont chosen(QString::fromStdString(family));
    chosen.setPointSize(12);
    ASSERT_EQ(QFontInfo(chosen).family().toStdString(), family);
    const gdi::LOGFONT description = QFontToLogFont(chosen, nullptr);
    EXPECT_EQ(std::string(description.lfFaceName), family.substr(0, 31));
    EXPECT_EQ(ChooserFont(description).family().toStdString(), family);
    EXPECT_EQ(LogFontToQFont(description).family().toStdString(), family);
    EXPECT_EQ(gdi::Font::Create(description)->FamilyName(), family);
}

TEST(LogFontConversion, TheFoundryOfQtsFontListIsNotPartOfTheFaceName)
{
    // Where several foundries make a family, Qt's font list and its chooser name it
    // "Family [Foundry]"; the font catalogue knows no face of that name.
    EXPECT_EQ(FamilyWithoutFoundry(QStringLiteral("Nimbus Sans [urw]")), QStringLiteral("Nimbus Sans"));
    EXPECT_EQ(FamilyWithoutFoundry(QStringLiteral("Nimbus Sans [URW ]")), QStringLiteral("Nimbus Sans"));
    EXPECT_EQ(FamilyWithoutFoundry(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(FamilyWithoutFoundry(QStringLiteral("[Bracketed]")), QStringLiteral("[Bracketed]"));
    QFont font(QStringLiteral("Nimbus Sans [urw]"));
    font.setPointSize(12);
    EXPECT_STREQ(QFontToLogFont(font, nullptr).lfFaceName, "Nimbus Sans");
}

TEST(LogFontConversion, PositiveHeightIsTheCellHeight)
{
    const QFont font = LogFontToQFont(Description("DejaVu Sans", 20, 400, 0, 0));
    const QFontMetrics metrics(font);
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 20, 1);
}

TEST(LogFontConversion, FaceNamesAreCutAtACharacterBoundary)
{
    EXPECT_EQ(CutFaceName("Short"), "Short");
    EXPECT_EQ(CutFaceName(std::string(40, 'a')), std::string(31, 'a'));
    // 30 ASCII bytes and a two-byte character: the character does not fit whole.
    EXPECT_EQ(CutFaceName(std::string(30, 'a') + "\xC3\xA9z"), std::string(30, 'a'));
    EXPECT_EQ(CutFaceName(std::string(29, 'a') + "\xC3\xA9z"), std::string(29, 'a') + "\xC3\xA9");

    QFont longName(QString::fromUtf8((std::string(30, 'x') + "\xC3\xA9").c_str()));
    const gdi::LOGFONT lf = QFontToLogFont(longName, nullptr);
    EXPECT_EQ(std::strlen(lf.lfFaceName), 30u);
}

} // namespace
