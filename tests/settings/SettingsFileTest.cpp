/*
 * Checks how the settings record travels between FontSheetSettings and the [RESOURCES] section of
 * an INI file. Reading fills the record and returns a SettingsReadResult with the format and font
 * width as they stood in the file, while the record holds values brought into range; saving edits
 * the existing text in place. The cases run from missing and garbled input through hand-edited
 * values to full round trips, links, old encodings and very large files. Tests of pure parsing use
 * ReadText in memory, and those about saving or encodings go through a ScratchDir.
 */
#include "settings/SettingsFile.h"

#include "base/AtomicFile.h"
#include "base/TextUtil.h"
#include "gdi/CodePage.h"
#include "gdi/FontMatcher.h"
#include "sheet/PaletteLoader.h"

#include "support/RecordingReporter.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::string Face(const FontSheetSettings& s)
{
    return s.m_pLogFont ? std::string(s.m_pLogFont->lfFaceName) : std::string("<none>");
}

// Runs the same ReadSettings step on text in memory; the profile is neither loaded nor saved, so
// its path is a dummy.
SettingsReadResult ReadText(std::string_view text, FontSheetSettings& s)
{
    PrivateProfile profile("unused.ini");
    profile.SetText(text);
    return ReadSettings(profile, s);
}

// What a reader gets when no key is usable. The file's format and font width are checked in the
// result: a missing FONTWIDTH reports -1 there while the record's character width is 0. A null
// m_pLogFont means that no font was stored, which callers must allow for.
void ExpectDefaults(const FontSheetSettings& s, const SettingsReadResult& r, const char* name)
{
    SCOPED_TRACE(name);
    EXPECT_EQ(s.m_strPaletteFile, "");
    EXPECT_EQ(s.m_strWdlFile, "");
    EXPECT_EQ(s.m_strOutputFile, "");
    EXPECT_EQ(s.m_nShadowIndex, 3);
    EXPECT_EQ(s.m_nOutlineIndex, 2);
    EXPECT_EQ(s.m_nForeIndex, 1);
    EXPECT_EQ(s.m_nBackIndex, 0);
    EXPECT_EQ(s.m_bUseShadow, 0);
    EXPECT_EQ(s.m_bUseOutline, 0);
    EXPECT_EQ(s.m_nShadowSize, 1);
    EXPECT_EQ(s.m_nOutlineSize, 1);
    EXPECT_EQ(s.m_bGenerateWdl, 1);
    EXPECT_EQ(r.format, 0);
    EXPECT_EQ(s.m_bFixedOnly, 0);
    EXPECT_EQ(r.fontWidth, -1);
    EXPECT_EQ(s.m_nCharWidth, 0);
    EXPECT_EQ(s.m_pLogFont, nullptr);
}

// A record that differs from the defaults in every stored member.
void FillRecord(FontSheetSettings& s)
{
    s.m_strPaletteFile = "/pal/game.pcx";
    s.m_strWdlFile = "/defs/my font.txt";
    s.m_strOutputFile = "/out/sheet.bmp";
    s.m_nShadowIndex = 7;
    s.m_nOutlineIndex = 6;
    s.m_nForeIndex = 5;
    s.m_nBackIndex = 255;
    s.m_bUseShadow = 1;
    s.m_bUseOutline = 1;
    s.m_nShadowSize = 15;
    s.m_nOutlineSize = 3;
    s.m_bGenerateWdl = 0;
    s.m_nFormat = 2;
    s.m_bFixedOnly = 1;
    s.m_nCharWidth = 12;
    // The record owns its font description. make_unique value-initialises it, which matters for
    // the bytes behind the end of the face name: the round-trip test compares the whole structure
    // with memcmp, not just the text up to the terminator.
    s.m_pLogFont = std::make_unique<gdi::LOGFONT>();
    gdi::LOGFONT& f = *s.m_pLogFont;
    f.lfHeight = -16;
    f.lfWidth = -3;
    f.lfEscapement = 900;
    f.lfOrientation = -900;
    f.lfWeight = 700;
    f.lfItalic = 1;
    f.lfUnderline = 255;
    f.lfStrikeOut = 1;
    f.lfCharSet = 204;
    f.lfOutPrecision = 3;
    f.lfClipPrecision = 2;
    f.lfQuality = 5;
    f.lfPitchAndFamily = 34;
    // The name is 16 bytes plus its terminator, well within the 31-byte limit on a face, so the
    // plain copy fits.
    std::strcpy(f.lfFaceName, "DejaVu Sans Mono");
}

} // namespace

