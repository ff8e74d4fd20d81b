/*
 * Turns XPM pictures into system icons and bitmaps. MakePictures reads up to two sizes of an icon
 * and builds a handle for each one it could read. Image then gives out pixels, scaled when the
 * wanted size is missing, and NativeIcon gives out the handles. Image relies on MakePictures
 * returning null when neither picture was read. LoadBitmapResource takes a separate path through a
 * process-wide cache, but makes its pixels with DibOf too.
 */
#include "ui/win32/IconPictures.h"

#include "ui/ResourceTable.h"
#include "ui/XpmImage.h"
#include "ui/win32/Win32Api.h"

#include <cstring>
#include <map>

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

::HICON IconFrom(const IconImage& image)
{
    HBITMAP colour = DibOf(image, false);
    // The mask is unused for a 32-bit colour bitmap with alpha, but must be there.
    HBITMAP mask = CreateBitmap(image.width, image.height, 1, 1, nullptr);
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour;
    info.hbmMask = mask;
    ::HICON icon = colour && mask ? CreateIconIndirect(&info) : nullptr;
    // CreateIconIndirect copies both bitmaps, so they are released here whether or not the icon
    // was made.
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
