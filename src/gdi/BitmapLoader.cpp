/*
 * Decodes BMP bytes into a Surface in two stages. All header fields, offsets and sizes are checked
 * against the byte count first; only then is the surface created and filled, so the copy loops
 * need no bounds checks of their own. LoadBitmapFile reads the file within a size limit, hands the
 * bytes to LoadBitmapBytes and turns a null result into a Failure.
 */
#include "gdi/BitmapLoader.h"

#include "base/RegularFile.h"

#include <cstdio>
#include <cstring>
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

std::uint32_t U32(const std::uint8_t* p)
{
    // Multi-byte fields are little-endian and may lie at any address, so they are put together
    // from bytes. Widening before the shift keeps a high top byte out of the sign bit of an int.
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
    // The masks come in the order red, green, blue. These values mean that a pixel is stored as
    // blue, green, red and a fourth byte, which is the order the copy loop takes.
    return U32(masks) == 0x00FF0000 && U32(masks + 4) == 0x0000FF00 &&
           U32(masks + 8) == 0x000000FF;
}

} // namespace

std::unique_ptr<Surface> LoadBitmapBytes(const std::uint8_t* data, std::size_t size)
{
    // These 54 bytes cover every header field read below.
    if (!data || size < kFileHeaderSize + kInfoHeaderSize)
        return nullptr;
    if (data[0] != 'B' || data[1] != 'M')
        return nullptr;
    const std::uint32_t pixelOffset = U32(data + 10);
    const std::uint8_t* info = data + kFileHeaderSize;
    const std::uint32_t headerSize = U32(info);
    // The 40-byte header and its later, longer versions (which begin the same way).
    if (headerSize < kInfoHeaderSize || headerSize > size - kFileHeaderSize)
        return nullptr;
    const auto width = std::int32_t(U32(info + 4));
    const auto rawHeight = std::int32_t(U32(info + 8));
    const std::uint16_t planes = U16(info + 12);
    const std::uint16_t bitCount = U16(info + 14);
    const std::uint32_t compression = U32(info + 16);
    const std::uint32_t colorsUsed = U32(info + 32);
    // The smallest 32-bit height is refused because its negation does not fit in 32 bits.
    if (planes != 1 || width <= 0 || rawHeight == 0 ||
        rawHeight == std::numeric_limits<std::int32_t>::min())
        return nullptr;
    const bool topDown = rawHeight < 0;
    const std::int32_t height = topDown ? -rawHeight : rawHeight;

    std::size_t tableOffset = kFileHeaderSize + headerSize;
    if (compression == kCompressionBitFields && bitCount == 32) {
        // The masks follow a 40-byte header; the longer headers hold them inside.
        const std::size_t masksAt =
            headerSize == kInfoHeaderSize ? tableOffset : kFileHeaderSize + kInfoHeaderSize;
        if (masksAt + 12 > size || !StandardMasks(data + masksAt))
            return nullptr;
        // Masks after a 40-byte header push the colour table from byte 54 to byte 66. In a longer
        // header they are part of headerSize already.
        if (headerSize == kInfoHeaderSize)
            tableOffset += 12;
    } else if (compression != kCompressionNone) {
        // Bit fields at a depth other than 32 end here too.
        return nullptr;
    }
    if (bitCount != 8 && bitCount != 24 && bitCount != 32)
        return nullptr;

    std::uint32_t paletteEntries = 0;
    if (bitCount == 8) {
        // A count of 0 stands for the full 256 colours. Each entry takes four bytes.
        paletteEntries = colorsUsed == 0 ? kMaxPaletteEntries : colorsUsed;
        if (paletteEntries > kMaxPaletteEntries)
            return nullptr;
        if (tableOffset + std::size_t(paletteEntries) * 4 > size)
            return nullptr;
    }
    // The pixels may not start inside the headers or the colour table.
    if (pixelOffset < tableOffset + std::size_t(paletteEntries) * 4 || pixelOffset > size)
        return nullptr;
    // Each row is padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, and (120 +
    // 31) / 32 = 4 words, or 16 bytes. In 64 bits neither this nor the product with the height can
    // wrap, whatever the header says.
    const std::uint64_t stride = ((std::uint64_t(width) * bitCount + 31) / 32) * 4;
    const std::uint64_t pixelBytes = stride * std::uint64_t(height);
    // The subtraction cannot wrap, since pixelOffset was checked against size above. The last row
    // must be there with its padding.
    if (pixelBytes > size - pixelOffset)
        return nullptr;

    // Created only now, when the data is known to hold every row, so a short file with huge
    // dimensions allocates nothing.
    auto surface = Surface::Create(width, height);
    if (!surface)
        return nullptr;
    // Zeroed, so that entries the file does not supply are black. Only the three colour bytes of
    // an entry are copied; the fourth is ignored.
    std::uint8_t palette[kMaxPaletteEntries][3] = {};
    for (std::uint32_t i = 0; i < paletteEntries; ++i)
        std::memcpy(palette[i], data + tableOffset + i * 4, 3);

    for (std::int32_t row = 0; row < height; ++row) {
        // Rows are stored bottom row first unless the height is negative.
        const std::int32_t y = topDown ? row : height - 1 - row;
        const std::uint8_t* in = data + pixelOffset + std::size_t(row) * stride;
        std::uint8_t* out = surface->Row(y);
        for (std::int32_t x = 0; x < width; ++x, out += Surface::kBytesPerPixel) {
            if (bitCount == 8) {
                // An index beyond a short colour table shows black.
                const std::uint8_t* c = palette[in[x]];
                out[0] = c[0];
                out[1] = c[1];
                out[2] = c[2];
            } else {
                // A source pixel is three or four bytes long; the fourth byte of a 32-bit pixel is
                // not carried over.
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
    // Null also covers a surface that could not be created, so that case gives the same reason. A
    // failure to read the file was passed on unchanged above.
    if (!surface)
        return Failure::Because(FileStep::Read, "Not a bitmap this program can read");
    return surface;
}

} // namespace gdi
