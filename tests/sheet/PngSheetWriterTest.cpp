#include "sheet/PngSheetWriter.h"

#include "sheet/SheetBitmapWriter.h"

#include "support/PaletteBytes.h"

#include <spng.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// A 3 x 2 sheet, bottom row first as the generator stores it: an odd width, so that the
// BMP pads its rows, and no symmetry, so that a flipped row order shows.
constexpr std::uint8_t kBottomUp[] = {7, 5, 9,  //
                                      5, 200, 7};
constexpr std::uint8_t kBackground = 5;

struct Decoded {
    spng_ihdr ihdr{};
    spng_plte plte{};
    spng_trns trns{};
    bool hasPlte = false;
    bool hasTrns = false;
    std::vector<std::uint8_t> pixels;
};

// The PNG read back by libspng's decoder: its header, palette, transparency and pixels,
// in the file's own format (indexes or RGBA).
Decoded Decode(const std::vector<std::uint8_t>& png)
{
    Decoded d;
    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(0), spng_ctx_free);
    EXPECT_EQ(spng_set_png_buffer(ctx.get(), png.data(), png.size()), 0);
    EXPECT_EQ(spng_get_ihdr(ctx.get(), &d.ihdr), 0);
    d.hasPlte = spng_get_plte(ctx.get(), &d.plte) == 0;
    d.hasTrns = spng_get_trns(ctx.get(), &d.trns) == 0;
    std::size_t size = 0;
    EXPECT_EQ(spng_decoded_image_size(ctx.get(), SPNG_FMT_PNG, &size), 0);
    d.pixels.resize(size);
    EXPECT_EQ(spng_decode_image(ctx.get(), d.pixels.data(), size, SPNG_FMT_PNG, 0), 0);
    return d;
}

std::vector<std::uint8_t> Bitmap()
{
    return *BuildSheetBitmap({.width = 3, .height = 2}, DistinctChannelPalette(), kBottomUp);
}

} // namespace

TEST(PngSheetWriter, IndexedKeepsIndexesPaletteAndMakesTheBackgroundClear)
{
    const auto png = BuildSheetPng(Bitmap(), kBackground, PngKind::Indexed);
    ASSERT_TRUE(png) << png.Reason();
    const Decoded d = Decode(*png);
    EXPECT_EQ(d.ihdr.width, 3u);
    EXPECT_EQ(d.ihdr.height, 2u);
    EXPECT_EQ(d.ihdr.bit_depth, 8);
    EXPECT_EQ(d.ihdr.color_type, SPNG_COLOR_TYPE_INDEXED);
    // Top row first.
    EXPECT_EQ(d.pixels, (std::vector<std::uint8_t>{5, 200, 7, 7, 5, 9}));
    ASSERT_TRUE(d.hasPlte);
    ASSERT_EQ(d.plte.n_entries, 256u);
    for (std::uint32_t i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.plte.entries[i].red, 255 - i);
        EXPECT_EQ(d.plte.entries[i].green, std::uint8_t(i + 100));
        EXPECT_EQ(d.plte.entries[i].blue, i);
    }
    ASSERT_TRUE(d.hasTrns);
    ASSERT_EQ(d.trns.n_type3_entries, kBackground + 1u);
    for (std::uint32_t i = 0; i < d.trns.n_type3_entries; ++i)
        EXPECT_EQ(d.trns.type3_alpha[i], i == kBackground ? 0 : 255) << i;
}

TEST(PngSheetWriter, RgbaHoldsTheSameColoursWithTheBackgroundAtAlphaZero)
{
    const auto png = BuildSheetPng(Bitmap(), kBackground, PngKind::Rgba);
    ASSERT_TRUE(png) << png.Reason();
    const Decoded d = Decode(*png);
    EXPECT_EQ(d.ihdr.color_type, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA);
    EXPECT_FALSE(d.hasPlte);
    EXPECT_FALSE(d.hasTrns);
    const std::uint8_t topDown[] = {5, 200, 7, 7, 5, 9};
    ASSERT_EQ(d.pixels.size(), 6u * 4);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int index = topDown[i];
        EXPECT_EQ(d.pixels[4 * i + 0], 255 - index);
        EXPECT_EQ(d.pixels[4 * i + 1], std::uint8_t(index + 100));
        EXPECT_EQ(d.pixels[4 * i + 2], index);
        EXPECT_EQ(d.pixels[4 * i + 3], index == kBackground ? 0 : 255);
    }
}

// Index 255 as the background: the tRNS chunk is as long as it can be.
TEST(PngSheetWriter, TheLastIndexAsBackground)
{
    const auto png = BuildSheetPng(Bitmap(), 255, PngKind::Indexed);
    ASSERT_TRUE(png);
    const Decoded d = Decode(*png);
    ASSERT_EQ(d.trns.n_type3_entries, 256u);
    EXPECT_EQ(d.trns.type3_alpha[255], 0);
    EXPECT_EQ(d.trns.type3_alpha[5], 255);
}

// What is no sheet's bitmap is refused with a reason, never read past its end.
TEST(PngSheetWriter, RefusesWhatIsNotASheetBitmap)
{
    const std::vector<std::uint8_t> bitmap = Bitmap();
    std::vector<std::uint8_t> notBmp = bitmap;
    notBmp[0] = 'X';
    std::vector<std::uint8_t> truncated(bitmap.begin(), bitmap.end() - 1);
    std::vector<std::uint8_t> fourBits = bitmap;
    fourBits[28] = 4;
    std::vector<std::uint8_t> noPixels = *BuildSheetBitmap({.width = 0, .height = 2}, DistinctChannelPalette(), {});
    for (const auto& bad : {notBmp, truncated, fourBits, noPixels, std::vector<std::uint8_t>{}}) {
        const auto png = BuildSheetPng(bad, 0, PngKind::Indexed);
        ASSERT_FALSE(png);
        EXPECT_EQ(png.Error().reason.rfind("The sheet's bitmap ", 0), 0u) << png.Error().reason;
    }
}
