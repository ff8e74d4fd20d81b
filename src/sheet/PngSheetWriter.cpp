/*
 * Turns the bytes of an 8-bit BMP file into the bytes of a PNG file, all in memory. The BMP is
 * first checked and unpacked into an IndexedImage, its rows turned top first, its padding dropped
 * and its colours reordered; libspng then encodes either those indexes or RGBA pixels looked up
 * from them. The encoder calls share one error value and each runs only while it is 0, so the
 * first failure is the one reported.
 */
#include "sheet/PngSheetWriter.h"

#include "sheet/SheetBitmapWriter.h"

#include <spng.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Shifting single bytes gives the same value whatever the host's byte order and the address's
// alignment: the bytes 36 04 00 00 give 0x436, or 1078.
std::uint32_t Le32(const std::uint8_t* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

std::uint16_t Le16(const std::uint8_t* at)
{
    return std::uint16_t(at[0] | at[1] << 8);
}

// What the PNG is made from: the rows top row first, and the colour table.
struct IndexedImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rows;           // width bytes a row, top row first
    std::array<std::uint8_t, 3 * 256> rgb{};  // red, green, blue of each entry
};

Result<IndexedImage> ReadBitmap(std::span<const std::uint8_t> bmp)
{
    const auto refuse = [](const char* why) {
        return Failure::Because(FileStep::Read, std::string("The sheet's bitmap ") + why);
    };
    const std::uint8_t* p = bmp.data();
    // The size is tested first, so that no byte of a short or empty span is read. 1078 bytes cover
    // both headers and all 256 table entries, so the field reads below need no check of their own.
    if (bmp.size() < kBmpPixelOffset || p[0] != 'B' || p[1] != 'M')
        return refuse("is not a BMP file");
    const std::uint8_t* info = p + kBmpFileHeaderSize;
    const auto width = std::int32_t(Le32(info + 4));
    const auto height = std::int32_t(Le32(info + 8));
    if (Le32(info) != kBmpInfoHeaderSize || Le16(info + 14) != 8 || Le32(info + 16) != 0)
        return refuse("is not an uncompressed 8-bit BMP");
    const std::uint32_t colours = Le32(info + 32);
    if (colours != 0 && colours != 256)
        return refuse("does not have 256 colours");
    // The smallest 32-bit height is refused because negating it below would overflow. Other
    // negative heights are accepted and mean that the top row is stored first.
    if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min())
        return refuse("has no pixels");

    IndexedImage image;
    image.width = std::uint32_t(width);
    image.height = std::uint32_t(height < 0 ? -height : height);
    const std::uint64_t rowLength = std::uint64_t(BmpRowLength(width));
    const std::uint64_t offset = Le32(p + 10);
    // An offset below 1078 would place pixels inside the headers or the colour table. The row
    // length is at most 2^31 and the height is less, so the 64-bit sum cannot wrap.
    if (offset < kBmpPixelOffset || offset + rowLength * image.height > bmp.size())
        return refuse("holds fewer pixels than its size");

    const std::uint8_t* table = info + kBmpInfoHeaderSize;
    for (std::size_t i = 0; i < 256; ++i) {
        image.rgb[3 * i + 0] = table[4 * i + 2];
        image.rgb[3 * i + 1] = table[4 * i + 1];
        image.rgb[3 * i + 2] = table[4 * i + 0];
    }
    // A positive height stores the bottom row first.
    image.rows.resize(std::size_t(image.width) * image.height);
    for (std::uint32_t y = 0; y < image.height; ++y) {
        // With a height of 3, row 0 comes from stored row 2 and row 2 from stored row 0. Only
        // width bytes are copied, so the rows end up without gaps.
        const std::uint32_t stored = height > 0 ? image.height - 1 - y : y;
        std::memcpy(image.rows.data() + std::size_t(y) * image.width,
                    p + offset + stored * rowLength, image.width);
    }
    return image;
}

struct ContextFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
// libspng hands over the finished PNG in memory from malloc, which the caller must release with
// free, not delete.
struct BufferFree {
    void operator()(void* buffer) const { std::free(buffer); }
};

