#include "picker/PaletteGridGeometry.h"

#include <cassert>

namespace {

// Margin around the label and the buttons, and the space between neighbours.
constexpr int kMargin = 10;
constexpr int kSpacing = 5;

gdi::RECT RectAt(int x, int y, int width, int height)
{
    return gdi::RECT{x, y, x + width, y + height};
}

} // namespace

gdi::RECT PaletteCellRect(int index)
{
    assert(index >= 0 && index < kPaletteGridColumns * kPaletteGridColumns);
    const int x = (index % kPaletteGridColumns) * kPaletteGridPitch + kPaletteGridGap;
    const int y = (index / kPaletteGridColumns) * kPaletteGridPitch + kPaletteGridGap;
    return RectAt(x, y, kPaletteGridCellSize, kPaletteGridCellSize);
}

gdi::RECT PaletteRingRect(int index)
{
    const gdi::RECT cell = PaletteCellRect(index);
    return gdi::RECT{cell.left - kPaletteGridGap, cell.top - kPaletteGridGap,
                     cell.right + kPaletteGridGap, cell.bottom + kPaletteGridGap};
}

std::optional<int> PaletteIndexAt(gdi::POINT point)
{
    if (point.x < 0 || point.y < 0 || point.x >= kPaletteGridHitExtent ||
        point.y >= kPaletteGridHitExtent)
        return std::nullopt;
    return (point.y / kPaletteGridPitch) * kPaletteGridColumns + point.x / kPaletteGridPitch;
}

PickerLayout ComputePickerLayout(const PickerMeasures& m)
{
    PickerLayout layout;
    const int gridW = kPaletteGridExtent + m.gridFrameW;
    const int gridH = kPaletteGridExtent + m.gridFrameH;
    const int gridTop = m.labelH + kMargin + kSpacing;
    layout.label = RectAt(kMargin, kMargin, m.labelW, m.labelH);
    layout.grid = RectAt(kMargin, gridTop, gridW, gridH);
    const int buttonX = layout.grid.right + kSpacing;
    layout.ok = RectAt(buttonX, kMargin, m.okW, m.okH);
    layout.cancel = RectAt(buttonX, kMargin + m.okH + kSpacing, m.okW, m.okH);
    // Only half the horizontal frame is added back, so the right margin is 10 pixels less
    // half the frame; the whole vertical frame is, so the bottom margin is 10.
    layout.dialogW = m.dialogFrameW / 2 + m.okW + gridW + 2 * kMargin + kSpacing;
    layout.dialogH = m.dialogFrameH + m.labelH + gridH + 2 * kMargin + kSpacing;
    return layout;
}
