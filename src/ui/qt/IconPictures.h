#pragma once
// The Qt back end's pictures of an icon.

#include "ui/CIcon.h"

#include <QIcon>
#include <QPixmap>

namespace ui {

struct CIcon::Pictures {
    QPixmap big;
    QPixmap small;
    QIcon icon;  // both sizes
};

const QIcon& IconOf(HICON icon);
// The picture at size x size pixels (scaled when the resource lacks that size).
QPixmap IconPixmap(HICON icon, int size);

} // namespace ui
