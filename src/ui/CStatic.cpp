/*
 * Remembers the icon and updates the label; null clears the picture, and without a QLabel only the
 * stored handle changes.
 */
#include "ui/CStatic.h"

#include "ui/CIcon.h"

#include <QLabel>

namespace ui {

HICON CStatic::SetIcon(HICON icon)
{
    const HICON previous = m_icon;
    m_icon = icon;
    if (auto* label = qobject_cast<QLabel*>(GetSafeWidget()))
        label->setPixmap(icon ? icon->Pixmap(32) : QPixmap());
    return previous;
}

} // namespace ui
