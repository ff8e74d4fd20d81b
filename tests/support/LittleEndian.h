#pragma once
// Little-endian numbers in file bytes (the BMP headers and the like), for tests.

#include <cstddef>
#include <cstdint>
#include <string_view>

inline std::uint16_t Le16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

inline std::uint32_t Le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// The same at byte offset at of bytes held as text (a file read whole).
inline std::uint16_t Le16(std::string_view bytes, std::size_t at)
{
    return Le16(reinterpret_cast<const std::uint8_t*>(bytes.data() + at));
}

inline std::uint32_t Le32(std::string_view bytes, std::size_t at)
{
    return Le32(reinterpret_cast<const std::uint8_t*>(bytes.data() + at));
}
