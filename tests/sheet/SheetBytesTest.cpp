// The bytes of whole sheet files, held as their SHA-256 over a table of settings: every
// format, the effects, styles, character sets, monochrome and anti-aliased qualities, and
// colour choices where two of the four indexes share a colour. However the sheet comes to
// be drawn, every case must give these files byte for byte.
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/SheetGenerator.h"
#include "support/RecordingReporter.h"
#include "support/ScratchDir.h"
#include "support/Sha256.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// One palette entry for the tests to set. The channels stand here as red, green, blue;
// GenerateCase turns them round for the settings.
struct Colour {
    int index;
    std::uint8_t r, g, b;
};

// Indexes 20-23 four distinct colours; 30-32 black, near white and the grey that near
// white blended half over black gives; 33-35 repeat 21, 20 and 22 at other indexes.
constexpr Colour kPalette[] = {
    {20, 255, 255, 255}, {21, 200, 10, 10}, {22, 10, 200, 10},    {23, 10, 10, 200},
    {30, 0, 0, 0},       {31, 254, 254, 254}, {32, 127, 127, 127}, {33, 200, 10, 10},
    {34, 255, 255, 255}, {35, 10, 200, 10},
};

// The settings of one sheet. The defaults give a plain 12 point sheet with four distinct colours,
// so a case names only what it changes. Designated initializers must follow the order of
// declaration, so moving a field here means reordering the cases that name it.
struct SheetCase {
    const char* name;
    const char* face = "DejaVu Sans";
    int points = 12;
    std::int32_t format = kFormat256;
    int shadow = 0;   // 0: off
    int outline = 0;  // 0: off
    std::uint8_t quality = gdi::PROOF_QUALITY;
    std::uint8_t charSet = gdi::ANSI_CHARSET;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // Passed on as the font description's width; 0 leaves the width to the font's own proportions.
    std::int32_t lfWidth = 0;
    std::int32_t charWidth = 0;  // 0: the widest character
    // Palette indexes, not colours: two roles can hold different indexes whose colours are equal,
    // which several cases rely on.
    int back = 20, fore = 21, outlineIndex = 22, shadowIndex = 23;
    // Read only by the test over kCases; cases built elsewhere leave it unset.
    const char* sha256 = "";
};

