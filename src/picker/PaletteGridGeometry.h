#pragma once
// Geometry of the palette grid and of the colour picker around it, in client pixels;
// rectangles exclude their right and bottom edges. The grid shows 16 x 16 cells of
// 15 pixels at a pitch of 17, entry i at column i mod 16 and row i div 16, with 2-pixel
// gaps that a 2-pixel ring fills around the selected cell.

#include "gdi/GdiTypes.h"

#include <optional>

constexpr int kPaletteGridColumns = 16;
constexpr int kPaletteGridPitch = 17;
constexpr int kPaletteGridCellSize = 15;
constexpr int kPaletteGridGap = kPaletteGridPitch - kPaletteGridCellSize;
// The hit squares cover 0..271 on each axis; the pattern with the last ring covers 0..273.
constexpr int kPaletteGridHitExtent = kPaletteGridColumns * kPaletteGridPitch;
constexpr int kPaletteGridExtent = kPaletteGridHitExtent + kPaletteGridGap;

// The coloured cell of entry index (0-255).
gdi::RECT PaletteCellRect(int index);
// The red square drawn under the cell of the selected entry: the cell and the gaps around it.
gdi::RECT PaletteRingRect(int index);
// The entry whose hit square (its cell and the gaps left of and above it) holds point;
// none in the strip along the right and bottom edges or outside the grid.
std::optional<int> PaletteIndexAt(gdi::POINT point);

// What the picker measures of its live windows after binding its controls.
struct PickerMeasures {
    int labelW = 0;
    int labelH = 0;
    int gridFrameW = 0;  // window size minus client size
    int gridFrameH = 0;
    int dialogFrameW = 0;
    int dialogFrameH = 0;
    int okW = 0;
    int okH = 0;
};

// Where the picker puts its windows: the dialog's outer size (its top-left corner stays),
// and the controls' window rectangles in the dialog's client coordinates.
struct PickerLayout {
    int dialogW = 0;
    int dialogH = 0;
    gdi::RECT label;
    gdi::RECT grid;
    gdi::RECT ok;
    gdi::RECT cancel;
};

// The grid's client area becomes exactly kPaletteGridExtent square; the label and OK keep
// their sizes, Cancel takes OK's.
PickerLayout ComputePickerLayout(const PickerMeasures& m);
