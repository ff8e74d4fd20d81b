#include "gdi/FontMatcher.h"

#include "gdi/FontconfigPattern.h"

#include "base/TextUtil.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>

namespace gdi {

namespace {

// The generic family that stands in for a face that does not exist.
const char* GenericFamily(std::uint8_t pitchAndFamily)
{
    if ((pitchAndFamily & 0x03) == FIXED_PITCH)
        return "monospace";
    switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN: return "serif";
    case FF_MODERN: return "monospace";
    case FF_SCRIPT: return "cursive";
    case FF_DECORATIVE: return "fantasy";
    default: return "sans-serif";
    }
}

// The language whose letters a character set carries, to prefer faces that have them.
const char* CharSetLanguage(std::uint8_t charSet)
{
    switch (charSet) {
    case SHIFTJIS_CHARSET: return "ja";
    case HANGUL_CHARSET: return "ko";
    case GB2312_CHARSET: return "zh-cn";
    case CHINESEBIG5_CHARSET: return "zh-tw";
    case GREEK_CHARSET: return "el";
    case TURKISH_CHARSET: return "tr";
    case VIETNAMESE_CHARSET: return "vi";
    case HEBREW_CHARSET: return "he";
    case ARABIC_CHARSET: return "ar";
    case BALTIC_CHARSET: return "lt";
    case RUSSIAN_CHARSET: return "ru";
    case THAI_CHARSET: return "th";
    case EASTEUROPE_CHARSET: return "pl";
    default: return nullptr;
    }
}

bool IsUtf8(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = std::uint8_t(s[i]);
        std::size_t extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
        } else {
            return false;
        }
        if (i + extra >= s.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto t = std::uint8_t(s[i + k]);
            if ((t & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (t & 0x3F);
        }
        static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

std::string StringOf(FcPattern* pattern, const char* object, int n = 0)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch || !value)
        return {};
    return reinterpret_cast<const char*>(value);
}

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::unique_ptr<FontMatcher> FontMatcher::Create()
{
    // The process's current configuration, shared with anything else that uses
    // fontconfig, so that its font list is loaded once.
    FcConfig* config = FcConfigReference(nullptr);
    if (!config)
        return nullptr;
    return std::unique_ptr<FontMatcher>(new FontMatcher(config));
}

FontMatcher::~FontMatcher()
{
    FcConfigDestroy(m_config);
}

bool FontMatcher::FaceNamesFamily(std::string_view face, std::string_view family)
{
    const std::string cut = CutAtCharacterBoundary(family, LF_FACESIZE - 1);
    return face.size() == cut.size() && strncasecmp(face.data(), cut.data(), cut.size()) == 0;
}

std::string FontMatcher::UncutFamily(const std::string& face) const
{
    // A cut stops at most three bytes short of the limit (before a four-byte character):
    // a shorter name was never cut.
    if (face.size() + 3 < std::size_t(LF_FACESIZE - 1))
        return face;
    FontconfigPattern pattern(FcPatternCreate());
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (!pattern || !objects) {
        if (objects)
            FcObjectSetDestroy(objects);
        return face;
    }
    FcFontSet* fonts = FcFontList(m_config, pattern.Get(), objects);
    FcObjectSetDestroy(objects);
    if (!fonts)
        return face;
    std::string found;
    bool exact = false;
    for (int i = 0; i < fonts->nfont && !exact; ++i) {
        for (int n = 0;; ++n) {
            const std::string family = StringOf(fonts->fonts[i], FC_FAMILY, n);
            if (family.empty())
                break;
            if (strcasecmp(family.c_str(), face.c_str()) == 0) {
                exact = true;
                break;
            }
            if (FaceNamesFamily(face, family) &&
                (found.empty() || LowerAscii(family) < LowerAscii(found)))
                found = family;
        }
    }
    FcFontSetDestroy(fonts);
    return exact || found.empty() ? face : found;
}

std::string FontMatcher::FaceName(const LOGFONT& description)
{
    const char* name = description.lfFaceName;
    std::string face(name, strnlen(name, LF_FACESIZE));
    return IsUtf8(face) ? face : std::string();
}

const FontMatch& FontMatcher::Match(const LOGFONT& description)
{
    std::int32_t weight = description.lfWeight;
    if (weight <= 0)
        weight = FW_NORMAL;
    weight = std::min(weight, 1000);
    const bool italic = description.lfItalic != 0;
    // Only pitch and family take part: the other bits of the byte are not the mapper's.
    const std::uint8_t pitchAndFamily = description.lfPitchAndFamily & 0xF3;
    Key key{FaceName(description), weight, italic, pitchAndFamily, description.lfCharSet};
    auto found = m_matches.find(key);
    if (found != m_matches.end())
        return found->second;
    FontMatch match = Resolve(std::get<0>(key), weight, italic, pitchAndFamily,
                              description.lfCharSet);
    return m_matches.emplace(std::move(key), std::move(match)).first->second;
}

const FontMatch& FontMatcher::DefaultFace()
{
    LOGFONT plain;
    return Match(plain);
}

std::vector<FontFamily> FontMatcher::Families() const
{
    FontconfigPattern pattern(FcPatternCreate());
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_SPACING,
                                            FC_SCALABLE, nullptr);
    if (!pattern || !objects) {
        if (objects)
            FcObjectSetDestroy(objects);
        return {};
    }
#ifdef FC_VARIABLE
    // A variable font is listed by its named instances, not by the font as a whole.
    FcPatternAddBool(pattern.Get(), FC_VARIABLE, FcFalse);
#endif
    FcFontSet* fonts = FcFontList(m_config, pattern.Get(), objects);
    FcObjectSetDestroy(objects);
    if (!fonts)
        return {};