TEST(SettingsFile, FilesWithoutUsableKeysGiveTheDefaults)
{
    std::string garbage;
    // Since 131 is odd, each run of 256 steps yields every byte value once, beginning 0x11, 0x94.
    // The 4096 bytes therefore hold zero bytes, line ends, brackets and equals signs, each 16
    // times.
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 131 + 17) & 0xFF);
    // The text with the zero byte needs its explicit length of 22, because a literal alone would
    // stop after "[RESOURCES". In the last two cases HEIGHT is present but the face is empty or
    // blank, and without a face no font description is made at all.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"binary garbage", garbage},
        {"garbage with a zero byte", std::string("[RESOURCES\0]\nSCOLOR=9\n", 22)},
        {"no section", "SCOLOR=9\nFACENAME=Arial\nFONTWIDTH=5\n"},
        {"other section only", "[OTHER]\nSCOLOR=9\n"},
        {"empty face", "[RESOURCES]\nFACENAME=\nHEIGHT=-20\nPITCHANDFAMILY=34\n"},
        {"blank face", "[RESOURCES]\nFACENAME=   \t\nHEIGHT=-20\n"},
    };
    for (const Case& c : cases) {
        // A new record for each case, so that a value set by one text cannot pass for a default in
        // the next.
        FontSheetSettings s;
        const SettingsReadResult r = ReadText(c.text, s);
        ExpectDefaults(s, r, c.name);
    }

    ScratchDir dir;
    FontSheetSettings s;
    const SettingsReadResult r = LoadSettingsFile(dir.Path("Letterkiln.ini"), s);
    ExpectDefaults(s, r, "missing file");
}

