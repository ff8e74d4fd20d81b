/*
 * Builds pixmaps from XPM text, given directly or looked up by resource id.
 */
#include "ui/qt/ResourceImages.h"

#include "ui/ResourceTable.h"

namespace ui {

QPixmap PixmapFromXpm(const char* const* data)
{
    if (!data)
        return QPixmap();
    return QPixmap(data);
}

QPixmap LoadBitmapResource(int id)
{
    return PixmapFromXpm(FindBitmapXpm(id));
}

} // namespace ui
