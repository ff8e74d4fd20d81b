/*
 * Paints the preview control by handing its client area, the owner's settings and the kept font to
 * the glyph renderer.
 */
#include "app/CFontPreview.h"

#include "sheet/FontSheetSettings.h"
#include "sheet/GlyphRenderer.h"
#include "ui/CPaintDC.h"

BEGIN_MESSAGE_MAP(CFontPreview, ui::CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CFontPreview::~CFontPreview() = default;

void CFontPreview::OnPaint()
{
    ui::CPaintDC dc(this);
    // Without an owner there are no settings to draw from.
    if (m_pOwner)
        RenderGlyphs(dc.GetDC(), *m_pOwner, dc.ClientRect(), RenderMode::Preview, m_pKeptFont);
}
