// The four colour commands: the picker on the colour's palette index.

#include "app/CFontSheetDlg.h"

#include "picker/CColorPickerDlg.h"

#include <cassert>

void CFontSheetDlg::PickColor(std::int32_t& index, CColorSwatch& swatch)
{
    CColorPickerDlg picker(this, index, this);
    if (picker.DoModal() != ui::IDOK)
        return;
    // Started on an entry, the picker hands back one of the 256.
    assert(picker.m_grid.m_nSelected >= 0 && picker.m_grid.m_nSelected < kPaletteEntries);
    index = picker.m_grid.m_nSelected;
    swatch.SetColorFromPalette(m_palette.data(), index);
    RepaintPreview();
}

void CFontSheetDlg::OnBackColor() { PickColor(m_nBackIndex, m_swatchBack); }
void CFontSheetDlg::OnForeColor() { PickColor(m_nForeIndex, m_swatchFore); }
void CFontSheetDlg::OnOutlineColor() { PickColor(m_nOutlineIndex, m_swatchOutline); }
void CFontSheetDlg::OnShadowColor() { PickColor(m_nShadowIndex, m_swatchShadow); }
