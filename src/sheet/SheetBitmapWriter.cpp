/*
 * Makes BMP files of 8-bit index rows in memory and saves them. PutBmpHeaders is the shared base:
 * one path puts its headers at the head of a bitmap still to be drawn on, the other in front of a
 * copy of finished pixels. Both ways of saving meet in WriteFileBytes, which lets an encoder swap
 * the bytes for another format before the file is replaced.
 */
#include "sheet/SheetBitmapWriter.h"

#include "base/AtomicFile.h"

#include <cstring>
#include <limits>

namespace {

constexpr std::uint16_t kPlanes = 1;
constexpr std::uint16_t kBitsPerPixel = 8;

void Put16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = std::uint8_t(value);
    at[1] = std::uint8_t(value >> 8);
}

// Stores the low byte first whatever the host's order: 1078, or 0x436, becomes 36 04 00 00.
void Put32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = std::uint8_t(value >> (8 * i));
}

} // namespace

// Width 5 gives (5 + 3) / 4 * 4 = 8, and width 8 stays 8. Widening to 64 bits first keeps the sum
// from overflowing for widths near the 32-bit limit.
std::int64_t BmpRowLength(std::int32_t width)
{
    return (std::int64_t(width) + 3) / 4 * 4;
}

bool PutBmpHeaders(BmpSize size, const Palette& palette, std::uint8_t* p)
{
    const std::int32_t width = size.width;
    const std::int32_t height = size.height;
    if (height < 0 || width < 0)
        return false;
    const std::int64_t imageSize = BmpRowLength(width) * height;  // below 2^62: no overflow
    // Testing the whole file's size covers imageSize too, so the casts to 32 bits below lose
    // nothing.
    if (kBmpPixelOffset + imageSize > std::numeric_limits<std::uint32_t>::max())
        return false;

    // BITMAPFILEHEADER
    p[0] = 'B';
    p[1] = 'M';
    Put32(p + 2, std::uint32_t(kBmpPixelOffset + imageSize));
    Put16(p + 6, 0);
    Put16(p + 8, 0);
    Put32(p + 10, kBmpPixelOffset);

    // BITMAPINFOHEADER; a positive height stores the rows bottom row first.
    std::uint8_t* info = p + kBmpFileHeaderSize;
    Put32(info + 0, kBmpInfoHeaderSize);
    Put32(info + 4, std::uint32_t(width));
    Put32(info + 8, std::uint32_t(height));
    Put16(info + 12, kPlanes);
    Put16(info + 14, kBitsPerPixel);
    Put32(info + 16, 0);  // no compression
    Put32(info + 20, std::uint32_t(imageSize));
    // Resolutions, colours used and colours important are 0.
    std::memset(info + 24, 0, kBmpInfoHeaderSize - 24);

    std::uint8_t* table = info + kBmpInfoHeaderSize;
    for (int i = 0; i < kPaletteEntries; ++i) {
        table[4 * i + 0] = palette[std::size_t(3 * i + 0)];  // blue
        table[4 * i + 1] = palette[std::size_t(3 * i + 1)];  // green
        table[4 * i + 2] = palette[std::size_t(3 * i + 2)];  // red
        table[4 * i + 3] = 0;
    }
    return true;
}

std::unique_ptr<gdi::IndexedBitmap> CreateSheetBitmap(BmpSize size, const Palette& palette)
{
    // Built aside first, so that a size the headers cannot hold is refused before the bitmap is
    // allocated.
    std::uint8_t headers[kBmpPixelOffset];
    if (!PutBmpHeaders(size, palette, headers))
        return nullptr;
    auto sheet = gdi::IndexedBitmap::Create(size.width, size.height, kBmpPixelOffset);
    if (!sheet)
        return nullptr;
    std::memcpy(sheet->Block(), headers, kBmpPixelOffset);
    for (int i = 0; i < kPaletteEntries; ++i) {
        const std::size_t e = std::size_t(3 * i);
        // gdi::RGB takes red first, so each blue-first triple of the palette is read backwards.
        sheet->ColorTable()[std::size_t(i)] = gdi::RGB(palette[e + 2], palette[e + 1], palette[e]);
    }
    return sheet;
}

std::optional<std::vector<std::uint8_t>> BuildSheetBitmap(BmpSize size, const Palette& palette,
                                                          std::span<const std::uint8_t> pixels)
{
    const std::int32_t width = size.width;
    const std::int32_t height = size.height;
    // A negative size would turn into a huge unsigned count, so it is passed over here and left to
    // PutBmpHeaders to refuse. Surplus pixels are ignored.
    if (height >= 0 && width >= 0 &&
        std::uint64_t(pixels.size()) < std::uint64_t(width) * std::uint64_t(height))
        return std::nullopt;
    const std::int64_t rowLength = BmpRowLength(width);
    // Starts with room for the headers and the table alone; the full size is allocated only once
    // PutBmpHeaders has accepted it.
    std::vector<std::uint8_t> file(kBmpPixelOffset);
    if (!PutBmpHeaders(size, palette, file.data()))
        return std::nullopt;
    file.resize(std::size_t(kBmpPixelOffset + rowLength * height), 0);

    // Row k of the buffer is row k of the file; the padding stays zero.
    std::uint8_t* rows = file.data() + kBmpPixelOffset;
    for (std::int64_t y = 0; y < height; ++y) {
        // With width 5, row 2 is read at byte 10 and put at byte 16 of the rows. An empty span may
        // hold a null pointer, which memcpy must not be given even for 0 bytes.
        if (width > 0)
            std::memcpy(rows + y * rowLength, pixels.data() + y * std::int64_t(width),
                        std::size_t(width));
    }
    return file;
}

namespace {

Status WriteFileBytes(const std::string& path, const std::uint8_t* file, std::size_t size,
                      const SheetEncoder& encode)
{
    // A sheet without pixel data is no sheet: it counts as a failed write.
    if (size <= kBmpPixelOffset)
        return Failure::Because(FileStep::Write, "The sheet has no pixels");
    // The encoder finishes before the file is touched, so its failure leaves the earlier file in
    // place. An empty std::function tests false, and then the BMP itself is written.
    if (encode) {
        const Result<std::vector<std::uint8_t>> encoded = encode({file, size});
        if (!encoded)
            return encoded.Error();
        return ReplaceFileContents(
            path, std::string_view(reinterpret_cast<const char*>(encoded->data()), encoded->size()));
    }
    return ReplaceFileContents(path, std::string_view(reinterpret_cast<const char*>(file), size));
}

} // namespace

Status WriteSheetBitmap(const std::string& path, BmpSize size, const Palette& palette,
                        std::span<const std::uint8_t> pixels, const SheetEncoder& encode)
{
    const auto file = BuildSheetBitmap(size, palette, pixels);
    if (!file)
        return Failure::Because(FileStep::Write, "The sheet's size cannot be stored in a bitmap");
    return WriteFileBytes(path, file->data(), file->size(), encode);
}

Status WriteSheetBitmap(const std::string& path, const gdi::IndexedBitmap& sheet,
                        const SheetEncoder& encode)
{
    return WriteFileBytes(path, sheet.Block(), sheet.BlockSize(), encode);
}
