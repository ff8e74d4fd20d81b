// Windows: a description goes to GDI's font mapper (CreateFontIndirectW), which picks the
// face as the system does, substitutions included; the selected face's file bytes
// (GetFontData, the whole collection for a .ttc) are what FreeType opens. Only outline
// fonts are asked for, since only they can be drawn here.
#include "gdi/FontMatcher.h"

#include "base/TextUtil.h"
#include "base/Utf16.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include <windows.h>

namespace gdi {

namespace {

// The height the mapper is asked at: outline faces are chosen whatever the size.
constexpr LONG kProbeHeight = -16;
constexpr DWORD kCollectionTag = 0x66637474;  // 'ttcf', as GetFontData spells a table tag

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at)
{
    if (at + 4 > bytes.size())
        return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
           std::uint32_t(b[3]);
}

std::uint16_t BigEndian16(const std::string& bytes, std::size_t at)
{
    if (at + 2 > bytes.size())
        return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint16_t((b[0] << 8) | b[1]);
}

// The bytes of one GetFontData table (0: the whole font); empty when there are none.
std::string FontData(HDC dc, DWORD table)
{
    const DWORD size = ::GetFontData(dc, table, 0, nullptr, 0);
    if (size == GDI_ERROR || size == 0)
        return {};
    std::string bytes(size, '\0');
    if (::GetFontData(dc, table, 0, bytes.data(), size) != size)
        return {};
    return bytes;
}

// Which face of a collection the selected font is: the one whose table directory lists the
// same tables (tag, checksum, length) as the font's own directory.
long CollectionIndex(HDC dc, const std::string& collection)
{
    char head[12];
    if (::GetFontData(dc, 0, 0, head, sizeof head) != sizeof head)
        return 0;
    const std::size_t tables = (std::uint8_t(head[4]) << 8) | std::uint8_t(head[5]);
    std::string own(12 + 16 * tables, '\0');
    if (::GetFontData(dc, 0, 0, own.data(), DWORD(own.size())) != own.size())
        return 0;
    const std::uint32_t faces = BigEndian32(collection, 8);
    for (std::uint32_t i = 0; i < faces && i < 4096; ++i) {
        const std::size_t at = BigEndian32(collection, 12 + 4 * std::size_t(i));
        if (BigEndian16(collection, at + 4) != tables)
            continue;
        bool same = true;
        for (std::size_t t = 0; t < tables && same; ++t) {
            const std::size_t mine = 12 + 16 * t;
            const std::size_t theirs = at + 12 + 16 * t;
            same = BigEndian32(own, mine) == BigEndian32(collection, theirs) &&
                   BigEndian32(own, mine + 4) == BigEndian32(collection, theirs + 4) &&
                   BigEndian32(own, mine + 12) == BigEndian32(collection, theirs + 12);
        }
        if (same)
            return long(i);
    }
    return 0;
}

// A name for the face cache: two matches of the same bytes and index share one face.
std::string CacheName(const std::string& family, const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : bytes)
        hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
    char hex[17];
    for (int i = 15; i >= 0; --i, hash >>= 4)
        hex[i] = "0123456789abcdef"[hash & 0xF];
    hex[16] = '\0';
    return "gdi:" + family + ":" + hex;
}

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

struct Enumerated {
    std::map<std::string, FontFamily> families;
};

int CALLBACK AddFamily(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM param)
{
    const auto* extended = reinterpret_cast<const NEWTEXTMETRICW*>(metrics);
    const bool outline = (type & TRUETYPE_FONTTYPE) ||
                         (extended->ntmFlags & (NTM_PS_OPENTYPE | NTM_TT_OPENTYPE));
    if (!outline || font->lfFaceName[0] == L'@')
        return 1;
    const std::string name = Utf16ToUtf8(font->lfFaceName);
    if (name.empty())
        return 1;
    // The bit is set for a variable-pitch font.
    const bool fixedPitch = (metrics->tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;
    auto& families = reinterpret_cast<Enumerated*>(param)->families;
    const auto [entry, added] = families.try_emplace(LowerAscii(name), FontFamily{name, fixedPitch});
    if (!added)
        entry->second.fixedPitch = entry->second.fixedPitch && fixedPitch;
    return 1;
}

} // namespace

