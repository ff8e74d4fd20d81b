#pragma once
// The sheet as a PNG image, made from the bytes of its 8-bit BMP file: the same pixels
// and the same 256 colours, with the background index transparent. Indexed keeps the
// palette (PLTE) and marks the background through a tRNS entry; RGBA stores each pixel's
// colour with the background at alpha 0, for engines that load no palette images.

#include "base/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class PngKind {
    Indexed,  // colour type 3, 8 bits, PLTE of 256 entries and tRNS
    Rgba,     // colour type 6, 8 bits a channel
};

// The PNG file's bytes. The bitmap must be an uncompressed 8-bit BMP with a colour table
// (what CreateSheetBitmap and BuildSheetBitmap make), at least one pixel wide and high; anything else fails
// with the reason. backgroundIndex: the palette index that is transparent.
Result<std::vector<std::uint8_t>> BuildSheetPng(std::span<const std::uint8_t> bitmap,
                                                std::uint8_t backgroundIndex, PngKind kind);
