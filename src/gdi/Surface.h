#pragma once
// A 32-bit device-independent drawing surface: 4 bytes a pixel (blue, green, red and a
// byte never read), rows stored bottom row first with no gaps, every byte 0 when made.

#include "gdi/GdiTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace gdi {

class Surface {
public:
    // The largest pixel store a surface may have; larger requests are refused.
    static constexpr std::size_t kMaxBytes = std::size_t(256) << 20;
    static constexpr int kBytesPerPixel = 4;

    // Null when a dimension is negative, the pixels would exceed kMaxBytes or the
    // memory cannot be had. A width or height of 0 gives an empty surface.
    static std::unique_ptr<Surface> Create(std::int32_t width, std::int32_t height);

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    std::int32_t Width() const { return m_width; }
    std::int32_t Height() const { return m_height; }
    std::size_t Stride() const { return std::size_t(m_width) * kBytesPerPixel; }
    std::size_t SizeBytes() const { return Stride() * std::size_t(m_height); }

    // The pixel store, bottom row first.
    std::uint8_t* Bits() { return m_bits; }
    const std::uint8_t* Bits() const { return m_bits; }

    // The row that is y pixels below the top edge (0 <= y < Height()).
    std::uint8_t* Row(std::int32_t y) { return m_bits + std::size_t(m_height - 1 - y) * Stride(); }
    const std::uint8_t* Row(std::int32_t y) const
    {
        return m_bits + std::size_t(m_height - 1 - y) * Stride();
    }

    // Pixel access in top-down coordinates; out of range reads 0 and writes nothing.
    COLORREF GetPixel(std::int32_t x, std::int32_t y) const;
    void SetPixel(std::int32_t x, std::int32_t y, COLORREF color);

    bool Contains(std::int32_t x, std::int32_t y) const
    {
        return x >= 0 && y >= 0 && x < m_width && y < m_height;
    }
    RECT Bounds() const { return RECT{0, 0, m_width, m_height}; }

private:
    Surface(std::int32_t width, std::int32_t height, std::uint8_t* bits);

    std::int32_t m_width;
    std::int32_t m_height;
    std::uint8_t* m_bits;
};

} // namespace gdi
