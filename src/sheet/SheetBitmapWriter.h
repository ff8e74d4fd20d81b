#pragma once
// The sheet as an uncompressed 8-bit BMP: file header, information header, a colour
// table of 256 entries (blue, green, red, 0) and the index rows, bottom row first, each
// padded with zero bytes to a multiple of four.

#include "base/Result.h"
#include "gdi/IndexedBitmap.h"
#include "sheet/FontSheetSettings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

constexpr std::uint32_t kBmpFileHeaderSize = 14;
constexpr std::uint32_t kBmpInfoHeaderSize = 40;
constexpr std::uint32_t kBmpColorTableSize = 4 * kPaletteEntries;
constexpr std::uint32_t kBmpPixelOffset = kBmpFileHeaderSize + kBmpInfoHeaderSize + kBmpColorTableSize;
static_assert(kBmpPixelOffset == 1078);

// The sheet's size in pixels, named at every call so that width and height cannot be
// swapped unseen: BmpSize{.width = w, .height = h}.
struct BmpSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Bytes of one stored row: width rounded up to a multiple of four.
std::int64_t BmpRowLength(std::int32_t width);

// The headers and the colour table, kBmpPixelOffset bytes at file. False, with nothing
// written, for a negative size or sizes whose byte counts do not fit the header's 32-bit
// fields.
bool PutBmpHeaders(BmpSize size, const Palette& palette, std::uint8_t* file);

// A bitmap whose block is the whole file: headers and colour table filled in, the colour
// table also as the bitmap's own, rows bottom row first, padding 0, pixels for the caller
// to draw. Null when PutBmpHeaders refuses the size or there is no memory.
std::unique_ptr<gdi::IndexedBitmap> CreateSheetBitmap(BmpSize size, const Palette& palette);

// The whole file in memory. nullopt for a negative size, for sizes whose byte counts do
// not fit the header's 32-bit fields, and when pixels holds fewer than width x height
// bytes. A width or height of 0 gives the headers and the colour table alone.
// pixels: width x height indexes, bottom row first, rows without gaps.
std::optional<std::vector<std::uint8_t>> BuildSheetBitmap(BmpSize size, const Palette& palette,
                                                          std::span<const std::uint8_t> pixels);

// What is written in place of the BMP file, made from its bytes (another image format).
using SheetEncoder =
    std::function<Result<std::vector<std::uint8_t>>(std::span<const std::uint8_t> bitmap)>;

// Writes the file (replacing any earlier one as a whole): the BMP, or what encode makes of
// it. Fails, with the earlier file untouched, when the sizes are refused, when there is no
// pixel data (width or height 0), when encode fails or when any step of writing fails.
Status WriteSheetBitmap(const std::string& path, BmpSize size, const Palette& palette,
                        std::span<const std::uint8_t> pixels, const SheetEncoder& encode = {});
// Writes a bitmap made by CreateSheetBitmap, whose block is the file, as above.
Status WriteSheetBitmap(const std::string& path, const gdi::IndexedBitmap& sheet,
                        const SheetEncoder& encode = {});
