/*
 * Reduces a font to its height and widest advance, with every route ending in the overload that
 * takes a built font.
 */
#include "sheet/FontMetrics.h"

#include "gdi/Font.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/KeptFont.h"

#include <algorithm>
#include <cassert>

FontMeasures MeasureFont(const gdi::Font& font)
{
    FontMeasures measures;
    measures.height = font.Metrics().tmHeight;
    // The maximum starts at 0, so advances of -1, 7 and 12 give 12.
    for (std::int32_t w : font.AdvanceWidths())
        measures.widest = std::max(measures.widest, w);
    return measures;
}

FontMeasures MeasureFont(const gdi::LOGFONT& description)
{
    return MeasureFont(*gdi::Font::Create(description));
}

void UpdateFontMetrics(FontSheetSettings& settings, CellWidthRule width, KeptFont* kept)
{
    assert(settings.m_pLogFont);
    // RenderGlyphs asks kept with the same two arguments.
    const FontMeasures measures =
        kept ? MeasureFont(kept->For(*settings.m_pLogFont, settings.m_nOutlineSize))
             : MeasureFont(*settings.m_pLogFont);
    if (width == CellWidthRule::Widest)
        settings.m_nCharWidth = measures.widest;
    // Excludes the shadow offset, which CellHeight adds.
    settings.m_nCharHeight = measures.height;
}
