// Cells, ring and hit squares of the palette grid, and the picker's layout arithmetic.

#include "picker/PaletteGridGeometry.h"
#include "support/GdiPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(PaletteGridGeometry, ReleasePointsMapToTheirCellsAndTheEdgeStripToNone)
{
    const struct {
        gdi::POINT point;
        std::optional<int> index;
    } cases[] = {
        {{0, 0}, 0},
        {{1, 1}, 0},       // the gap above and left of a cell is the cell's
        {{16, 16}, 0},
        {{17, 0}, 1},
        {{0, 17}, 16},
        {{271, 0}, 15},
        {{0, 271}, 240},
        {{100, 50}, 37},   // column 5, row 2
        {{271, 271}, 255},
        {{272, 0}, std::nullopt},   // the strip right of the last column
        {{273, 100}, std::nullopt},
        {{0, 272}, std::nullopt},   // the strip under the last row
        {{100, 273}, std::nullopt},
        {{273, 273}, std::nullopt},
        {{-1, 0}, std::nullopt},
        {{0, -1}, std::nullopt},
        {{274, 274}, std::nullopt},
        {{5000, 3}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaletteIndexAt(c.point), c.index) << c.point.x << "," << c.point.y;
}

TEST(PaletteGridGeometry, CellsAndRingsTileTheGrid)
{
    EXPECT_EQ(PaletteCellRect(0), (gdi::RECT{2, 2, 17, 17}));
    EXPECT_EQ(PaletteCellRect(17), (gdi::RECT{19, 19, 34, 34}));
    EXPECT_EQ(PaletteCellRect(255), (gdi::RECT{257, 257, 272, 272}));
    EXPECT_EQ(PaletteRingRect(0), (gdi::RECT{0, 0, 19, 19}));
    EXPECT_EQ(PaletteRingRect(255), (gdi::RECT{255, 255, 274, 274}));
    EXPECT_EQ(kPaletteGridExtent, 274);

    for (int i = 0; i < 256; ++i) {
        const gdi::RECT cell = PaletteCellRect(i);
        // Every pixel of a cell selects that cell.
        for (const gdi::POINT p : {gdi::POINT{cell.left, cell.top},
                                   gdi::POINT{cell.right - 1, cell.bottom - 1}})
            EXPECT_EQ(PaletteIndexAt(p), i);
        const gdi::RECT ring = PaletteRingRect(i);
        EXPECT_GE(ring.left, 0);
        EXPECT_LE(ring.right, kPaletteGridExtent);
        EXPECT_LE(ring.bottom, kPaletteGridExtent);
    }
}

TEST(PaletteGridGeometry, PickerLayoutSizesTheGridClientAndPlacesTheControls)
{
    // An odd horizontal frame shows the halving.
    PickerMeasures m;
    m.labelW = 36;
    m.labelH = 13;
    m.gridFrameW = 4;
    m.gridFrameH = 6;
    m.dialogFrameW = 9;
    m.dialogFrameH = 30;
    m.okW = 75;
    m.okH = 23;
    const PickerLayout layout = ComputePickerLayout(m);
    EXPECT_EQ(layout.label, (gdi::RECT{10, 10, 46, 23}));
    EXPECT_EQ(layout.grid, (gdi::RECT{10, 28, 288, 308}));
    EXPECT_EQ(layout.ok, (gdi::RECT{293, 10, 368, 33}));
    EXPECT_EQ(layout.cancel, (gdi::RECT{293, 38, 368, 61}));
    EXPECT_EQ(layout.dialogW, 4 + 75 + 278 + 25);
    EXPECT_EQ(layout.dialogH, 30 + 13 + 280 + 25);
}

} // namespace
