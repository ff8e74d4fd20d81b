#pragma once
// A 256-colour palette as the program holds it: 256 entries of three bytes, blue, green,
// red (palette files hold red, green, blue).

#include <array>
#include <cstdint>

constexpr int kPaletteEntries = 256;
constexpr int kPaletteBytes = 3 * kPaletteEntries;
// Entry i at bytes 3i (blue), 3i + 1 (green), 3i + 2 (red).
using Palette = std::array<std::uint8_t, kPaletteBytes>;

// Exchanges the first and the third byte of each entry.
void SwapRedBlue(Palette& palette);
