#pragma once
// Measuring the chosen font: its text-metric height and its widest character.

#include "gdi/GdiTypes.h"

#include <cstdint>

struct FontSheetSettings;
class KeptFont;

struct FontMeasures {
    std::int32_t height = 0;  // ascent + descent
    std::int32_t widest = 0;  // largest advance width of the codes 0-255, never negative
};

namespace gdi {
class Font;
}

FontMeasures MeasureFont(const gdi::LOGFONT& description);
FontMeasures MeasureFont(const gdi::Font& font);

// What measuring a font does to the cell width.
enum class CellWidthRule {
    Keep,    // m_nCharWidth stays as it is
    Widest,  // m_nCharWidth becomes the font's widest character
};

// Measures the font of m_pLogFont (which must exist): sets m_nCharHeight, and
// m_nCharWidth as the rule says. With kept, the font is the one kept there for drawing
// with the settings' outline size (made there when it is not the one kept).
void UpdateFontMetrics(FontSheetSettings& settings, CellWidthRule width,
                       KeptFont* kept = nullptr);
