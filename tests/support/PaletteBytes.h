#pragma once
// Palette bytes for the tests of the palette reader and loader and of the sheet writers.

#include "palette/Palette.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// size bytes; byte k holds k * 7 + seed, so every position is recognisable.
inline std::string PatternBytes(std::size_t size, int seed)
{
    std::string bytes(size, '\0');
    for (std::size_t k = 0; k < size; ++k)
        bytes[k] = char((k * 7 + std::size_t(seed)) & 0xFF);
    return bytes;
}

// The palette the reader should make of 768 file bytes (red, green, blue triples).
inline Palette Expected(std::string_view fileBytes)
{
    Palette p{};
    for (int i = 0; i < kPaletteEntries; ++i) {
        const std::size_t at = std::size_t(3 * i);
        p[at] = std::uint8_t(fileBytes[at + 2]);
        p[at + 1] = std::uint8_t(fileBytes[at + 1]);
        p[at + 2] = std::uint8_t(fileBytes[at]);
    }
    return p;
}

// A palette whose every entry has distinct blue, green and red (i, i + 100, 255 - i), so
// that a swapped channel or a shifted entry shows in a written sheet.
inline Palette DistinctChannelPalette()
{
    Palette p{};
    for (int i = 0; i < kPaletteEntries; ++i) {
        p[std::size_t(3 * i)] = std::uint8_t(i);            // blue
        p[std::size_t(3 * i + 1)] = std::uint8_t(i + 100);  // green
        p[std::size_t(3 * i + 2)] = std::uint8_t(255 - i);  // red
    }
    return p;
}
