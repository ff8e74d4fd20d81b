// What the font matchers of both systems share: the face name of a description and the
// remembered matches.
#include "gdi/FontMatcher.h"

#include "base/TextUtil.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace gdi {

namespace {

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

} // namespace

bool FontMatcher::FaceNamesFamily(std::string_view face, std::string_view family)
{
    const std::string cut = FitFaceName(family);
    return face.size() == cut.size() && strncasecmp(face.data(), cut.data(), cut.size()) == 0;
}

std::string FontMatcher::FaceName(const LOGFONT& description)
{
    const char* name = description.lfFaceName;
    std::string face(name, strnlen(name, sizeof description.lfFaceName));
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

} // namespace gdi
