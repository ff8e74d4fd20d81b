/*
 * Measures a font by creating it from its description, and stores the height in the record, with
 * the widest advance as cell width only under CellWidthRule::Widest.
 */
#include "sheet/FontMetrics.h"

#include "gdi/Font.h"
#include "sheet/FontSheetSettings.h"

#include <algorithm>
#include <cassert>

FontMeasures MeasureFont(const gdi::LOGFONT& description)
{
    const std::unique_ptr<gdi::Font> font = gdi::Font::Create(description);
    FontMeasures measures;
    measures.height = font->Metrics().tmHeight;
    for (std::int32_t w : font->AdvanceWidths())
        measures.widest = std::max(measures.widest, w);
    return measures;
}

void UpdateFontMetrics(FontSheetSettings& settings, CellWidthRule width)
{
    // The caller must ensure this, as builds with NDEBUG drop the check.
    assert(settings.m_pLogFont);
    const FontMeasures measures = MeasureFont(*settings.m_pLogFont);
    if (width == CellWidthRule::Widest)
        settings.m_nCharWidth = measures.widest;
    settings.m_nCharHeight = measures.height;
}
