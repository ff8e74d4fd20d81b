/*
 * Turns XPM resource data into pixmaps; null data gives a null QPixmap.
 */
#include "ui/ResourceImages.h"

#include "res/Resources.h"

namespace ui {

QPixmap PixmapFromXpm(const char* const* data)
{
    if (!data)
        return QPixmap();
    return QPixmap(data);
}

QPixmap LoadBitmapResource(int id)
{
    return PixmapFromXpm(res::FindBitmapXpm(id));
}

} // namespace ui
