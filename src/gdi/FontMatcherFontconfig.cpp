/*
 * Answers font questions from fontconfig: which file and face suit a description, and which
 * families are installed. Every query runs against the configuration reference that Create takes
 * and the Catalogue holds until the matcher is destroyed. FontMatcher::Match calls Resolve for
 * descriptions it has not seen; Resolve restores a cut family name through UncutFamily, builds a
 * pattern, and reads the best match back into a FontMatch. Failures are not reported as errors:
 * they show as an empty list, an unchanged name or a match without a file.
 */
#include "gdi/FontMatcher.h"

#include "gdi/FontconfigPattern.h"

#include "base/TextUtil.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace gdi {

namespace {

// The generic family that stands in for a face that does not exist.
const char* GenericFamily(std::uint8_t pitchAndFamily)
{
    // Fixed pitch is tested before the family, so FIXED_PITCH with FF_ROMAN gives monospace, not
    // serif.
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
    // One language stands for a whole character set, such as Polish for the Eastern European one.
    // Null makes Resolve ask for no language at all.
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

std::string StringOf(FcPattern* pattern, const char* object, int n = 0)
{
    // The value points into the pattern and must not be freed; the returned copy outlives the
    // pattern. The loops over family names take an empty result as the end of the list.
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch || !value)
        return {};
    return reinterpret_cast<const char*>(value);
}

std::string LowerAscii(std::string text)
{
    // The cast matters for UTF-8 bytes above 127, which could otherwise reach tolower as negative
    // numbers, where its behaviour is undefined.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// Owns one counted reference to the configuration. FcConfigDestroy gives back just that reference,
// and copying is barred because a copy would give it back twice.
struct FontMatcher::Catalogue {
    explicit Catalogue(FcConfig* c) : config(c) {}
    ~Catalogue() { FcConfigDestroy(config); }
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    FcConfig* config;
};

FontMatcher::FontMatcher(std::unique_ptr<Catalogue> catalogue) : m_catalogue(std::move(catalogue))
{
}

FontMatcher::~FontMatcher() = default;

std::unique_ptr<FontMatcher> FontMatcher::Create()
{
    // The process's current configuration, shared with anything else that uses
    // fontconfig, so that its font list is loaded once.
    FcConfig* config = FcConfigReference(nullptr);
    if (!config)
        return nullptr;
    return std::unique_ptr<FontMatcher>(new FontMatcher(std::make_unique<Catalogue>(config)));
}

std::vector<FontFamily> FontMatcher::Families() const
{
    // An empty pattern matches every font, and the object set names the properties to be returned.
    // The object set and the font set are plain fontconfig objects, to be destroyed by hand on
    // each way out.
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
    FcFontSet* fonts = FcFontList(m_catalogue->config, pattern.Get(), objects);
    FcObjectSetDestroy(objects);
    if (!fonts)
        return {};

    // By name without letter case: the family as first spelt, and whether every face is
    // fixed-pitch.
    std::map<std::string, FontFamily> families;
    const auto add = [&](const std::string& name, bool fixedPitch) {
        if (name.empty() || name.front() == '.')
            return;
        // The first spelling met is the one listed. A single face that is not fixed-pitch clears
        // the flag for the family, and later faces cannot set it again.
        const auto [entry, added] = families.try_emplace(LowerAscii(name), FontFamily{name, fixedPitch});
        if (!added)
            entry->second.fixedPitch = entry->second.fixedPitch && fixedPitch;
    };
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        // The preset values stand when the font lacks the property: it then counts as scalable,
        // and below as proportional.
        FcBool scalable = FcTrue;
        FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
        if (!scalable)
            continue;
        int spacing = FC_PROPORTIONAL;
        FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
        // Character-cell fonts rank above FC_MONO and count as fixed-pitch; dual-width ones rank
        // below it and do not.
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
            // Names, languages and styles are read as parallel lists. A face named "DejaVu Sans"
            // with style "Condensed" and also "DejaVu Sans Condensed" with style "Book", both in
            // English, lists both names. A missing language counts as the first one's, while a
            // missing style makes the name an alias.
            if ((otherLanguage.empty() ? language : otherLanguage) == language &&
                !otherStyle.empty() && otherStyle != style)
                add(other, fixedPitch);
        }
    }
    FcFontSetDestroy(fonts);

    std::vector<FontFamily> list;
    list.reserve(families.size());
    // The map is ordered by the lower-case names, so the list comes out sorted without a further
    // step.
    for (auto& [key, family] : families)
        list.push_back(std::move(family));
    return list;
}

std::string FontMatcher::FitFaceName(std::string_view face)
{
    return CutAtCharacterBoundary(face, LF_FACESIZE - 1);
}

// A name of 27 bytes is returned without asking fontconfig; from 28 bytes on it may be a cut one
// and is compared with the installed families.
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
    FcFontSet* fonts = FcFontList(m_catalogue->config, pattern.Get(), objects);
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
            // An exact name wins over any cut candidate found earlier. This break leaves only the
            // inner loop; the flag ends the outer one.
            if (strcasecmp(family.c_str(), face.c_str()) == 0) {
                exact = true;
                break;
            }
            // Taking the lowest name in sorted order makes the choice independent of the order in
            // which fontconfig lists its fonts.
            if (FaceNamesFamily(face, family) &&
                (found.empty() || LowerAscii(family) < LowerAscii(found)))
                found = family;
        }
    }
    FcFontSetDestroy(fonts);
    return exact || found.empty() ? face : found;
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
    // Added after the asked family, since fontconfig prefers the names in the order they were
    // added: the generic one counts only when the first is not found.
    FcPatternAddString(p, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(GenericFamily(pitchAndFamily)));
    if ((pitchAndFamily & 0x03) == FIXED_PITCH)
        FcPatternAddInteger(p, FC_SPACING, FC_MONO);
    // Fontconfig has a weight scale of its own: 400 becomes 80 and 700 becomes 200.
    FcPatternAddInteger(p, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(p, FC_SCALABLE, FcTrue);
    if (const char* lang = CharSetLanguage(charSet))
        FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    // The configuration's rules must be applied first and the defaults second, both before
    // FcFontMatch, which expects a pattern completed this way.
    if (!FcConfigSubstitute(m_catalogue->config, p, FcMatchPattern))
        return match;
    FcDefaultSubstitute(p);

    FcResult result = FcResultNoMatch;
    FontconfigPattern found(FcFontMatch(m_catalogue->config, p, &result));
    if (!found)
        return match;
    FcPattern* f = found.Get();
    // StringOf copies the text, so the match stays valid once the found pattern is released.
    match.file = StringOf(f, FC_FILE);
    int index = 0;
    if (FcPatternGetInteger(f, FC_INDEX, 0, &index) == FcResultMatch)
        match.index = index;
    // A face may carry several family names; report the asked one when it has it.
    match.family = StringOf(f, FC_FAMILY);
    // Compares with the restored whole name, not the cut one. When a substitute was found no name
    // agrees, and its own first name stays.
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
    // An oblique face counts as italic too. Without a slant property the match stays upright.
    if (FcPatternGetInteger(f, FC_SLANT, 0, &slant) == FcResultMatch)
        match.italic = slant != FC_SLANT_ROMAN;
    return match;
}

} // namespace gdi
