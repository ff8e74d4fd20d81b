/*
 * Remembers a static control's icon and shows it at size 32 in the QLabel; a null icon clears the
 * picture.
 */
#include "ui/CStatic.h"

#include "ui/qt/IconPictures.h"
#include "ui/qt/QtWindow.h"

#include <QLabel>

namespace ui {

HICON CStatic::SetIcon(HICON icon)
{
    const HICON previous = m_icon;
    m_icon = icon;
    if (auto* label = qobject_cast<QLabel*>(WidgetOf(*this)))
        label->setPixmap(icon ? IconPixmap(icon, 32) : QPixmap());
    return previous;
}

} // namespace ui
