/*
 * Pins the exact output of FormatBmFont for one small descriptor in the text and XML forms, and
 * which page names CheckBmFontPageName accepts for each form. Both format tests start from Small()
 * and compare the whole string, so a change in field order, spacing or line ends fails them.
 */
#include "sheet/BmFontWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

BmFontDescriptor Small()
{
    BmFontDescriptor d;
    // Quotes, an ampersand and angle brackets exercise the escaping: the text form turns the inner
    // double quotes into single ones and keeps the rest, while XML writes entities.
    d.face = "Face \"Q\" & <Co>";
    d.size = 16;
    d.bold = true;
    d.charset = "RUSSIAN";
    // A non-zero outline also sets the four channel fields of the common line to 2; XmlForm clears
    // it and expects 0 there.
    d.outline = 2;
    d.lineHeight = 19;
    d.base = 15;
    d.scaleW = 64;
    d.scaleH = 38;
    d.page = "../pages/sheet a&b.png";
    // Values go by position: id, x, y, width, height, xoffset, yoffset, xadvance. Ids are written
    // in decimal, so 0x416 comes out as 1046.
    d.chars = {{0x41, 0, 0, 21, 19, -4, 0, 13}, {0x416, 21, 19, 21, 19, 1, 0, 22}};
    d.kernings = {{0x41, 0x416, -2}};
    return d;
}

} // namespace

TEST(BmFontWriter, TextForm)
{
    EXPECT_EQ(FormatBmFont(Small(), BmFontFormat::Text),
              "info face=\"Face 'Q' & <Co>\" size=16 bold=1 italic=0 charset=\"RUSSIAN\" unicode=1 "
              "stretchH=100 smooth=0 aa=1 padding=0,0,0,0 spacing=0,0 outline=2\n"
              "common lineHeight=19 base=15 scaleW=64 scaleH=38 pages=1 packed=0 alphaChnl=2 "
              "redChnl=2 greenChnl=2 blueChnl=2\n"
              "page id=0 file=\"../pages/sheet a&b.png\"\n"
              "chars count=2\n"
              "char id=65 x=0 y=0 width=21 height=19 xoffset=-4 yoffset=0 xadvance=13 page=0 chnl=15\n"
              "char id=1046 x=21 y=19 width=21 height=19 xoffset=1 yoffset=0 xadvance=22 page=0 chnl=15\n"
              "kernings count=1\n"
              "kerning first=65 second=1046 amount=-2\n");
}

TEST(BmFontWriter, XmlForm)
{
    BmFontDescriptor d = Small();
    d.outline = 0;
    // Without kernings the XML has no kernings element at all, not one with a count of 0.
    d.kernings.clear();
    EXPECT_EQ(FormatBmFont(d, BmFontFormat::Xml),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<font>\n"
              "  <info face=\"Face &quot;Q&quot; &amp; &lt;Co&gt;\" size=\"16\" bold=\"1\" italic=\"0\" "
              "charset=\"RUSSIAN\" unicode=\"1\" stretchH=\"100\" smooth=\"0\" aa=\"1\" "
              "padding=\"0,0,0,0\" spacing=\"0,0\" outline=\"0\"/>\n"
              "  <common lineHeight=\"19\" base=\"15\" scaleW=\"64\" scaleH=\"38\" pages=\"1\" "
              "packed=\"0\" alphaChnl=\"0\" redChnl=\"0\" greenChnl=\"0\" blueChnl=\"0\"/>\n"
              "  <pages>\n"
              "    <page id=\"0\" file=\"../pages/sheet a&amp;b.png\"/>\n"
              "  </pages>\n"
              "  <chars count=\"2\">\n"
              "    <char id=\"65\" x=\"0\" y=\"0\" width=\"21\" height=\"19\" xoffset=\"-4\" "
              "yoffset=\"0\" xadvance=\"13\" page=\"0\" chnl=\"15\"/>\n"
              "    <char id=\"1046\" x=\"21\" y=\"19\" width=\"21\" height=\"19\" xoffset=\"1\" "
              "yoffset=\"0\" xadvance=\"22\" page=\"0\" chnl=\"15\"/>\n"
              "  </chars>\n"
              "</font>\n");
}

TEST(BmFontWriter, PageNamesEachFormCanHold)
{
    struct Case {
        std::string page;
        bool text;  // fit for the text form
        bool xml;   // and for XML
    };
    // A double quote fits XML only, which can escape it; swapping it for a single quote, as the
    // text form does in a face, would name another file.
    const Case cases[] = {
        {"sheet.png", true, true},
        {"../a b/Schrift ä.png", true, true},
        {"say \"hi\".png", false, true},
        {"line\nbreak.png", false, false},
        {"tab\t.png", false, false},
        {"\xC3(.png", false, false},          // a broken UTF-8 sequence
        {"\xED\xA0\x80.png", false, false},  // a surrogate
        {"\xC0\xAF.png", false, false},      // an overlong '/'
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // The check's result converts to true for a refused name, hence the negation.
        EXPECT_EQ(!CheckBmFontPageName(c.page, BmFontFormat::Text), c.text);
        EXPECT_EQ(!CheckBmFontPageName(c.page, BmFontFormat::Xml), c.xml);
    }
}
