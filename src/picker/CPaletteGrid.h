#pragma once
// The palette as 16 x 16 coloured cells. A button release over a cell selects its entry
// and moves the red ring there; a double click accepts the dialog it lies in.

#include "ui/CStatic.h"

#include <cstdint>

struct FontSheetSettings;

class CPaletteGrid : public ui::CStatic {
public:
    ~CPaletteGrid() override;

    // The record whose m_palette is shown; not owned. Without one the grid draws nothing.
    const FontSheetSettings* m_pOwner = nullptr;
    // The selected entry, -1 for none; the picker's result.
    std::int32_t m_nSelected = -1;

protected:
    void OnPaint();
    void OnLButtonUp(ui::UINT nFlags, ui::CPoint point);
    void OnLButtonDblClk(ui::UINT nFlags, ui::CPoint point);

    DECLARE_MESSAGE_MAP()
};
