#include "picker/CPaletteGrid.h"

#include "picker/PaletteGridGeometry.h"
#include "sheet/FontSheetSettings.h"
#include "ui/CDialog.h"
#include "ui/CPaintDC.h"

namespace {

constexpr gdi::COLORREF kGridBackground = gdi::RGB(255, 255, 255);
constexpr gdi::COLORREF kRingColor = gdi::RGB(255, 0, 0);

} // namespace

BEGIN_MESSAGE_MAP(CPaletteGrid, ui::CStatic)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CPaletteGrid::~CPaletteGrid() = default;

void CPaletteGrid::OnPaint()
{
    ui::CPaintDC paint(this);
    if (!m_pOwner)
        return;
    gdi::DeviceContext& dc = paint.GetDC();
    dc.FillSolidRect(paint.ClientRect(), kGridBackground);
    for (int i = 0; i < kPaletteEntries; ++i) {
        // The ring goes down just before its cell; no later cell reaches into it.
        if (i == m_nSelected)
            dc.FillSolidRect(PaletteRingRect(i), kRingColor);
        dc.FillSolidRect(PaletteCellRect(i), m_pOwner->PaletteColor(i));
    }
}

void CPaletteGrid::OnLButtonUp(ui::UINT nFlags, ui::CPoint point)
{
    // The strip along the right and bottom edges belongs to no cell: a release there keeps
    // the selection, so it never leaves 0-255.
    if (const std::optional<int> index = PaletteIndexAt(point)) {
        m_nSelected = *index;
        Invalidate(true);
        UpdateWindow();
    }
    CStatic::OnLButtonUp(nFlags, point);
}

void CPaletteGrid::OnLButtonDblClk(ui::UINT nFlags, ui::CPoint point)
{
    // The release of the first click has already selected the cell under the pointer.
    if (auto* dialog = dynamic_cast<ui::CDialog*>(GetParent()))
        dialog->OnOK();
    CStatic::OnLButtonDblClk(nFlags, point);
}
