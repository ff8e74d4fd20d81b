#pragma once
// Draws characters of the chosen font in the chosen palette colours, with the optional
// drop shadow and outline. Preview mode draws the preview text centred in a rectangle
// (a text of several rows as far as its rows stay in sight);
// sheet mode draws the character set of the sheet format from the top-left corner,
// 32 cells to a row. Both modes share every drawing step.

#include "gdi/GdiTypes.h"

#include <cstdint>
#include <span>

namespace gdi {
class DeviceContext;
}
struct FontSheetSettings;
class KeptFont;

enum class RenderMode {
    Preview,  // the preview text, centred in the rectangle
    Sheet,    // the character set of the sheet format, from the top-left corner
};

// Fills rect with the background colour and draws into it, clipped to it. Stores the
// font's text-metric height in m_nCharHeight whenever a font description exists.
// The four colour indexes must be 0-255. With kept, the font and the glyphs it renders are
// kept there for the next call; without, the call makes its own font.
void RenderGlyphs(gdi::DeviceContext& dc, FontSheetSettings& settings, const gdi::RECT& rect,
                  RenderMode mode, KeptFont* kept = nullptr);

// The characters sheet mode draws for the settings' format, in cell order: codes 0-127,
// codes 0-255, or the ten digits. None for a format the settings file may hold but no
// sheet has.
std::span<const std::uint8_t> SheetCharacters(const FontSheetSettings& settings);
