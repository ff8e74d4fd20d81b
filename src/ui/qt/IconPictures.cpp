/*
 * Builds an icon's two pixmaps and its QIcon from XPM data, then serves them as a QIcon, a pixmap
 * of a given size or raw ARGB values. Image reads its pixels from the result of IconPixmap, so
 * both forms choose and scale alike.
 */
#include "ui/qt/IconPictures.h"

#include "ui/qt/ResourceImages.h"

#include <QImage>

namespace ui {

void CIcon::PicturesDeleter::operator()(Pictures* pictures) const
{
    delete pictures;
}

CIcon::PicturesPtr CIcon::MakePictures(const char* const* bigXpm, const char* const* smallXpm)
{
    PicturesPtr pictures(new Pictures);
    pictures->big = PixmapFromXpm(bigXpm);
    pictures->small = PixmapFromXpm(smallXpm);
    // One usable size is enough for an icon; null comes back only when both fail.
    if (pictures->big.isNull() && pictures->small.isNull())
        return nullptr;
    if (!pictures->big.isNull())
        pictures->icon.addPixmap(pictures->big);
    if (!pictures->small.isNull())
        pictures->icon.addPixmap(pictures->small);
    return pictures;
}

IconImage CIcon::Image(int size) const
{
    const QImage image = IconPixmap(this, size).toImage().convertToFormat(QImage::Format_ARGB32);
    IconImage out;
    // The dimensions come from the picture because QIcon may give a smaller pixmap than size asks
    // for.
    out.width = image.width();
    out.height = image.height();
    out.argb.reserve(std::size_t(out.width) * std::size_t(out.height));
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        out.argb.insert(out.argb.end(), row, row + image.width());
    }
    return out;
}

const QIcon& IconOf(HICON icon)
{
    return icon->GetPictures().icon;
}

QPixmap IconPixmap(HICON icon, int size)
{
    const CIcon::Pictures& p = icon->GetPictures();
    const QPixmap& exact = size == 16 ? p.small : p.big;
    if (!exact.isNull() && exact.width() == size)
        return exact;
    return p.icon.pixmap(size, size);
}

} // namespace ui