TEST(SettingsFile, HandEditedValuesAreMadeSafe)
{
    // Of these 100 bytes 31 remain, which leaves the last byte of the field for the terminator.
    const std::string face100(100, 'F');
    // 30 ASCII bytes, then a two-byte character across the 31-byte limit.
    const std::string faceUtf8 = std::string(30, 'a') + "\xC3\xA9" + "bbb";
    // Each check receives both outputs, because some keys are judged in the record and others in
    // the result: FONTWIDTH=-5 is reported as -5 but stored as width 0, while 14 is kept in both.
    // Numbers saturate first and are clamped after, so SCOLOR=99999999999999 becomes 2147483647
    // and then 255.
    struct Case {
        const char* name;
        std::string keys;
        std::function<void(const FontSheetSettings&, const SettingsReadResult&)> check;
    } cases[] = {
        {"negative colour index", "SCOLOR=-1\nBGCOLOR=-99999",
         [](auto& s, auto&) { EXPECT_EQ(s.m_nShadowIndex, 0); EXPECT_EQ(s.m_nBackIndex, 0); }},
        {"colour index beyond the palette", "OCOLOR=99999\nFGCOLOR=256",
         [](auto& s, auto&) { EXPECT_EQ(s.m_nOutlineIndex, 255); EXPECT_EQ(s.m_nForeIndex, 255); }},
        {"colour index beyond 32 bits", "SCOLOR=99999999999999",
         [](auto& s, auto&) { EXPECT_EQ(s.m_nShadowIndex, 255); }},
        {"unknown format kept", "FORMAT=7", [](auto&, auto& r) { EXPECT_EQ(r.format, 7); }},
        {"duplicate keys: the first counts", "SHADOWSIZE=4\nSHADOWSIZE=9",
         [](auto& s, auto&) { EXPECT_EQ(s.m_nShadowSize, 4); }},
        {"FONTWIDTH=0", "FONTWIDTH=0",
         [](auto& s, auto& r) { EXPECT_EQ(r.fontWidth, 0); EXPECT_EQ(s.m_nCharWidth, 0); }},
        {"FONTWIDTH=-5", "FONTWIDTH=-5",
         [](auto& s, auto& r) { EXPECT_EQ(r.fontWidth, -5); EXPECT_EQ(s.m_nCharWidth, 0); }},
        {"FONTWIDTH=-1", "FONTWIDTH=-1",
         [](auto& s, auto& r) { EXPECT_EQ(r.fontWidth, -1); EXPECT_EQ(s.m_nCharWidth, 0); }},
        {"FONTWIDTH=14", "FONTWIDTH=14",
         [](auto& s, auto& r) { EXPECT_EQ(r.fontWidth, 14); EXPECT_EQ(s.m_nCharWidth, 14); }},
        // The shadow and outline sizes come into the ranges of their up-downs (1-15, 1-3).
        {"sizes beyond 32 bits", "SHADOWSIZE=99999999999\nOUTLINESIZE=-99999999999",
         [](auto& s, auto&) { EXPECT_EQ(s.m_nShadowSize, 15); EXPECT_EQ(s.m_nOutlineSize, 1); }},
        {"sizes below the range", "SHADOWSIZE=-5\nOUTLINESIZE=0",
         [](auto& s, auto&) { EXPECT_EQ(s.m_nShadowSize, 1); EXPECT_EQ(s.m_nOutlineSize, 1); }},
        {"sizes above the range", "SHADOWSIZE=100\nOUTLINESIZE=100",
         [](auto& s, auto&) { EXPECT_EQ(s.m_nShadowSize, 15); EXPECT_EQ(s.m_nOutlineSize, 3); }},
        {"sizes at the ends of the range", "SHADOWSIZE=15\nOUTLINESIZE=3",
         [](auto& s, auto&) { EXPECT_EQ(s.m_nShadowSize, 15); EXPECT_EQ(s.m_nOutlineSize, 3); }},
        {"100-byte face", "FACENAME=" + face100,
         [&](auto& s, auto&) { EXPECT_EQ(Face(s), face100.substr(0, 31)); }},
        {"face cut at a character boundary", "FACENAME=" + faceUtf8,
         [&](auto& s, auto&) { EXPECT_EQ(Face(s), gdi::FontMatcher::FitFaceName(faceUtf8)); }},
        {"quoted face", "FACENAME=\"DejaVu Sans\"",
         [](auto& s, auto&) { EXPECT_EQ(Face(s), "DejaVu Sans"); }},
        {"font defaults", "FACENAME=Arial",
         [](auto& s, auto&) {
             // A failed ASSERT returns from the lambda, so the lines below do not follow a null
             // pointer.
             ASSERT_TRUE(s.m_pLogFont);
             const gdi::LOGFONT& f = *s.m_pLogFont;
             // This 8 belongs to a missing HEIGHT key. A key that is there but holds no number
             // gives 0 instead, as the HEIGHT=abc case shows.
             EXPECT_EQ(f.lfHeight, 8);
             EXPECT_EQ(f.lfWidth, 8);
             EXPECT_EQ(f.lfEscapement, 0);
             EXPECT_EQ(f.lfOrientation, 0);
             EXPECT_EQ(f.lfWeight, 400);
             EXPECT_EQ(f.lfItalic, 0);
             EXPECT_EQ(f.lfUnderline, 0);
             EXPECT_EQ(f.lfStrikeOut, 0);
             EXPECT_EQ(f.lfCharSet, 1);
             EXPECT_EQ(f.lfOutPrecision, 0);
             EXPECT_EQ(f.lfClipPrecision, 0);
             EXPECT_EQ(f.lfQuality, 2);
             EXPECT_EQ(f.lfPitchAndFamily, 0);
         }},
        {"HEIGHT=abc", "FACENAME=Arial\nHEIGHT=abc",
         [](auto& s, auto&) { ASSERT_TRUE(s.m_pLogFont); EXPECT_EQ(s.m_pLogFont->lfHeight, 0); }},
        {"one-byte fields keep their low eight bits",
         "FACENAME=Arial\nCHARSET=256\nQUALITY=-1\nITALIC=513\nPITCHANDFAMILY=99999999999",
         [](auto& s, auto&) {
             // Only the low byte survives in these fields: 256 is 0x100 and gives 0, -1 gives 255,
             // and 513 is 0x201 and gives 1. The last value saturates to 0x7FFFFFFF before its low
             // byte, 255, is taken.
             ASSERT_TRUE(s.m_pLogFont);
             EXPECT_EQ(s.m_pLogFont->lfCharSet, 0);
             EXPECT_EQ(s.m_pLogFont->lfQuality, 255);
             EXPECT_EQ(s.m_pLogFont->lfItalic, 1);
             EXPECT_EQ(s.m_pLogFont->lfPitchAndFamily, 255);  // saturated, then the low byte
         }},
        {"32-bit fields beyond 32 bits", "FACENAME=Arial\nWEIGHT=99999999999",
         [](auto& s, auto&) { ASSERT_TRUE(s.m_pLogFont); EXPECT_EQ(s.m_pLogFont->lfWeight, kMax); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FontSheetSettings s;
        const SettingsReadResult r = ReadText("[RESOURCES]\n" + c.keys + "\n", s);
        c.check(s, r);
        if (s.m_pLogFont) {
            // Whatever the length of the face, the final byte must be zero, or code that reads the
            // name as a C string would run past the field.
            EXPECT_EQ(s.m_pLogFont->lfFaceName[gdi::kFaceNameBytes - 1], '\0');
        }
    }
}

TEST(SettingsFile, NewFileHoldsTheKeysInOrderAndReadsBackTheSame)
{
    ScratchDir dir;
    const std::string path = dir.Path("Letterkiln.ini");
    FontSheetSettings saved;
    FillRecord(saved);
    ASSERT_TRUE(SaveSettingsFile(path, saved));
    // The comparison is byte for byte, so key order and line ends are part of the contract. A new
    // file has no line end to copy and gets CR LF.
    EXPECT_EQ(ReadBytes(path),
              "[RESOURCES]\r\nPALETTEFILE=/pal/game.pcx\r\nWDLFILE=/defs/my font.txt\r\n"
              "OUTPUTFILE=/out/sheet.bmp\r\nSCOLOR=7\r\nOCOLOR=6\r\nFGCOLOR=5\r\nBGCOLOR=255\r\n"
              "USESHADOW=1\r\nUSEOUTLINE=1\r\nSHADOWSIZE=15\r\nOUTLINESIZE=3\r\nGENWDL=0\r\n"
              "FORMAT=2\r\nFIXEDONLY=1\r\nFONTWIDTH=12\r\nFACENAME=DejaVu Sans Mono\r\n"
              "HEIGHT=-16\r\nWIDTH=-3\r\nESCAPEMENT=900\r\nORIENTATION=-900\r\nWEIGHT=700\r\n"
              "ITALIC=1\r\nUNDERLINE=255\r\nSTRIKE=1\r\nCHARSET=204\r\nOUTPREC=3\r\n"
              "CLIPPREC=2\r\nQUALITY=5\r\nPITCHANDFAMILY=34\r\n");

    // Loading into a separate record shows that the values come from the file and not from the
    // record that was saved.
    FontSheetSettings loaded;
    const SettingsReadResult r = LoadSettingsFile(path, loaded);
    EXPECT_EQ(r.format, 2);
    EXPECT_EQ(r.fontWidth, 12);
    EXPECT_EQ(loaded.m_strPaletteFile, saved.m_strPaletteFile);
    EXPECT_EQ(loaded.m_strWdlFile, saved.m_strWdlFile);
    EXPECT_EQ(loaded.m_strOutputFile, saved.m_strOutputFile);
    EXPECT_EQ(loaded.m_nBackIndex, 255);
    EXPECT_EQ(loaded.m_nShadowSize, 15);
    EXPECT_EQ(loaded.m_bGenerateWdl, 0);
    EXPECT_EQ(loaded.m_nCharWidth, 12);
    ASSERT_TRUE(loaded.m_pLogFont);
    // Covers the numeric fields and the whole face buffer at once, including the bytes after the
    // terminator.
    EXPECT_EQ(std::memcmp(loaded.m_pLogFont.get(), saved.m_pLogFont.get(), sizeof(gdi::LOGFONT)), 0);
}

TEST(SettingsFile, SaveKeepsTheRestOfAnExistingFile)
{
    ScratchDir dir;
    const std::string path = dir.Path("Letterkiln.ini");
    WriteBytes(path,
               "; my notes\n"
               "[Other]\n"
               "Keep=me\n"
               "\n"
               "[RESOURCES]\n"
               "SCOLOR=1\n"
               "; hand-made comment\n"
               "UNKNOWN=stays\n"
               "FACENAME=Old Face\n"
               "HEIGHT=-99\n");
    // Left at its defaults apart from the shadow index, so the keys that the file lacks are
    // appended with default values. With m_pLogFont null the font keys are not written, and
    // FACENAME and HEIGHT keep their old lines.
    FontSheetSettings s;
    s.m_nShadowIndex = 9;  // no font description: the stored font group stays
    ASSERT_TRUE(SaveSettingsFile(path, s));
    // Values replaced in place, missing keys added at the end of the section, the file's
    // own line ends, everything else as it stood.
    EXPECT_EQ(ReadBytes(path),
              "; my notes\n[Other]\nKeep=me\n\n[RESOURCES]\nSCOLOR=9\n; hand-made comment\n"
              "UNKNOWN=stays\nFACENAME=Old Face\nHEIGHT=-99\nPALETTEFILE=\nWDLFILE=\n"
              "OUTPUTFILE=\nOCOLOR=2\nFGCOLOR=1\nBGCOLOR=0\nUSESHADOW=0\nUSEOUTLINE=0\n"
              "SHADOWSIZE=1\nOUTLINESIZE=1\nGENWDL=1\nFORMAT=-1\nFIXEDONLY=0\nFONTWIDTH=1\n");

    FontSheetSettings loaded;
    LoadSettingsFile(path, loaded);
    EXPECT_EQ(loaded.m_nShadowIndex, 9);
    EXPECT_EQ(Face(loaded), "Old Face");
    // The settings file must be the one entry left, so a save may leave no temporary file beside
    // it.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"Letterkiln.ini"});

    // Saving does not create a missing parent directory; it reports failure.
    EXPECT_FALSE(SaveSettingsFile(dir.Path("missing/Letterkiln.ini"), s));
}

#ifndef _WIN32
// Letterkiln.ini as a symbolic link: the save writes the file it names and the link stays,
// also when that file does not exist yet; where it cannot be made, nothing is saved. (Wine
// makes no symbolic links: Linux only.)
TEST(SettingsFile, SaveWritesThroughALinkAndKeepsIt)
{
    // The field saved is the expected outcome: a dangling link works as long as the directory it
    // points into exists.
    const struct {
        const char* name;
        const char* target;
        bool targetExists;
        bool saved;
    } cases[] = {
        {"existing file", "real.ini", true, true},
        {"dangling link", "real.ini", false, true},
        {"dangling link into a missing directory", "missing/real.ini", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        if (c.targetExists)
            WriteBytes(dir.Path(c.target), "[RESOURCES]\nUNKNOWN=stays\n");
        const std::string link = dir.Path("Letterkiln.ini");
        // The target is relative, and the system resolves it against the directory of the link. It
        // therefore names the same file as dir.Path(c.target), whatever the working directory of
        // the test.
        ASSERT_EQ(::symlink(c.target, link.c_str()), 0);
        FontSheetSettings s;
        s.m_nShadowIndex = 9;
        EXPECT_EQ(SaveSettingsFile(link, s).Ok(), c.saved);
        // lstat looks at the link itself, while stat follows it. The first proves that the save
        // did not replace the link with a regular file; the second, used below for the failed
        // case, proves that no target was created.
        struct stat st {};
        ASSERT_EQ(::lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        if (!c.saved) {
            EXPECT_NE(::stat(link.c_str(), &st), 0);
            continue;
        }
        const std::string text = ReadBytes(dir.Path(c.target));
        EXPECT_NE(text.find("SCOLOR=9"), std::string::npos) << text;
        // The old key must be present exactly when the target existed before the save: a link to
        // an existing file is merged with its contents, a dangling one starts empty.
        EXPECT_EQ(text.find("UNKNOWN=stays") != std::string::npos, c.targetExists) << text;
    }
}
#endif

// Settings files of hostile shapes load, from disk, with sound values: the keys that are
// there are found (the first of a name counts), texts are cut to 4095 bytes and the face
// to 31 at a character boundary, and the file is never changed by loading.
// A settings file of an older program, in the ANSI code page, finds a palette whose name
// holds a letter beyond ASCII; one in UTF-16 (Notepad's "Unicode") loads every key and is
// saved whole in UTF-16, as it was.
TEST(SettingsFile, AnsiAndUtf16FilesLoadAndKeepTheirEncodingOnSave)
{
    ScratchDir dir;
    const std::string palette = dir.Path("D\xC3\xBCr.raw");  // "Dür.raw"
    // The palette is created under its UTF-8 name. Both settings files must lead to this one file,
    // although one of them spells the name with the single byte 0xFC.
    ASSERT_TRUE(ReplaceFileContents(palette, std::string(768, '\x22')).Ok());
    const std::string ansiPath = dir.Path("D\xFCr.raw");        // the same name in 1252
    const std::string keys = "SCOLOR=7\r\nFACENAME=DejaVu Sans\r\nHEIGHT=-16\r\n";

    const std::string ansi = dir.Path("ansi.ini");
    WriteBytes(ansi, "[RESOURCES]\r\nPALETTEFILE=" + ansiPath + "\r\n" + keys);
    // The first line end is a lone CR while the keys after it end in CR LF. A save takes the first
    // kind for the whole file, which is why the check further down looks for "SCOLOR=9" followed
    // by CR.
    std::string utf16Text = "[RESOURCES]\rPALETTEFILE=" + palette + "\r" + keys;
    std::u16string units;
    // The loop has no step of its own: NextUtf8Character moves pos past the character it returns.
    for (std::size_t pos = 0; pos < utf16Text.size();) {
        const char32_t c = NextUtf8Character(utf16Text, pos);
        units += char16_t(c);  // nothing here is beyond the BMP
    }
    std::string utf16 = "\xFF\xFE";
    // The low byte goes first, as the FF FE mark announces: U+00FC becomes FC 00.
    for (const char16_t unit : units)
        utf16 += {char(unit & 0xFF), char(unit >> 8)};
    const std::string unicode = dir.Path("unicode.ini");
    WriteBytes(unicode, utf16);

    for (const std::string& ini : {ansi, unicode}) {
        SCOPED_TRACE(ini);
        FontSheetSettings s;
        RecordingReporter reporter;
        EXPECT_FALSE(LoadSettingsFile(ini, s).failure);
        // Opening the palette proves that the converted path names a real file, not merely that
        // the text looks right.
        EXPECT_TRUE(LoadPalette(s, reporter).Ok()) << ::testing::PrintToString(reporter.messages);
        EXPECT_EQ(s.m_strPaletteFile, palette);
        EXPECT_EQ(s.m_nShadowIndex, 7);
        EXPECT_EQ(Face(s), "DejaVu Sans");
        // A changed value lets the checks below tell the saved text from the original, which held
        // 7.
        s.m_nShadowIndex = 9;
        ASSERT_TRUE(SaveSettingsFile(ini, s).Ok());
    }
    // ANSI comes back as UTF-8; UTF-16 stays UTF-16 with its byte order mark, one encoding
    // throughout, with every key once.
    const std::string savedAnsi = ReadBytes(ansi);
    EXPECT_TRUE(IsValidUtf8(savedAnsi));
    EXPECT_NE(savedAnsi.find("PALETTEFILE=" + palette + "\r\n"), std::string::npos) << savedAnsi;
    EXPECT_NE(savedAnsi.find("SCOLOR=9\r\n"), std::string::npos) << savedAnsi;
    const std::string savedUnicode = ReadBytes(unicode);
    ASSERT_TRUE(savedUnicode.starts_with("\xFF\xFE"));
    // An odd size would mean that single-byte text had been mixed in among the two-byte units.
    ASSERT_EQ(savedUnicode.size() % 2, 0u);
    std::string narrowed;  // the low bytes, where every character here is Latin-1
    // Starts at 2 to skip the byte order mark and takes the low byte of each unit, so U+00FC turns
    // into the byte 0xFC and the ASCII keys can be searched as plain text.
    for (std::size_t i = 2; i < savedUnicode.size(); i += 2)
        narrowed += savedUnicode[i];
    EXPECT_EQ(narrowed.find("\xEF\xBB\xBF"), std::string::npos);
    EXPECT_NE(narrowed.find("SCOLOR=9\r"), std::string::npos) << narrowed;
    // When the first and the last match are at the same place, the key occurs once; the check
    // before it has shown that it occurs at all.
    EXPECT_EQ(narrowed.find("SCOLOR="), narrowed.rfind("SCOLOR="));
    EXPECT_NE(narrowed.find("PALETTEFILE="), std::string::npos);
    FontSheetSettings again;
    RecordingReporter reporter;
    LoadSettingsFile(unicode, again);
    EXPECT_TRUE(LoadPalette(again, reporter).Ok());
    EXPECT_EQ(again.m_nShadowIndex, 9);
}

TEST(SettingsFile, HostileFilesLoadWithSoundValues)
{
    const std::string keys = "SCOLOR=9\nFORMAT=2\nFACENAME=DejaVu Sans\nHEIGHT=-21\n";
    // SCOLOR=9 stands before the 100,000 filler keys and SCOLOR=5 after them, so the expected 9
    // shows that the first still counts. FORMAT and the face appear just at the end, so the reader
    // has to get through everything to find them.
    std::string manyKeys = "[RESOURCES]\nSCOLOR=9\n";
    for (int k = 0; k < 100000; ++k)
        manyKeys += "KEY" + std::to_string(k) + "=" + std::to_string(k) + "\n";
    manyKeys += "SCOLOR=5\nFORMAT=2\nFACENAME=DejaVu Sans\nHEIGHT=-21\n";
    // Each round adds 8 bytes in four lines: one without "=", an empty comment, an empty key and
    // an unclosed header. Filling up to 50 MB gives about 26 million lines, after which the
    // section is named again for the keys that must be found.
    std::string shortLines = "[RESOURCES]\n";
    shortLines.reserve(50u << 20);
    while (shortLines.size() < (50u << 20))
        shortLines += "x\n;\n=\n[\n";
    shortLines += "[RESOURCES]\n" + keys;

    // The bytes 0xFF and 0xFE, a 0xC3 without its second byte and a lone 0x80 keep the text from
    // being valid UTF-8. There is no zero byte and no line end among the 12, so each value stays
    // whole on its line.
    const std::string junk = std::string("\x01\x02\x1b[2J\x7f\xff\xfe\xc3(\x80", 12);
    // A file that is not UTF-8 is read in the ANSI code page.
    const std::string junkRead = gdi::AnsiTextToUtf8(junk);
    // Ends at 10,000 bytes, which is 5000 two-byte characters. The 31-byte limit falls inside the
    // 16th, so 15 of them, 30 bytes, can be kept.
    std::string utf8Face;
    while (utf8Face.size() < 10000)
        utf8Face += "\xC3\xA9";  // é

    struct Case {
        const char* name;
        std::string text;
        std::string palettePath;  // as read
        std::string face;         // the face of the description
        std::int32_t shadowIndex;
        std::int32_t format;
    } cases[] = {
        {"50 MB of short lines", shortLines, "", "DejaVu Sans", 9, 2},
        {"100,000 keys", manyKeys, "", "DejaVu Sans", 9, 2},
        {"a 1 MB line", "[RESOURCES]\nPALETTEFILE=" + std::string(1 << 20, 'p') + "\n" + keys,
         std::string(4095, 'p'), "DejaVu Sans", 9, 2},
        {"a 10,000-byte face", "[RESOURCES]\nFACENAME=" + utf8Face + "\nSCOLOR=9\nFORMAT=2\n", "",
         gdi::FontMatcher::FitFaceName(utf8Face), 9, 2},
        {"control characters and invalid UTF-8",
         "[RESOURCES]\nPALETTEFILE=" + junk + "\nWDLFILE=" + junk + "\nOUTPUTFILE=" + junk +
             "\nFACENAME=" + junk + junk + junk + "\n" + keys,
         junkRead, gdi::FontMatcher::FitFaceName(junkRead + junkRead + junkRead), 9, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        WriteBytes(dir.Path("Letterkiln.ini"), c.text);
        FontSheetSettings s;
        const SettingsReadResult r = LoadSettingsFile(dir.Path("Letterkiln.ini"), s);
        // Odd contents are not an error: a file that can be read loads without a failure, whatever
        // its text.
        EXPECT_FALSE(r.failure);
        EXPECT_EQ(r.format, c.format);
        EXPECT_EQ(s.m_nShadowIndex, c.shadowIndex);
        EXPECT_EQ(s.m_strPaletteFile, c.palettePath);
        EXPECT_EQ(Face(s), c.face);
        // True for the control-character case alone, whose three path keys hold the same bytes.
        // The other two paths must be converted in the same way as the palette's.
        if (c.palettePath == junkRead) {
            EXPECT_EQ(s.m_strWdlFile, junkRead);
            EXPECT_EQ(s.m_strOutputFile, junkRead);
        }
        // Loading must not write the cleaned-up values back, so the file keeps its size.
        EXPECT_EQ(ReadBytes(dir.Path("Letterkiln.ini")).size(), c.text.size());
    }
}
