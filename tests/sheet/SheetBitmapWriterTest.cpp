/*
 * Checks the 8-bit BMP that a sheet becomes, first in memory and then on disk. BuildSheetBitmap
 * turns a size, a palette and bottom-up pixels into the file's bytes, or gives nothing when the
 * size or pixel count does not fit. WriteSheetBitmap is held to those same bytes at a path, and a
 * write that fails must leave the earlier file as it was. The offsets rest on a fixed layout: 54
 * bytes of headers and 256 palette entries of 4 bytes put the pixels at 1078.
 */
#include "sheet/SheetBitmapWriter.h"

#ifndef _WIN32
#include "support/FileLimit.h"
#endif
#include "support/LittleEndian.h"
#include "support/PaletteBytes.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

} // namespace

TEST(SheetBitmapWriter, SmallSheetByteForByte)
{
    // 3 x 2, bottom row first: the file holds row 0 (1, 2, 3) first, each row padded to 4.
    const std::vector<std::uint8_t> pixels = {1, 2, 3, 4, 5, 6};
    const Palette palette = DistinctChannelPalette();
    const auto file = BuildSheetBitmap({.width = 3, .height = 2}, palette, pixels);
    ASSERT_TRUE(file);
    // Two rows of 3 pixels, each padded to 4 bytes, make the 8 after the 1078.
    ASSERT_EQ(file->size(), 1078u + 8u);
    const std::vector<std::uint8_t>& b = *file;

    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(Le32(b.data() + 2), 1086u);
    EXPECT_EQ(Le16(b.data() + 6), 0u);
    EXPECT_EQ(Le16(b.data() + 8), 0u);
    EXPECT_EQ(Le32(b.data() + 10), 1078u);
    EXPECT_EQ(Le32(b.data() + 14), 40u);
    EXPECT_EQ(Le32(b.data() + 18), 3u);
    EXPECT_EQ(Le32(b.data() + 22), 2u);
    EXPECT_EQ(Le16(b.data() + 26), 1u);
    EXPECT_EQ(Le16(b.data() + 28), 8u);
    for (std::size_t at : {30u, 38u, 42u, 46u, 50u})
        EXPECT_EQ(Le32(b.data() + at), 0u) << "offset " << at;
    EXPECT_EQ(Le32(b.data() + 34), 8u);

    for (int i = 0; i < 256; ++i) {
        // Entries are stored blue, green, red, zero. Entry 200 starts at 54 + 800 = 854 and holds
        // 200, 44 (300 wrapped to a byte), 55, 0, so swapped channels would show.
        const std::size_t at = 54 + 4 * std::size_t(i);
        ASSERT_EQ(b[at], std::uint8_t(i)) << i;
        ASSERT_EQ(b[at + 1], std::uint8_t(i + 100)) << i;
        ASSERT_EQ(b[at + 2], std::uint8_t(255 - i)) << i;
        ASSERT_EQ(b[at + 3], 0) << i;
    }
    const std::vector<std::uint8_t> rows(b.begin() + 1078, b.end());
    EXPECT_EQ(rows, (std::vector<std::uint8_t>{1, 2, 3, 0, 4, 5, 6, 0}));
}

TEST(SheetBitmapWriter, RowLengthsAndSizesOfSheetFormats)
{
    // The row length is the width rounded up to a multiple of 4: 143 gives 144, 5 gives 8 and 1
    // gives 4, while 384 and 132 stay as they are.
    struct Case {
        std::int32_t width, height;
        std::uint32_t rowLength;
    } cases[] = {{384, 72, 384}, {132, 18, 132}, {143, 18, 144}, {1, 1, 4}, {5, 3, 8}};
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> pixels(std::size_t(c.width * c.height), 7);
        const auto file = BuildSheetBitmap({.width = c.width, .height = c.height}, Palette{}, pixels);
        ASSERT_TRUE(file) << c.width;
        const std::uint32_t image = c.rowLength * std::uint32_t(c.height);
        EXPECT_EQ(Le32(file->data() + 34), image) << c.width;
        EXPECT_EQ(Le32(file->data() + 2), image + 1078) << c.width;
        ASSERT_EQ(file->size(), image + 1078) << c.width;
        for (std::uint32_t y = 0; y < std::uint32_t(c.height); ++y) {
            for (std::uint32_t x = 0; x < c.rowLength; ++x) {
                // The pixels are all 7, so a padding byte that is not zero, or a row that starts
                // in the wrong place, stands out.
                const std::uint8_t expected = x < std::uint32_t(c.width) ? 7 : 0;
                ASSERT_EQ((*file)[1078 + y * c.rowLength + x], expected) << c.width << " " << x;
            }
        }
    }
}

