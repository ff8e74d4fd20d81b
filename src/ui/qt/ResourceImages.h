#pragma once
// Pictures of the registered resources, from their XPM text.

#include <QPixmap>

namespace ui {

// A null pixmap when data is null or not a readable XPM image.
QPixmap PixmapFromXpm(const char* const* data);
// The bitmap resource id; null when there is none.
QPixmap LoadBitmapResource(int id);

} // namespace ui
