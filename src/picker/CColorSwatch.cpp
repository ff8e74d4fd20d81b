/*
 * Copies one palette entry's bytes and paints the control with them, so a later palette change
 * shows only after another call.
 */
#include "picker/CColorSwatch.h"

#include "palette/Palette.h"
#include "ui/CPaintDC.h"

#include <cassert>
#include <cstddef>

BEGIN_MESSAGE_MAP(CColorSwatch, ui::CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CColorSwatch::~CColorSwatch() = default;

void CColorSwatch::SetColorFromPalette(const std::uint8_t* palette, int index)
{
    assert(palette && index >= 0 && index < kPaletteEntries);
    // Three bytes an entry: index 2 gives i = 6, so blue, green, red are bytes 6, 7, 8.
    const std::size_t i = std::size_t(index) * 3;
    m_byBlue = palette[i];
    m_byGreen = palette[i + 1];
    m_byRed = palette[i + 2];
    Invalidate(true);
    UpdateWindow();
}

void CColorSwatch::OnPaint()
{
    ui::CPaintDC paint(this);
    paint.GetDC().FillSolidRect(paint.ClientRect(), gdi::RGB(m_byRed, m_byGreen, m_byBlue));
}
