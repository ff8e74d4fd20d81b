// What the font matchers of both systems share: the face name of a description and the
// remembered matches.
#include "gdi/FontMatcher.h"

#include "base/TextUtil.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace gdi {

bool FontMatcher::FaceNamesFamily(std::string_view face, std::string_view family)
{
    const std::string cut = FitFaceName(family);
    return face.size() == cut.size() && strncasecmp(face.data(), cut.data(), cut.size()) == 0;
}

std::string FontMatcher::FaceName(const LOGFONT& description)
{
    const char* name = description.lfFaceName;
    std::string face(name, strnlen(name, sizeof description.lfFaceName));
    return IsValidUtf8(face) ? face : std::string();
}

const FontMatch& FontMatcher::Match(const LOGFONT& description)
{
    std::int32_t weight = description.lfWeight;
    if (weight <= 0)
        weight = FW_NORMAL;
    // Normalised before the key is built, so weights 0 and 400 share one remembered match.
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
    // The key is moved only now, after Resolve has read the face name from it.
    return m_matches.emplace(std::move(key), std::move(match)).first->second;
}

const FontMatch& FontMatcher::DefaultFace()
{
    LOGFONT plain;
    // Goes through Match, so the default face is resolved once and remembered too.
    return Match(plain);
}

} // namespace gdi