// Each hash covers the whole file, headers and palette included, so a change to kPalette alters
// them all even where a case does not draw with the changed entry. In the case whose blends land
// on the outline colour, white-ish 254 half over black 0 gives 127, the colour of its outline
// index 32.
const SheetCase kCases[] = {
    {.name = "128 plain", .format = kFormat128,
     .sha256 = "a593e8e5d735162c72d03c0cbfc5b73d6fb51e3d54db8b6097c5dd46f9ced75e"},
    {.name = "256 shadow 2 outline 2", .shadow = 2, .outline = 2,
     .sha256 = "f6843d095e9387a41a6f4c3b3b4dcede63c9ca479ed8ef8a79c3d5a39a456408"},
    {.name = "digits, shadow 3, outline 1, padded rows", .format = kFormatDigits, .shadow = 3,
     .outline = 1, .charWidth = 13,
     .sha256 = "ae87f68d9a3904e4a517ecebfadcb74f858427c730bf175b06bd8be5c3e9644a"},
    {.name = "digits, black outline", .format = kFormatDigits, .outline = 2, .outlineIndex = 30,
     .sha256 = "dea922c58fd80e807da9ef092d47fab1104dee5eb9686cb6a4b5df10476ccbf0"},
    {.name = "bold italic 16 pt, outline 3", .points = 16, .outline = 3, .bold = true,
     .italic = true,
     .sha256 = "603e2ac7f06031910cf6721bd9149669ecbf924125bb06f7141fd028e76b59c9"},
    {.name = "underline and strike-out, shadow 1", .format = kFormat128, .shadow = 1,
     .underline = true, .strikeOut = true,
     .sha256 = "7626d7373414abf95bb34efd17e48d16dbad4bebf69dc9a555f5b2a9f29545e6"},
    {.name = "narrow cells overlap, shadow 4 outline 2", .shadow = 4, .outline = 2,
     .charWidth = 5,
     .sha256 = "88a80908e6e71d80d7c0480db390d2a215928fca19b8250a8c636e82d7ed1293"},
    {.name = "narrowed font", .format = kFormat128, .outline = 1, .lfWidth = 5,
     .sha256 = "5d476ffcbffb9d718e4c75afd79d7a88fe1a08546d27b0ae1b173cc258135181"},
    {.name = "Serif 48 pt, shadow 2 outline 2", .face = "DejaVu Serif", .points = 48,
     .shadow = 2, .outline = 2,
     .sha256 = "3cdbb0b12a9a53c6ff23fa39e6cce454a3f4034227b01f4234ffa5d4a3269b2c"},
    {.name = "Mono, Russian", .face = "DejaVu Sans Mono", .shadow = 2,
     .charSet = gdi::RUSSIAN_CHARSET,
     .sha256 = "f3b3cb94f67e38bc3f2e89168e080445d722e34b8c8f62bf5e94237fb08d03a2"},
    {.name = "Greek, outline 2", .outline = 2, .charSet = gdi::GREEK_CHARSET,
     .sha256 = "5119fc5f737cd11e7d3d0c1460c1779e95410972b4e24d45406dcb579c011c15"},
    {.name = "Central European", .charSet = gdi::EASTEUROPE_CHARSET,
     .sha256 = "94b3a061f5f164124cc266c4bf3fff7984d2170b8087deb75399cdc74df8cf35"},
    {.name = "OEM", .shadow = 1, .outline = 1, .charSet = gdi::OEM_CHARSET,
     .sha256 = "58c78ea6c69469bb0cbab8e8118435c579280a7e913db3fe1276048a2b400a72"},
    {.name = "symbol", .charSet = gdi::SYMBOL_CHARSET,
     .sha256 = "dc58ada37c730baf57c5bc16dffd8790cb1e3b732d2fa4a325589dd10972d948"},
    {.name = "anti-aliased, shadow 2 outline 2", .shadow = 2, .outline = 2,
     .quality = gdi::ANTIALIASED_QUALITY,
     .sha256 = "db19962bce9746ef901ade915bf4abfa40e0947d10589f5fdfa02c930ef1b968"},
    {.name = "ClearType 128, outline 1", .format = kFormat128, .outline = 1,
     .quality = gdi::CLEARTYPE_QUALITY,
     .sha256 = "33d72498001fb4a3da2e929eab3619b38ed492630a148b3fece93789905b9d43"},
    {.name = "ClearType natural digits, shadow 2", .format = kFormatDigits, .shadow = 2,
     .quality = gdi::CLEARTYPE_NATURAL_QUALITY,
     .sha256 = "580c63bcc9de11b7f7e877183aefdf52171133e0088fe26ef6e0b02053f72341"},
    {.name = "anti-aliased 48 pt, narrow cells, shadow 3 outline 3", .points = 48, .shadow = 3,
     .outline = 3, .quality = gdi::ANTIALIASED_QUALITY, .charWidth = 30,
     .sha256 = "7c3b242adf445a989a066b6b3e8ced1bb2366ea9ca3583214e5a94b238765d2e"},
    {.name = "anti-aliased, blends land on the outline colour", .shadow = 1,
     .quality = gdi::ANTIALIASED_QUALITY, .back = 30, .fore = 31, .outlineIndex = 32,
     .shadowIndex = 23,
     .sha256 = "060c34463cb10cbeba5745dddc27f6e01cc93ba276cc8b5bfcfb826b236ea9f9"},
    {.name = "anti-aliased, characters the background's colour", .shadow = 2, .outline = 1,
     .quality = gdi::ANTIALIASED_QUALITY, .back = 20, .fore = 34,
     .sha256 = "ea3c620fec8602f539fed2ae9144f341ab20155f12eadcb6c42bbb8ab8e24e4d"},
    {.name = "anti-aliased, outline the characters' colour", .outline = 2,
     .quality = gdi::ANTIALIASED_QUALITY, .fore = 21, .outlineIndex = 33,
     .sha256 = "933ccb6575e05c3272a726d56adffe82ad7d9e2bdad9a7a3ab69a238245f22b5"},
    {.name = "shadow the outline's colour", .shadow = 2, .outline = 2, .outlineIndex = 22,
     .shadowIndex = 35,
     .sha256 = "3eeeb6e6ab73ec5b27b9135c9c8b0d95c4a645b1e0fc77c00827d83a855c016b"},
    {.name = "one index for all four", .shadow = 2, .outline = 2, .back = 21, .fore = 21,
     .outlineIndex = 21, .shadowIndex = 21,
     .sha256 = "993d738cdeefe843399b6f5a0faf149546001449df6ccd8aad61ebc1ae5dc84e"},
};

