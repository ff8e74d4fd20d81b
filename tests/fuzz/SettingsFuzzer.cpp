// Any settings file read into a record, saved into the same file and read again, as the
// program does across two runs.

#include "FuzzCheck.h"
#include "SettingsKeys.h"

#include "base/TextUtil.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (d & 0x3F);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) ||
            (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

std::string Face(const gdi::LOGFONT& font)
{
    return std::string(font.lfFaceName, ::strnlen(font.lfFaceName, sizeof font.lfFaceName));
}

// What one run of the program takes from the file.
struct Loaded {
    FontSheetSettings record;
    SettingsReadResult read;
};

void Load(const PrivateProfile& profile, Loaded& out)
{
    out.read = ReadSettings(profile, out.record);
    // Start-up stores the format read through SetFormat.
    out.record.m_nFormat = out.read.format;
}

void CheckRecord(const PrivateProfile& profile, const Loaded& l)
{
    const FontSheetSettings& s = l.record;
    for (const std::int32_t index : {s.m_nBackIndex, s.m_nForeIndex, s.m_nOutlineIndex, s.m_nShadowIndex})
        FUZZ_CHECK(index >= 0 && index <= 255);
    FUZZ_CHECK(s.m_nShadowSize >= kMinShadowSize && s.m_nShadowSize <= kMaxShadowSize);
    FUZZ_CHECK(s.m_nOutlineSize >= kMinOutlineSize && s.m_nOutlineSize <= kMaxOutlineSize);
    FUZZ_CHECK(s.m_nCharWidth >= 0);
    FUZZ_CHECK(s.m_nCharWidth == (l.read.fontWidth < 0 ? 0 : l.read.fontWidth));

    const std::string faceRead = profile.GetString(kSettingsSection, "FACENAME");
    FUZZ_CHECK((s.m_pLogFont != nullptr) == !faceRead.empty());
    if (!s.m_pLogFont)
        return;
    // The face ends in a zero byte within its field, and is the start of the name read,
    // cut only where no character is split.
    const gdi::LOGFONT& font = *s.m_pLogFont;
    FUZZ_CHECK(font.lfFaceName[gdi::kFaceNameBytes - 1] == '\0');
    const std::string face = Face(font);
    FUZZ_CHECK(!face.empty() && face.size() <= 31);
    FUZZ_CHECK(faceRead.compare(0, face.size(), face) == 0);
    if (IsUtf8(faceRead))
        FUZZ_CHECK(IsUtf8(face));
    if (faceRead.size() <= 31)
        FUZZ_CHECK(face == faceRead);
}

// A text member after a save and a load: the same, unless the profile cannot hold it.
void CheckText(const std::string& first, const std::string& second)
{
    if (fuzz::ProfileCanHold(first))
        FUZZ_CHECK(second == first);
}

void CheckSameRecord(const Loaded& a, const Loaded& b)
{
    const FontSheetSettings& s = a.record;
    const FontSheetSettings& t = b.record;
    CheckText(s.m_strPaletteFile, t.m_strPaletteFile);
    CheckText(s.m_strWdlFile, t.m_strWdlFile);
    CheckText(s.m_strOutputFile, t.m_strOutputFile);
    FUZZ_CHECK(t.m_nShadowIndex == s.m_nShadowIndex);
    FUZZ_CHECK(t.m_nOutlineIndex == s.m_nOutlineIndex);
    FUZZ_CHECK(t.m_nForeIndex == s.m_nForeIndex);
    FUZZ_CHECK(t.m_nBackIndex == s.m_nBackIndex);
    FUZZ_CHECK(t.m_bUseShadow == s.m_bUseShadow);
    FUZZ_CHECK(t.m_bUseOutline == s.m_bUseOutline);
    FUZZ_CHECK(t.m_nShadowSize == s.m_nShadowSize);
    FUZZ_CHECK(t.m_nOutlineSize == s.m_nOutlineSize);
    FUZZ_CHECK(t.m_bGenerateWdl == s.m_bGenerateWdl);
    FUZZ_CHECK(t.m_nFormat == s.m_nFormat);
    FUZZ_CHECK(t.m_bFixedOnly == s.m_bFixedOnly);
    FUZZ_CHECK(t.m_nCharWidth == s.m_nCharWidth);

    if (!s.m_pLogFont) {
        FUZZ_CHECK(!t.m_pLogFont);
        return;
    }
    if (!fuzz::ProfileCanHold(Face(*s.m_pLogFont)))
        return;
    FUZZ_CHECK(t.m_pLogFont);
    const gdi::LOGFONT& f = *s.m_pLogFont;
    const gdi::LOGFONT& g = *t.m_pLogFont;
    FUZZ_CHECK(std::memcmp(&f, &g, sizeof f) == 0);
}

// Every line of the old text that is not a key of ours is still there, in order; the
// lines between them are keys of ours, the section line, or blank.
bool IsOurKeyLine(std::string_view line)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    std::string_view name = line.substr(0, eq);
    while (!name.empty() && IsTrimSpace(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && IsTrimSpace(name.back()))
        name.remove_suffix(1);
    for (const std::string_view key : fuzz::kSettingsKeys) {
        if (name.size() == key.size() &&
            std::equal(name.begin(), name.end(), key.begin(), [](char a, char b) {
                return (a >= 'a' && a <= 'z' ? char(a - 32) : a) == b;
            }))
            return true;
    }
    return false;
}

bool MayBeAdded(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line.empty() || line == "[RESOURCES]" || IsOurKeyLine(line);
}

// The lines of text; CR LF, CR and LF each end one.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }
    return lines;
}

void CheckNothingElseLost(std::string_view oldText, std::string_view newText)
{
    // A byte-order mark stays; it is no part of the first line.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    const bool bom = oldText.substr(0, kBom.size()) == kBom;
    FUZZ_CHECK((newText.substr(0, kBom.size()) == kBom) == bom);
    if (bom) {
        oldText.remove_prefix(kBom.size());
        newText.remove_prefix(kBom.size());
    }
    const std::vector<std::string_view> newLines = Lines(newText);
    std::size_t at = 0;
    for (const std::string_view line : Lines(oldText)) {
        if (IsOurKeyLine(line))
            continue;
        while (at < newLines.size() && newLines[at] != line) {
            FUZZ_CHECK(MayBeAdded(newLines[at]));
            ++at;
        }
        FUZZ_CHECK(at < newLines.size());
        ++at;
    }
    for (; at < newLines.size(); ++at)
        FUZZ_CHECK(MayBeAdded(newLines[at]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PrivateProfile file("unused.ini");
    file.SetText(text);
    Loaded first;
    Load(file, first);
    CheckRecord(file, first);

    // The save writes into the file as it stands; the next start reads the result.
    const std::string before = file.Text();
    WriteSettings(first.record, file);
    const std::string saved = file.Text();
    CheckNothingElseLost(before, saved);
    WriteSettings(first.record, file);
    FUZZ_CHECK(file.Text() == saved);

    PrivateProfile next("unused.ini");
    next.SetText(saved);
    Loaded second;
    Load(next, second);
    CheckRecord(next, second);
    CheckSameRecord(first, second);
    return 0;
}
