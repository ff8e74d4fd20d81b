#pragma once
// An 8-bit palettized picture laid out as a BMP file stores it: one palette index a pixel,
// each row padded with zero bytes to a multiple of four, rows bottom row first (or top row
// first when the file says so), and a table of 256 colours. The rows sit in one block of
// memory that may begin with a prefix, so that a whole BMP file is drawn, written and
// loaded back in the same block.

#include "gdi/GdiTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace gdi {

class IndexedBitmap {
public:
    // The most pixels a bitmap may have, as many as the largest 32-bit surface.
    static constexpr std::size_t kMaxPixels = std::size_t(64) << 20;

    // Bytes of one stored row: width rounded up to a multiple of four.
    static std::size_t RowLength(std::int32_t width) { return (std::size_t(width) + 3) / 4 * 4; }

    // A bitmap whose block holds prefixBytes (not initialised) and then the rows. The
    // pixels are not initialised either, but the padding at the end of each row is 0. Null
    // when a dimension is negative, the pixels exceed kMaxPixels or there is no memory. A
    // width or height of 0 gives no pixels.
    static std::unique_ptr<IndexedBitmap> Create(std::int32_t width, std::int32_t height,
                                                 std::size_t prefixBytes = 0);
    // A bitmap over a block already filled: its rows start at pixelOffset. The caller has
    // checked that they fit in blockSize.
    static std::unique_ptr<IndexedBitmap> Adopt(std::unique_ptr<std::uint8_t[]> block,
                                                std::size_t blockSize, std::size_t pixelOffset,
                                                std::int32_t width, std::int32_t height,
                                                bool topDown);

    IndexedBitmap(const IndexedBitmap&) = delete;
    IndexedBitmap& operator=(const IndexedBitmap&) = delete;
    ~IndexedBitmap();

    std::int32_t Width() const { return m_width; }
    std::int32_t Height() const { return m_height; }
    std::size_t Stride() const { return RowLength(m_width); }
    RECT Bounds() const { return RECT{0, 0, m_width, m_height}; }

    // The whole block: the prefix, then the rows.
    std::uint8_t* Block() { return m_block.get(); }
    const std::uint8_t* Block() const { return m_block.get(); }
    std::size_t BlockSize() const { return m_blockSize; }
    // The rows as stored, Stride() x Height() bytes.
    std::uint8_t* Pixels() { return m_block.get() + m_pixelOffset; }
    const std::uint8_t* Pixels() const { return m_block.get() + m_pixelOffset; }

    // The row that is y pixels below the top edge (0 <= y < Height()).
    std::uint8_t* Row(std::int32_t y) { return Pixels() + StoredRow(y) * Stride(); }
    const std::uint8_t* Row(std::int32_t y) const { return Pixels() + StoredRow(y) * Stride(); }

    // Entry i as red + 256 * green + 65536 * blue; all 0 (black) until set.
    std::array<COLORREF, 256>& ColorTable() { return m_colors; }
    const std::array<COLORREF, 256>& ColorTable() const { return m_colors; }

    // The colour at (x, y), top-down; 0 outside the bitmap.
    COLORREF GetPixel(std::int32_t x, std::int32_t y) const;

private:
    IndexedBitmap(std::unique_ptr<std::uint8_t[]> block, std::size_t blockSize,
                  std::size_t pixelOffset, std::int32_t width, std::int32_t height, bool topDown);
    std::size_t StoredRow(std::int32_t y) const
    {
        return m_topDown ? std::size_t(y) : std::size_t(m_height - 1 - y);
    }

    std::unique_ptr<std::uint8_t[]> m_block;
    std::size_t m_blockSize;
    std::size_t m_pixelOffset;
    std::int32_t m_width;
    std::int32_t m_height;
    bool m_topDown;
    std::array<COLORREF, 256> m_colors{};
};

} // namespace gdi