// Draws one case through the same steps as a real sheet and returns the file's bytes. The font
// comes first, then the metrics measured from it, then the settings that override or do not depend
// on them. Each call writes to the same path in dir, so the bytes are returned as a copy that
// later calls do not touch.
std::string GenerateCase(const SheetCase& c, const ScratchDir& dir)
{
    FontSheetSettings s;
    gdi::LOGFONT font = ChosenFontDescription(c.face, c.points, c.bold, c.italic);
    // The description has to be complete before TakeChosenFont hands it to the settings, as the
    // metrics are worked out from there.
    font.lfQuality = c.quality;
    font.lfCharSet = c.charSet;
    font.lfUnderline = c.underline ? 1 : 0;
    font.lfStrikeOut = c.strikeOut ? 1 : 0;
    font.lfWidth = c.lfWidth;
    TakeChosenFont(s, font, c.points);
    UpdateFontMetrics(s, CellWidthRule::Widest);
    // This has to follow UpdateFontMetrics, which sets the cell width to the widest character and
    // would overwrite a width set earlier.
    if (c.charWidth > 0)
        s.m_nCharWidth = c.charWidth;
    s.m_nFormat = c.format;
    for (const Colour& e : kPalette) {
        // The settings keep three bytes an entry in the order blue, green, red. Index 21, which is
        // 200, 10, 10 in red, green, blue, lands at offset 63 as 10, 10, 200.
        s.m_palette[std::size_t(e.index) * 3] = e.b;
        s.m_palette[std::size_t(e.index) * 3 + 1] = e.g;
        s.m_palette[std::size_t(e.index) * 3 + 2] = e.r;
    }
    s.m_nBackIndex = c.back;
    s.m_nForeIndex = c.fore;
    s.m_nOutlineIndex = c.outlineIndex;
    s.m_nShadowIndex = c.shadowIndex;
    // A size of 0 in the case clears the flag, and the size field then gets 1, so the flag alone
    // says that the effect is off. The outline below works the same way.
    s.m_bUseShadow = c.shadow > 0;
    s.m_nShadowSize = c.shadow > 0 ? c.shadow : 1;
    s.m_bUseOutline = c.outline > 0;
    s.m_nOutlineSize = c.outline > 0 ? c.outline : 1;
    s.m_bGenerateWdl = 0;
    s.m_strPaletteFile = "palette.raw";
    s.m_strOutputFile = dir.Path("sheet.bmp");
    RecordingReporter reporter;
    SheetGenerationHooks hooks;
    // Without the load-back the outcome depends on generating and writing the sheet, not on
    // reading the bitmap in again.
    hooks.loadBack = false;
    const GenerationResult result = GenerateSheet(s, reporter, hooks);
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns a string.
    EXPECT_EQ(result.outcome, GenerationOutcome::Generated)
        << c.name << ": " << testing::PrintToString(reporter.messages);
    return ReadBytes(s.m_strOutputFile);
}

} // namespace

