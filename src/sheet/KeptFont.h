#pragma once
// A font kept from one drawing to the next with the glyph images it has rendered, filled
// and stroked, so that drawing the same text again renders nothing again. It is made anew
// as soon as the font description (the character set, and with it the code page,
// included) or the outline size differs from the last use. Each owner keeps its own and
// uses it on one thread: a font renders with the FreeType objects of the thread that uses
// it.

#include "gdi/Font.h"
#include "gdi/GdiTypes.h"

#include <cstdint>
#include <memory>

class KeptFont {
public:
    // The font of the description for glyphs stroked with outlineSize; the one kept when
    // both are those of the last call.
    gdi::Font& For(const gdi::LOGFONT& description, std::int32_t outlineSize);
    // Forgets the font and its glyphs.
    void Drop() { m_font.reset(); }
    // The font kept; null before the first use and after Drop.
    const gdi::Font* Current() const { return m_font.get(); }

private:
    std::unique_ptr<gdi::Font> m_font;
    gdi::LOGFONT m_description{};
    std::int32_t m_outlineSize = 0;
};
