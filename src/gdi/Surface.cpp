/*
 * Allocates a zeroed pixel block, owns it until destruction, and gives bounds-checked access to
 * single pixels.
 */
#include "gdi/Surface.h"

#include <cstdlib>
#include <new>

namespace gdi {

std::unique_ptr<Surface> Surface::Create(std::int32_t width, std::int32_t height)
{
    if (width < 0 || height < 0)
        return nullptr;
    // Both sides are known to be non-negative here, so the casts keep their values. With a 64-bit
    // size_t even two sides of 2147483647 do not wrap.
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * kBytesPerPixel;
    if (bytes > kMaxBytes)
        return nullptr;
    // calloc: the pages come zeroed without a separate pass over them.
    auto* bits = static_cast<std::uint8_t*>(std::calloc(bytes == 0 ? 1 : bytes, 1));
    if (!bits)
        return nullptr;
    Surface* surface = new (std::nothrow) Surface(width, height, bits);
    // With no Surface made, no destructor will free the block.
    if (!surface)
        std::free(bits);
    return std::unique_ptr<Surface>(surface);
}

Surface::Surface(std::int32_t width, std::int32_t height, std::uint8_t* bits)
    : m_width(width), m_height(height), m_bits(bits)
{
}

Surface::~Surface()
{
    std::free(m_bits);
}

COLORREF Surface::GetPixel(std::int32_t x, std::int32_t y) const
{
    if (!Contains(x, y))
        return 0;
    const std::uint8_t* p = Row(y) + std::size_t(x) * kBytesPerPixel;
    // Bytes are stored blue first, so red is read from p[2].
    return RGB(p[2], p[1], p[0]);
}

void Surface::SetPixel(std::int32_t x, std::int32_t y, COLORREF color)
{
    if (!Contains(x, y))
        return;
    std::uint8_t* p = Row(y) + std::size_t(x) * kBytesPerPixel;
    // The fourth byte keeps its value.
    p[0] = GetBValue(color);
    p[1] = GetGValue(color);
    p[2] = GetRValue(color);
}

} // namespace gdi