TEST(SheetBytes, EveryCaseGivesTheRecordedFile)
{
    ScratchDir dir;
    for (const SheetCase& c : kCases) {
        const std::string bytes = GenerateCase(c, dir);
        // A file with no pixel data ends the test here, whereas a wrong hash below is only noted,
        // so one run lists each case whose bytes changed.
        ASSERT_GT(bytes.size(), 1078u) << c.name;
        EXPECT_EQ(Sha256Hex(bytes), c.sha256) << c.name << " (" << bytes.size() << " bytes)";
    }
}

// Checks the hash helper by itself, so that a mismatch in the table can be laid to the sheets. The
// last text has 56 bytes: with the marker byte and the 8-byte length it needs 65, one more than a
// 64-byte block, and so runs into a second.
TEST(SheetBytes, Sha256OfKnownTexts)
{
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks of padding.
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// When two of the four roles have the same colour at different indexes, every pixel of
// that colour takes the earlier index in the order background, characters, outline,
// shadow: the whole sheet is the one drawn with the earlier index in both roles, and the
// later index appears nowhere. Each pair of roles that can collide, on sheets where
// every role draws.
TEST(SheetBytes, EqualColoursTakeTheEarlierRole)
{
    // The order is the order of precedence, and the values also index roleIndex, twin and the
    // slots in setRole.
    enum Role { Back, Fore, Outline, Shadow };
    // The index of each role, and one more index holding the colour of each of the first
    // three (the palette above: 34 is 20's colour, 33 is 21's, 35 is 22's).
    const int roleIndex[4] = {20, 21, 22, 23};
    // Three entries are enough, because the shadow comes last and is never the earlier role of a
    // pair.
    const int twin[3] = {34, 33, 35};
    const auto setRole = [](SheetCase& c, Role role, int index) {
        int* const slot[4] = {&c.back, &c.fore, &c.outlineIndex, &c.shadowIndex};
        *slot[role] = index;
    };
    // Counts the bytes after the headers and palette that equal index. Row padding is counted too,
    // but it is zero and the indexes asked for here are 20 to 35.
    const auto count = [](const std::string& file, int index) {
        std::size_t n = 0;
        for (std::size_t i = 1078; i < file.size(); ++i)
            n += std::uint8_t(file[i]) == index ? 1 : 0;
        return n;
    };
    ScratchDir dir;
    for (const std::uint8_t quality : {gdi::PROOF_QUALITY, gdi::ANTIALIASED_QUALITY}) {
        // The two loops give six pairs, from background and characters to outline and shadow, each
        // drawn at both qualities.
        for (int earlier = Back; earlier <= Outline; ++earlier) {
            for (int later = earlier + 1; later <= Shadow; ++later) {
                // Made anew for each pair, because setRole changes it. Shadow and outline are both
                // on so that all four roles put pixels on the sheet.
                SheetCase c{.name = "roles", .points = 24, .format = kFormat128, .shadow = 2, .outline = 1,
                            .quality = quality};
                const std::string distinct = GenerateCase(c, dir);
                // For characters and shadow, the shadow moves from 23 to 33, which has the colour
                // of 21. The third sheet then gives the shadow 21 itself, and the two must match.
                setRole(c, Role(later), twin[earlier]);
                const std::string collide = GenerateCase(c, dir);
                setRole(c, Role(later), roleIndex[earlier]);
                const std::string same = GenerateCase(c, dir);
                SCOPED_TRACE("quality " + std::to_string(quality) + ", roles " +
                             std::to_string(earlier) + " and " + std::to_string(later));
                // Shows that the later role does draw on this sheet; otherwise finding none of its
                // twin index below would prove nothing.
                ASSERT_GT(count(distinct, roleIndex[later]), 0u);
                EXPECT_EQ(count(collide, twin[earlier]), 0u);
                // The palette bytes are the same in all three files, so a difference here lies in
                // the pixels and shows that the new index had an effect.
                EXPECT_NE(collide, distinct);
                // Compared inside EXPECT_TRUE so that a failure prints the short message instead
                // of two whole binary files.
                EXPECT_TRUE(collide == same) << "the later index won somewhere";
            }
        }
    }
}
