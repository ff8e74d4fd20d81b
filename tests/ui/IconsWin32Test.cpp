// The Win32 back end's icons: the mask of a native icon is the picture's shape, which is
// what the system's disabled look greys out.

#include "ui/ResourceTable.h"
#include "ui/win32/IconPictures.h"
#include "ui/win32/Win32Api.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A 16 x 16 picture: a 4 x 4 block at the top left and one pixel at the bottom right on a
// transparent ground, so that the mask's rows, bit order and padding all show.
const char* const kMaskedIcon[] = {
    "16 16 2 1", "  c None", "# c #FF0000",
    "####            ", "####            ", "####            ", "####            ",
    "                ", "                ", "                ", "                ",
    "                ", "                ", "                ", "                ",
    "                ", "                ", "                ", "               #",
};
constexpr int kMaskedIconId = 77;

} // namespace

// The system's disabled look greys out the shape the icon's mask gives: the mask is set
// (transparent) exactly where the picture is, and clear where it is drawn.
TEST(Win32Icons, TheMaskIsThePicturesShape)
{
    static constexpr ui::ResourceTable kTable{
        nullptr,
        [](int id, int size) -> const char* const* {
            return id == kMaskedIconId && size == 16 ? kMaskedIcon : nullptr;
        },
        nullptr, nullptr};
    const ui::ResourceTable previous = ui::RegisterResources(kTable);
    HICON__* icon = ui::NativeIcon(ui::CIcon::Load(kMaskedIconId), 16);
    ui::RegisterResources(previous);
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP mask{};
    ASSERT_TRUE(GetObjectW(info.hbmMask, sizeof(mask), &mask));
    EXPECT_EQ(mask.bmWidth, 16);
    EXPECT_EQ(mask.bmHeight, 16);
    std::vector<std::uint8_t> bits(std::size_t(mask.bmWidthBytes) * 16);
    ASSERT_EQ(GetBitmapBits(info.hbmMask, LONG(bits.size()), bits.data()), LONG(bits.size()));
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    std::string shape;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool transparent =
                bits[std::size_t(y) * std::size_t(mask.bmWidthBytes) + std::size_t(x / 8)] &
                (0x80 >> (x % 8));
            shape += transparent ? ' ' : '#';
        }
        shape += '\n';
    }
    std::string expected;
    for (int y = 0; y < 16; ++y)
        expected += std::string(kMaskedIcon[3 + y]) + '\n';
    EXPECT_EQ(shape, expected);
}
