/*
 * Turns the bytes of a BMP into pixels in two forms: a 32-bit Surface into which each pixel is
 * converted, or an IndexedBitmap that takes over the block the file was read into. Both go through
 * one parser, which checks offsets and sizes against the byte count before a colour or pixel is
 * fetched, so the loops that follow need no bounds checks of their own. The file loaders put a
 * size limit in front of that and report failure as a Result, while the in-memory loader just
 * gives null.
 */
#include "gdi/BitmapLoader.h"

#include "base/RegularFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <limits>
#include <vector>

namespace gdi {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCompressionNone = 0;
constexpr std::uint32_t kCompressionBitFields = 3;
constexpr std::uint32_t kMaxPaletteEntries = 256;
// A file larger than any surface can hold is not read at all.
constexpr std::size_t kMaxFileBytes = Surface::kMaxBytes + (std::size_t(1) << 20);

// Builds the little-endian value byte by byte, so p needs no alignment and the host's byte order
// does not matter. The caller must know that four bytes are there.
std::uint32_t U32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

// The colour masks a 32-bit bit-field file must have to be read like an uncompressed one.
bool StandardMasks(const std::uint8_t* masks)
{
    return U32(masks) == 0x00FF0000 && U32(masks + 4) == 0x0000FF00 &&
           U32(masks + 8) == 0x000000FF;
}

// Where the parts of a BMP file lie, checked against its size.
struct BmpLayout {
    std::int32_t width = 0;
    // Positive once parsed; the sign the file gave it is kept in topDown.
    std::int32_t height = 0;
    bool topDown = false;
    std::uint16_t bitCount = 0;
    // Counted from the start of the file, past the header and any masks that follow it.
    std::size_t tableOffset = 0;
    // Stays 0 for 24- and 32-bit files.
    std::uint32_t paletteEntries = 0;
    std::uint32_t pixelOffset = 0;
    std::uint64_t stride = 0;
};

// Nullopt: malformed or unsupported bytes.
std::optional<BmpLayout> ParseBmp(const std::uint8_t* data, std::size_t size)
{
    // Covers every fixed field read below and keeps size - kFileHeaderSize from wrapping.
    if (!data || size < kFileHeaderSize + kInfoHeaderSize)
        return std::nullopt;
    if (data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    BmpLayout bmp;
    bmp.pixelOffset = U32(data + 10);
    const std::uint8_t* info = data + kFileHeaderSize;
    const std::uint32_t headerSize = U32(info);
    // The 40-byte header and its later, longer versions (which begin the same way).
    if (headerSize < kInfoHeaderSize || headerSize > size - kFileHeaderSize)
        return std::nullopt;
    bmp.width = std::int32_t(U32(info + 4));
    const auto rawHeight = std::int32_t(U32(info + 8));
    const std::uint16_t planes = U16(info + 12);
    bmp.bitCount = U16(info + 14);
    const std::uint32_t compression = U32(info + 16);
    const std::uint32_t colorsUsed = U32(info + 32);
    // The smallest 32-bit height has no positive counterpart, so negating it below would overflow.
    if (planes != 1 || bmp.width <= 0 || rawHeight == 0 ||
        rawHeight == std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    bmp.topDown = rawHeight < 0;
    bmp.height = bmp.topDown ? -rawHeight : rawHeight;

    bmp.tableOffset = kFileHeaderSize + headerSize;
    if (compression == kCompressionBitFields && bmp.bitCount == 32) {
        // The masks follow a 40-byte header; the longer headers hold them inside.
        const std::size_t masksAt =
            headerSize == kInfoHeaderSize ? bmp.tableOffset : kFileHeaderSize + kInfoHeaderSize;
        // Either choice comes to offset 54, so the masks take bytes 54 to 65; only after a 40-byte
        // header do they push the colour table back by 12.
        if (masksAt + 12 > size || !StandardMasks(data + masksAt))
            return std::nullopt;
        if (headerSize == kInfoHeaderSize)
            bmp.tableOffset += 12;
    } else if (compression != kCompressionNone) {
        return std::nullopt;
    }
    if (bmp.bitCount != 8 && bmp.bitCount != 24 && bmp.bitCount != 32)
        return std::nullopt;

    if (bmp.bitCount == 8) {
        // A count of 0 in the file stands for the full 256 entries.
        bmp.paletteEntries = colorsUsed == 0 ? kMaxPaletteEntries : colorsUsed;
        if (bmp.paletteEntries > kMaxPaletteEntries)
            return std::nullopt;
        if (bmp.tableOffset + std::size_t(bmp.paletteEntries) * 4 > size)
            return std::nullopt;
    }
    // The pixels may not start inside the headers or the colour table.
    if (bmp.pixelOffset < bmp.tableOffset + std::size_t(bmp.paletteEntries) * 4 ||
        bmp.pixelOffset > size)
        return std::nullopt;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes, of which 15 hold pixels.
    bmp.stride = ((std::uint64_t(bmp.width) * bmp.bitCount + 31) / 32) * 4;
    // Cannot overflow: the stride stays below 2^33 and the height below 2^31.
    const std::uint64_t pixelBytes = bmp.stride * std::uint64_t(bmp.height);
    // The subtraction cannot wrap, since pixelOffset was just found to be at most size.
    if (pixelBytes > size - bmp.pixelOffset)
        return std::nullopt;
    return bmp;
}

} // namespace

std::unique_ptr<Surface> LoadBitmapBytes(const std::uint8_t* data, std::size_t size)
{
    const std::optional<BmpLayout> bmp = ParseBmp(data, size);
    if (!bmp)
        return nullptr;
    const std::int32_t width = bmp->width;
    const std::int32_t height = bmp->height;
    const std::uint16_t bitCount = bmp->bitCount;
    // A well-formed file still gives null when no surface of its size can be made.
    auto surface = Surface::Create(width, height);
    if (!surface)
        return nullptr;
    std::uint8_t palette[kMaxPaletteEntries][3] = {};
    // Table entries are four bytes, blue, green and red first; the fourth is dropped.
    for (std::uint32_t i = 0; i < bmp->paletteEntries; ++i)
        std::memcpy(palette[i], data + bmp->tableOffset + i * 4, 3);

    for (std::int32_t row = 0; row < height; ++row) {
        // Rows are stored bottom row first unless the height is negative.
        const std::int32_t y = bmp->topDown ? row : height - 1 - row;
        const std::uint8_t* in = data + bmp->pixelOffset + std::size_t(row) * bmp->stride;
        std::uint8_t* out = surface->Row(y);
        for (std::int32_t x = 0; x < width; ++x, out += Surface::kBytesPerPixel) {
            if (bitCount == 8) {
                // An index beyond a short colour table shows black.
                const std::uint8_t* c = palette[in[x]];
                out[0] = c[0];
                out[1] = c[1];
                out[2] = c[2];
            } else {
                // Pixels of both depths begin with blue, green and red, so only the step differs,
                // 3 or 4 bytes. A fourth byte in the file is not copied.
                const std::uint8_t* c = in + std::size_t(x) * (bitCount / 8);
                out[0] = c[0];
                out[1] = c[1];
                out[2] = c[2];
            }
        }
    }
    return surface;
}

Result<std::unique_ptr<Surface>> LoadBitmapFile(const std::string& path)
{
    Result<std::string> bytes = ReadRegularFile(path, kMaxFileBytes);
    if (!bytes)
        return bytes.Error();
    std::unique_ptr<Surface> surface =
        LoadBitmapBytes(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    if (!surface)
        return Failure::Because(FileStep::Read, "Not a bitmap this program can read");
    return surface;
}

Result<std::unique_ptr<IndexedBitmap>> LoadIndexedBitmapFile(const std::string& path)
{
    Result<RegularFile> file = RegularFile::Open(path);
    if (!file)
        return file.Error();
    if (file->Size() > kMaxFileBytes)
        return Failure::FromErrno(FileStep::Read, EFBIG);
    // The cast loses nothing, as the size is within kMaxFileBytes. An empty file gets a one-byte
    // block and is then refused by ParseBmp.
    const auto size = std::size_t(file->Size());
    // The file is read into the block the bitmap keeps: its rows are used where they lie.
    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[size == 0 ? 1 : size]);
    if (!block)
        return Failure::FromErrno(FileStep::Read, ENOMEM);
    if (Status read = file->ReadAt(0, block.get(), size); !read)
        return read.Error();
    const std::optional<BmpLayout> bmp = ParseBmp(block.get(), size);
    // Multiplied in 64 bits, so large dimensions cannot wrap to a product under the limit.
    if (!bmp || bmp->bitCount != 8 ||
        std::uint64_t(bmp->width) * std::uint64_t(bmp->height) > IndexedBitmap::kMaxPixels)
        return Failure::Because(FileStep::Read, "Not an 8-bit bitmap this program can read");
    std::array<COLORREF, 256> colors{};
    // The colours must be copied out before Adopt, because moving block away leaves it null. The
    // file stores blue first, hence the reversed arguments to RGB.
    for (std::uint32_t i = 0; i < bmp->paletteEntries; ++i) {
        const std::uint8_t* c = block.get() + bmp->tableOffset + i * 4;
        colors[i] = RGB(c[2], c[1], c[0]);
    }
    std::unique_ptr<IndexedBitmap> bitmap = IndexedBitmap::Adopt(
        std::move(block), size, bmp->pixelOffset, bmp->width, bmp->height, bmp->topDown);
    if (!bitmap)
        return Failure::FromErrno(FileStep::Read, ENOMEM);
    // An index beyond a short colour table shows black.
    bitmap->ColorTable() = colors;
    return bitmap;
}

} // namespace gdi