    // By name without letter case: the family as first spelt, and whether every face is
    // fixed-pitch.
    std::map<std::string, FontFamily> families;
    const auto add = [&](const std::string& name, bool fixedPitch) {
        if (name.empty() || name.front() == '.')
            return;
        const auto [entry, added] = families.try_emplace(LowerAscii(name), FontFamily{name, fixedPitch});
        if (!added)
            entry->second.fixedPitch = entry->second.fixedPitch && fixedPitch;
    };
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcBool scalable = FcTrue;
        FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
        if (!scalable)
            continue;
        int spacing = FC_PROPORTIONAL;
        FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
        const bool fixedPitch = spacing >= FC_MONO;
        const std::string family = StringOf(font, FC_FAMILY);
        const std::string language = StringOf(font, FC_FAMILYLANG);
        const std::string style = StringOf(font, FC_STYLE);
        add(family, fixedPitch);
        for (int n = 1;; ++n) {
            const std::string other = StringOf(font, FC_FAMILY, n);
            if (other.empty())
                break;
            const std::string otherLanguage = StringOf(font, FC_FAMILYLANG, n);
            const std::string otherStyle = StringOf(font, FC_STYLE, n);
            if ((otherLanguage.empty() ? language : otherLanguage) == language &&
                !otherStyle.empty() && otherStyle != style)
                add(other, fixedPitch);
        }
    }
    FcFontSetDestroy(fonts);

    std::vector<FontFamily> list;
    list.reserve(families.size());
    for (auto& [key, family] : families)
        list.push_back(std::move(family));
    return list;
}

FontMatch FontMatcher::Resolve(const std::string& describedFace, std::int32_t weight, bool italic,
                               std::uint8_t pitchAndFamily, std::uint8_t charSet) const
{
    FontMatch match;
    FontconfigPattern pattern(FcPatternCreate());
    if (!pattern)
        return match;
    FcPattern* p = pattern.Get();
    // A description holds at most 31 bytes of a face name; a longer family is asked for
    // by its whole name, as the cut name stands for it.
    const std::string face = UncutFamily(describedFace);
    if (!face.empty())
        FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    FcPatternAddString(p, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(GenericFamily(pitchAndFamily)));
    if ((pitchAndFamily & 0x03) == FIXED_PITCH)
        FcPatternAddInteger(p, FC_SPACING, FC_MONO);
    FcPatternAddInteger(p, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(p, FC_SCALABLE, FcTrue);
    if (const char* lang = CharSetLanguage(charSet))
        FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    if (!FcConfigSubstitute(m_config, p, FcMatchPattern))
        return match;
    FcDefaultSubstitute(p);

    FcResult result = FcResultNoMatch;
    FontconfigPattern found(FcFontMatch(m_config, p, &result));
    if (!found)
        return match;
    FcPattern* f = found.Get();
    match.file = StringOf(f, FC_FILE);
    int index = 0;
    if (FcPatternGetInteger(f, FC_INDEX, 0, &index) == FcResultMatch)
        match.index = index;
    // A face may carry several family names; report the asked one when it has it.
    match.family = StringOf(f, FC_FAMILY);
    for (int n = 1; !face.empty(); ++n) {
        const std::string other = StringOf(f, FC_FAMILY, n);
        if (other.empty())
            break;
        if (strcasecmp(other.c_str(), face.c_str()) == 0)
            match.family = other;
    }
    int fcWeight = 0;
    if (FcPatternGetInteger(f, FC_WEIGHT, 0, &fcWeight) == FcResultMatch)
        match.weight = FcWeightToOpenType(fcWeight);
    int slant = FC_SLANT_ROMAN;
    if (FcPatternGetInteger(f, FC_SLANT, 0, &slant) == FcResultMatch)
        match.italic = slant != FC_SLANT_ROMAN;
    return match;
}

} // namespace gdi
