/*
 * Offsets client coordinates by the contents corner of a child QFrame; other widgets start at
 * zero.
 */
#include "ui/qt/QtWindow.h"

#include <QFrame>

namespace ui {

QPoint ClientOrigin(const CWnd& wnd)
{
    if (auto* frame = qobject_cast<QFrame*>(WidgetOf(wnd)); frame && !frame->isWindow())
        return frame->contentsRect().topLeft();
    return QPoint(0, 0);
}

} // namespace ui