struct FontMatcher::Catalogue {
    explicit Catalogue(HDC d) : dc(d) {}
    ~Catalogue() { ::DeleteDC(dc); }
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    HDC dc;  // a memory device context the mapper selects into
};

FontMatcher::FontMatcher(std::unique_ptr<Catalogue> catalogue) : m_catalogue(std::move(catalogue))
{
}

FontMatcher::~FontMatcher() = default;

std::unique_ptr<FontMatcher> FontMatcher::Create()
{
    const HDC dc = ::CreateCompatibleDC(nullptr);
    if (!dc)
        return nullptr;
    return std::unique_ptr<FontMatcher>(new FontMatcher(std::make_unique<Catalogue>(dc)));
}

std::vector<FontFamily> FontMatcher::Families() const
{
    LOGFONTW all {};
    all.lfCharSet = DEFAULT_CHARSET;
    Enumerated found;
    ::EnumFontFamiliesExW(m_catalogue->dc, &all, AddFamily, reinterpret_cast<LPARAM>(&found), 0);
    std::vector<FontFamily> list;
    list.reserve(found.families.size());
    for (auto& [key, family] : found.families)
        list.push_back(std::move(family));
    return list;
}

std::string FontMatcher::FitFaceName(std::string_view face)
{
    // LOGFONTW holds LF_FACESIZE - 1 UTF-16 units; a character beyond the BMP takes two.
    std::size_t units = 0;
    std::size_t end = 0;
    for (std::size_t pos = 0; pos < face.size();) {
        const char32_t c = NextUtf8Character(face, pos);
        units += c >= 0x10000 ? 2 : 1;
        if (units > std::size_t(LF_FACESIZE - 1))
            break;
        end = pos;
    }
    return std::string(face.substr(0, end));
}

std::string FontMatcher::UncutFamily(const std::string& face) const
{
    // GDI knows a family by the first LF_FACESIZE - 1 characters of its name, which is
    // what a description holds: the cut name is the name to ask for.
    return face;
}

FontMatch FontMatcher::Resolve(const std::string& face, std::int32_t weight, bool italic,
                               std::uint8_t pitchAndFamily, std::uint8_t charSet) const
{
    FontMatch match;
    LOGFONTW asked {};
    asked.lfHeight = kProbeHeight;
    asked.lfWeight = weight;
    asked.lfItalic = italic ? TRUE : FALSE;
    asked.lfCharSet = charSet;
    asked.lfOutPrecision = OUT_OUTLINE_PRECIS;
    asked.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    asked.lfQuality = DEFAULT_QUALITY;
    asked.lfPitchAndFamily = pitchAndFamily;
    const std::wstring wide = Utf8ToUtf16(face);
    std::copy_n(wide.begin(), std::min<std::size_t>(wide.size(), LF_FACESIZE - 1), asked.lfFaceName);

    const HFONT font = ::CreateFontIndirectW(&asked);
    if (!font)
        return match;
    const HDC dc = m_catalogue->dc;
    const HGDIOBJ previous = ::SelectObject(dc, font);
    wchar_t selected[LF_FACESIZE] = {};
    ::GetTextFaceW(dc, LF_FACESIZE, selected);
    TEXTMETRICW metrics {};
    if (::GetTextMetricsW(dc, &metrics)) {
        match.weight = metrics.tmWeight;
        match.italic = metrics.tmItalic != 0;
    }
    match.family = Utf16ToUtf8(selected);
    std::string bytes = FontData(dc, kCollectionTag);
    if (!bytes.empty())
        match.index = CollectionIndex(dc, bytes);
    else
        bytes = FontData(dc, 0);
    ::SelectObject(dc, previous);
    ::DeleteObject(font);
    if (bytes.empty())
        return match;
    match.file = CacheName(match.family, bytes);
    match.data = std::make_shared<const std::string>(std::move(bytes));
    return match;
}

} // namespace gdi
