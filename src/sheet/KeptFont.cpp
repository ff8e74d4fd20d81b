#include "sheet/KeptFont.h"

#include <cstring>

namespace {

// Two descriptions that make the same font: every field, and the face name up to its end.
bool SameDescription(const gdi::LOGFONT& a, const gdi::LOGFONT& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth &&
           a.lfEscapement == b.lfEscapement && a.lfOrientation == b.lfOrientation &&
           a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
           a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
           a.lfCharSet == b.lfCharSet && a.lfOutPrecision == b.lfOutPrecision &&
           a.lfClipPrecision == b.lfClipPrecision && a.lfQuality == b.lfQuality &&
           a.lfPitchAndFamily == b.lfPitchAndFamily &&
           std::strncmp(a.lfFaceName, b.lfFaceName, sizeof a.lfFaceName) == 0;
}

} // namespace

gdi::Font& KeptFont::For(const gdi::LOGFONT& description, std::int32_t outlineSize)
{
    if (!m_font || outlineSize != m_outlineSize || !SameDescription(description, m_description)) {
        // Made before the old one goes, so that a new font is never at the old address.
        m_font = gdi::Font::Create(description);
        m_description = description;
        m_outlineSize = outlineSize;
    }
    return *m_font;
}
