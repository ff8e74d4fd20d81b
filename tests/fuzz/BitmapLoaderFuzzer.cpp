// Any bytes given to the BMP loader: a bitmap it accepts is the picture its headers
// describe, pixel for pixel.

#include "FuzzCheck.h"

#include "gdi/BitmapLoader.h"
#include "support/LittleEndian.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::unique_ptr<gdi::Surface> surface = gdi::LoadBitmapBytes(data, size);
    if (!surface)
        return 0;

    // The file and information headers are there and say what was made.
    FUZZ_CHECK(size >= 54 && data[0] == 'B' && data[1] == 'M');
    const std::uint32_t pixelOffset = Le32(data + 10);
    const std::uint32_t headerSize = Le32(data + 14);
    const auto width = std::int32_t(Le32(data + 18));
    const auto height = std::int32_t(Le32(data + 22));
    const std::uint16_t bits = Le16(data + 28);
    const std::uint32_t compression = Le32(data + 30);
    const std::uint32_t colorsUsed = Le32(data + 46);
    FUZZ_CHECK(headerSize >= 40 && 14 + std::size_t(headerSize) <= size);
    FUZZ_CHECK(Le16(data + 26) == 1);
    FUZZ_CHECK(bits == 8 || bits == 24 || bits == 32);
    FUZZ_CHECK(compression == 0 || (compression == 3 && bits == 32));
    if (compression == 3) {
        // Bit fields only as the masks of plain 32-bit pixels, right after the first
        // 40 bytes of the header.
        FUZZ_CHECK(size >= 66 && Le32(data + 54) == 0x00FF0000 && Le32(data + 58) == 0x0000FF00 &&
                   Le32(data + 62) == 0x000000FF);
    }
    FUZZ_CHECK(width > 0 && height != 0);
    FUZZ_CHECK(surface->Width() == width);
    FUZZ_CHECK(std::int64_t(surface->Height()) == std::abs(std::int64_t(height)));

    // Every pixel from where the file keeps it: rows of whole 32-bit words, bottom row
    // first unless the height is negative; 8-bit pixels index the colour table.
    const std::size_t rowBytes = (std::size_t(width) * bits + 31) / 32 * 4;
    const std::int32_t rows = surface->Height();
    FUZZ_CHECK(pixelOffset + rowBytes * std::size_t(rows) <= size);
    const std::uint32_t entries = bits == 8 ? (colorsUsed == 0 ? 256 : colorsUsed) : 0;
    const std::size_t table = 14 + std::size_t(headerSize) + (compression == 3 && headerSize == 40 ? 12 : 0);
    FUZZ_CHECK(entries <= 256 && table + entries * 4 <= pixelOffset);
    for (std::int32_t y = 0; y < rows; ++y) {
        const std::int32_t fileRow = height < 0 ? y : rows - 1 - y;
        const std::uint8_t* row = data + pixelOffset + std::size_t(fileRow) * rowBytes;
        for (std::int32_t x = 0; x < width; ++x) {
            gdi::COLORREF expected = 0;
            if (bits == 8) {
                const std::uint8_t index = row[x];
                if (index < entries) {
                    const std::uint8_t* c = data + table + std::size_t(index) * 4;
                    expected = gdi::RGB(c[2], c[1], c[0]);
                }
            } else {
                const std::uint8_t* c = row + std::size_t(x) * (bits / 8);
                expected = gdi::RGB(c[2], c[1], c[0]);
            }
            FUZZ_CHECK(surface->GetPixel(x, y) == expected);
        }
    }
    return 0;
}
