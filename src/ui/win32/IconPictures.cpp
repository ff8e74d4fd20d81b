#include "ui/win32/IconPictures.h"

#include "ui/ResourceTable.h"
#include "ui/XpmImage.h"
#include "ui/win32/Win32Api.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace ui {
namespace {

// A 32-bit top-down DIB section holding the pixels (premultiplied where premultiply says).
HBITMAP DibOf(const IconImage& image, bool premultiply)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits)
        return bitmap;
    auto* out = static_cast<std::uint32_t*>(bits);
    // Rows of 32-bit pixels have no padding, so one running index covers the picture; argb must
    // not hold more than width * height entries.
    for (std::size_t i = 0; i < image.argb.size(); ++i) {
        std::uint32_t c = image.argb[i];
        if (premultiply) {
            // Half-transparent red 0x80FF0000 becomes 0x80800000, as 255 * 128 / 255 = 128.
            const std::uint32_t a = c >> 24;
            const std::uint32_t r = ((c >> 16) & 0xFF) * a / 255;
            const std::uint32_t g = ((c >> 8) & 0xFF) * a / 255;
            const std::uint32_t b = (c & 0xFF) * a / 255;
            c = (a << 24) | (r << 16) | (g << 8) | b;
        }
        out[i] = c;
    }
    return bitmap;
}

// The icon's AND mask: a bit set where the picture is transparent. Drawing with alpha does
// without it, but the system's disabled look (a button's icon greyed out) draws the shape
// the mask gives: an all-opaque mask greys out the whole square.
HBITMAP MaskOf(const IconImage& image)
{
    // A monochrome bitmap's rows are padded to 16 bits.
    const std::size_t stride = (std::size_t(image.width) + 15) / 16 * 2;
    std::vector<std::uint8_t> bits(stride * std::size_t(image.height), 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t alpha = image.argb[std::size_t(y) * std::size_t(image.width) +
                                                   std::size_t(x)] >> 24;
            if (alpha < 0x80)
                bits[std::size_t(y) * stride + std::size_t(x) / 8] |= std::uint8_t(0x80 >> (x % 8));
        }
    }
    return CreateBitmap(image.width, image.height, 1, 1, bits.data());
}

::HICON IconFrom(const IconImage& image)
{
    HBITMAP colour = DibOf(image, false);
    HBITMAP mask = MaskOf(image);
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour;
    info.hbmMask = mask;
    ::HICON icon = colour && mask ? CreateIconIndirect(&info) : nullptr;
    if (colour)
        DeleteObject(colour);
    if (mask)
        DeleteObject(mask);
    return icon;
}

} // namespace

void CIcon::PicturesDeleter::operator()(Pictures* pictures) const
{
    // Icons live until the program ends; the system's handles go with the process.
    delete pictures;
}

CIcon::PicturesPtr CIcon::MakePictures(const char* const* bigXpm, const char* const* smallXpm)
{
    PicturesPtr pictures(new Pictures);
    pictures->big = ReadXpm(bigXpm);
    pictures->small = ReadXpm(smallXpm);
    if (!pictures->big && !pictures->small)
        return nullptr;
    if (pictures->big)
        pictures->bigIcon = IconFrom(*pictures->big);
    if (pictures->small)
        pictures->smallIcon = IconFrom(*pictures->small);
    return pictures;
}

IconImage CIcon::Image(int size) const
{
    const Pictures& p = GetPictures();
    const std::optional<IconImage>& exact = size == 16 ? p.small : p.big;
    if (exact && exact->width == size && exact->height == size)
        return *exact;
    // With only a big picture, size 16 finds small empty and scales big down. One of the two is
    // present, so the fallback can be dereferenced.
    const IconImage& other = p.big ? *p.big : *p.small;
    return ScaleNearest(other, size, size);
}

HICON__* NativeIcon(HICON icon, int size)
{
    if (!icon)
        return nullptr;
    const CIcon::Pictures& p = icon->GetPictures();
    if (size <= 16)
        return p.smallIcon ? p.smallIcon : p.bigIcon;
    return p.bigIcon ? p.bigIcon : p.smallIcon;
}

HBITMAP__* LoadBitmapResource(int id)
{
    static std::map<const char* const*, HBITMAP> loaded;
    const char* const* xpm = FindBitmapXpm(id);
    if (!xpm)
        return nullptr;
    // A null from an unreadable picture is cached too, so it is not parsed again. Callers share
    // the handle and must not delete it.
    if (auto it = loaded.find(xpm); it != loaded.end())
        return it->second;
    const std::optional<IconImage> image = ReadXpm(xpm);
    HBITMAP bitmap = image ? DibOf(*image, false) : nullptr;
    loaded.emplace(xpm, bitmap);
    return bitmap;
}

} // namespace ui
