/*
 * Allocates or takes over one memory block holding an image of one-byte palette indices, with room
 * for other bytes ahead of the pixels. Create sizes and allocates the block, then hands it to
 * Adopt, which wraps it in the object that owns it from then on. GetPixel turns a stored index
 * into a colour.
 */
#include "gdi/IndexedBitmap.h"

#include <cstring>
#include <new>

namespace gdi {

std::unique_ptr<IndexedBitmap> IndexedBitmap::Create(std::int32_t width, std::int32_t height,
                                                     std::size_t prefixBytes)
{
    // Zero width or height passes and gives an image without pixels; negative sides or too many
    // pixels give null.
    if (width < 0 || height < 0 || std::size_t(width) * std::size_t(height) > kMaxPixels)
        return nullptr;
    const std::size_t stride = RowLength(width);
    const std::size_t size = prefixBytes + stride * std::size_t(height);
    // Not value-initialised: whoever draws writes every pixel once, and zeroing the pages
    // first would touch the whole block twice.
    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[size == 0 ? 1 : size]);
    if (!block)
        return nullptr;
    // The drawing code fills just the pixels, so padding is cleared here: at width 5 and stride 8,
    // bytes 5 to 7 of each row. The prefix stays unset for the caller to fill.
    if (stride != std::size_t(width)) {
        for (std::int32_t row = 0; row < height; ++row)
            std::memset(block.get() + prefixBytes + std::size_t(row) * stride + std::size_t(width),
                        0, stride - std::size_t(width));
    }
    return Adopt(std::move(block), size, prefixBytes, width, height, false);
}

// Checks nothing: the caller must pass an offset and size that fit the block. If the object cannot
// be allocated, the result is null and the block is freed.
std::unique_ptr<IndexedBitmap> IndexedBitmap::Adopt(std::unique_ptr<std::uint8_t[]> block,
                                                    std::size_t blockSize,
                                                    std::size_t pixelOffset, std::int32_t width,
                                                    std::int32_t height, bool topDown)
{
    return std::unique_ptr<IndexedBitmap>(new (std::nothrow) IndexedBitmap(
        std::move(block), blockSize, pixelOffset, width, height, topDown));
}

IndexedBitmap::IndexedBitmap(std::unique_ptr<std::uint8_t[]> block, std::size_t blockSize,
                             std::size_t pixelOffset, std::int32_t width, std::int32_t height,
                             bool topDown)
    : m_block(std::move(block)),
      m_blockSize(blockSize),
      m_pixelOffset(pixelOffset),
      m_width(width),
      m_height(height),
      m_topDown(topDown)
{
}

IndexedBitmap::~IndexedBitmap() = default;

COLORREF IndexedBitmap::GetPixel(std::int32_t x, std::int32_t y) const
{
    // Outside the image the result is 0, the same value as black.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return m_colors[Row(y)[x]];
}

} // namespace gdi
