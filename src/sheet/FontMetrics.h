#pragma once
// Measuring the chosen font: its text-metric height and its widest character.

#include "gdi/GdiTypes.h"

#include <cstdint>

struct FontSheetSettings;

struct FontMeasures {
    std::int32_t height = 0;  // ascent + descent
    std::int32_t widest = 0;  // largest advance width of the codes 0-255, never negative
};

FontMeasures MeasureFont(const gdi::LOGFONT& description);

// Measures the font of m_pLogFont (which must exist): sets m_nCharHeight, and
// m_nCharWidth to the widest character when setWidth is true.
void UpdateFontMetrics(FontSheetSettings& settings, bool setWidth);