Failure EncoderFailure(int error)
{
    return Failure::Because(FileStep::Write,
                            std::string("The PNG encoder failed: ") + spng_strerror(error));
}

} // namespace

Result<std::vector<std::uint8_t>> BuildSheetPng(std::span<const std::uint8_t> bitmap,
                                                std::uint8_t backgroundIndex, PngKind kind)
{
    Result<IndexedImage> read = ReadBitmap(bitmap);
    if (!read)
        return read.Error();
    const IndexedImage& image = *read;

    const std::unique_ptr<spng_ctx, ContextFree> ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx)
        return Failure::Because(FileStep::Write, "There is not enough memory to encode the PNG");
    spng_ihdr ihdr{};
    ihdr.width = image.width;
    ihdr.height = image.height;
    ihdr.bit_depth = 8;
    ihdr.color_type = kind == PngKind::Indexed ? SPNG_COLOR_TYPE_INDEXED : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;

    std::vector<std::uint8_t> pixels;
    int error = spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    // The same settings on every system, so that one sheet gives one file. Palette images
    // compress best unfiltered; colour images with the adaptive filter.
    if (!error)
        error = spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, 9);
    if (!error)
        error = spng_set_option(ctx.get(), SPNG_FILTER_CHOICE,
                                kind == PngKind::Indexed ? SPNG_DISABLE_FILTERING : SPNG_FILTER_CHOICE_ALL);
    // The header goes in before the palette and the palette before tRNS, because libspng checks
    // tRNS against the colour type and the palette already set.
    if (!error)
        error = spng_set_ihdr(ctx.get(), &ihdr);
    if (kind == PngKind::Indexed) {
        spng_plte plte{};
        plte.n_entries = 256;
        for (std::size_t i = 0; i < 256; ++i) {
            plte.entries[i].red = image.rgb[3 * i + 0];
            plte.entries[i].green = image.rgb[3 * i + 1];
            plte.entries[i].blue = image.rgb[3 * i + 2];
            plte.entries[i].alpha = 255;
        }
        // The shortest tRNS that makes the background clear: entries up to it, every
        // other one opaque.
        spng_trns trns{};
        // Background 2 gives three entries: 255, 255, 0. Background 255 gives 256 entries, the
        // most a palette can have.
        trns.n_type3_entries = std::uint32_t(backgroundIndex) + 1;
        for (std::uint32_t i = 0; i < trns.n_type3_entries; ++i)
            trns.type3_alpha[i] = i == backgroundIndex ? 0 : 255;
        if (!error)
            error = spng_set_plte(ctx.get(), &plte);
        if (!error)
            error = spng_set_trns(ctx.get(), &trns);
    } else {
        pixels.resize(image.rows.size() * 4);
        for (std::size_t i = 0; i < image.rows.size(); ++i) {
            const std::uint8_t index = image.rows[i];
            // Index 5 takes its colour from rgb[15] to rgb[17]. Transparency goes by index, not by
            // colour: another entry with the background's colour stays opaque.
            std::memcpy(&pixels[4 * i], &image.rgb[3 * std::size_t(index)], 3);
            pixels[4 * i + 3] = index == backgroundIndex ? 0 : 255;
        }
    }
    const std::vector<std::uint8_t>& rows = kind == PngKind::Indexed ? image.rows : pixels;
    // SPNG_FMT_PNG means that the rows already have the layout the header declares: one byte a
    // pixel for Indexed, four for Rgba. The length must match exactly, so BMP padding must not be
    // left in.
    if (!error)
        error = spng_encode_image(ctx.get(), rows.data(), rows.size(), SPNG_FMT_PNG,
                                  SPNG_ENCODE_FINALIZE);
    if (error)
        return EncoderFailure(error);

    std::size_t length = 0;
    const std::unique_ptr<void, BufferFree> buffer(spng_get_png_buffer(ctx.get(), &length, &error));
    if (!buffer)
        return EncoderFailure(error);
    const auto* bytes = static_cast<const std::uint8_t*>(buffer.get());
    return std::vector<std::uint8_t>(bytes, bytes + length);
}
