/*
 * Translates a Qt mouse event into a message, moving its point into client coordinates and folding
 * buttons and modifiers into MK_ flags.
 */
#include "ui/qt/MouseMessage.h"

#include "ui/CWnd.h"
#include "ui/qt/QtWindow.h"

#include <QMouseEvent>

namespace ui {

Message MouseMessage(MessageKind kind, const QMouseEvent& event, const CWnd& wnd)
{
    Message msg{kind};
    const QPoint p = event.position().toPoint() - ClientOrigin(wnd);
    msg.x = p.x();
    msg.y = p.y();
    // Qt reports the state after the event: a press includes its own button, a release no longer
    // does.
    const Qt::MouseButtons buttons = event.buttons();
    const Qt::KeyboardModifiers mods = event.modifiers();
    msg.param = (buttons & Qt::LeftButton ? UINT(MK_LBUTTON) : 0u) |
                (buttons & Qt::RightButton ? UINT(MK_RBUTTON) : 0u) |
                (buttons & Qt::MiddleButton ? UINT(MK_MBUTTON) : 0u) |
                (mods & Qt::ShiftModifier ? UINT(MK_SHIFT) : 0u) |
                (mods & Qt::ControlModifier ? UINT(MK_CONTROL) : 0u);
    return msg;
}

} // namespace ui