TEST(SheetBitmapWriter, RefusesSizesItCannotDescribe)
{
    const std::vector<std::uint8_t> pixels(16, 0);
    EXPECT_FALSE(BuildSheetBitmap({.width = 4, .height = -1}, Palette{}, pixels));
    EXPECT_FALSE(BuildSheetBitmap({.width = -1, .height = 4}, Palette{}, pixels));
    // Fewer pixels than the size says.
    EXPECT_FALSE(BuildSheetBitmap({.width = 4, .height = 5}, Palette{}, pixels));
    // Byte counts beyond the 32-bit fields; refused before any buffer is made.
    EXPECT_FALSE(BuildSheetBitmap({.width = 70000, .height = 70000}, Palette{}, pixels));
    // The product is near 2 to the power 62, so it passes 32 bits by far but still fits a signed
    // 64-bit count.
    EXPECT_FALSE(BuildSheetBitmap({.width = 2147483647, .height = 2147483647}, Palette{}, pixels));
    // Empty pixel data still makes headers and a colour table.
    const auto empty = BuildSheetBitmap({.width = 32, .height = 0}, Palette{}, {});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 1078u);
}

TEST(SheetBitmapWriter, WritesTheBuiltBytesOverALargerFile)
{
    ScratchDir dir;
    const std::string path = dir.Path("sheet.bmp");
    // The old file is longer than the 1086 bytes of the new one, so a write that did not cut it
    // short would leave a tail of x.
    WriteBytes(path, std::string(10000, 'x'));
    const std::vector<std::uint8_t> pixels = {9, 8, 7, 6, 5, 4};
    const Palette palette = DistinctChannelPalette();
    ASSERT_TRUE(WriteSheetBitmap(path, {.width = 3, .height = 2}, palette, pixels).Ok());
    const auto expected = BuildSheetBitmap({.width = 3, .height = 2}, palette, pixels);
    EXPECT_EQ(ReadBytes(path), std::string(expected->begin(), expected->end()));
}

TEST(SheetBitmapWriter, FailedWritesLeaveTheEarlierFile)
{
    ScratchDir dir;
    const std::string path = dir.Path("sheet.bmp");
    WriteBytes(path, "earlier");
    const std::vector<std::uint8_t> pixels(64, 1);
    // Building accepts a height of 0, as the test above shows, but writing refuses it.
    EXPECT_FALSE(WriteSheetBitmap(path, {.width = 8, .height = 0}, Palette{}, pixels).Ok());   // no pixel data
    EXPECT_FALSE(WriteSheetBitmap(path, {.width = 0, .height = 8}, Palette{}, pixels).Ok());
    EXPECT_FALSE(WriteSheetBitmap(path, {.width = 8, .height = -8}, Palette{}, pixels).Ok());
    EXPECT_FALSE(WriteSheetBitmap(path, {.width = 70000, .height = 70000}, Palette{}, pixels).Ok());
#ifndef _WIN32
    // (Windows has no limit of a process's file size; the Windows build's full folder is a
    // small file system, tests/windows/hostile_cli.py.)
    {
        FileSizeLimit limit(100);  // the disk fills up inside the colour table
        EXPECT_FALSE(WriteSheetBitmap(path, {.width = 8, .height = 8}, Palette{}, pixels).Ok());
    }
#endif
    EXPECT_EQ(ReadBytes(path), "earlier");
    // The folder lists nothing else, so a failed write may not leave a partial or temporary file
    // behind either.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"sheet.bmp"});

    // The folder is not made on demand: a path into one that does not exist fails.
    EXPECT_FALSE(WriteSheetBitmap(dir.Path("missing/sheet.bmp"), {.width = 8, .height = 8}, Palette{}, pixels).Ok());
}
