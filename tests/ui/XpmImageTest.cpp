// XPM pictures read into pixels, as the back end without an XPM reader of its own needs
// them, and scaled by whole pixels.

#include "ui/XpmImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ui;

// Three by two, red, green and blue on top, a transparent pixel below: a flipped row order
// or swapped channels show.
const char* const kPicture[] = {
    "3 2 4 1",
    "r c #FF0000",
    "g c #00FF00",
    ". c None",
    "b c #0000FF",
    "rgb",
    ".rr",
};

TEST(XpmImage, ReadsRowsTopFirstWithStraightAlpha)
{
    const std::optional<IconImage> image = ReadXpm(kPicture);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->argb, (std::vector<std::uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                                        0x00000000, 0xFFFF0000, 0xFFFF0000}));
}

TEST(XpmImage, MalformedDataReadsAsNothing)
{
    const char* const shortRow[] = {"2 1 1 1", "a c #000000", "a"};
    const char* const unknownKey[] = {"1 1 1 1", "a c #000000", "b"};
    const char* const badColour[] = {"1 1 1 1", "a c #00000", "a"};
    const char* const badValues[] = {"x 1 1 1", "a c #000000", "a"};
    const char* const missingRow[] = {"1 2 1 1", "a c #000000", "a", nullptr};
    EXPECT_FALSE(ReadXpm(nullptr));
    for (const char* const* data : {shortRow, unknownKey, badColour, badValues, missingRow})
        EXPECT_FALSE(ReadXpm(data)) << data[0];
}

TEST(XpmImage, ScalingRepeatsWholePixels)
{
    const IconImage image = *ReadXpm(kPicture);
    const IconImage doubled = ScaleNearest(image, 6, 4);
    ASSERT_EQ(doubled.argb.size(), 24u);
    EXPECT_EQ(doubled.argb[0], doubled.argb[1]);   // red twice across
    EXPECT_EQ(doubled.argb[6], 0xFFFF0000u);       // and twice down
    EXPECT_EQ(doubled.argb[2], 0xFF00FF00u);
    EXPECT_EQ(doubled.argb[18], 0x00000000u);      // the transparent corner stays so
}

} // namespace
