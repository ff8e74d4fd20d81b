/*
 * Turns a Qt mouse event into a framework message, with the point relative to the client origin
 * and the held buttons and keys as bits of param.
 */
#include "ui/MouseMessage.h"

#include "ui/CWnd.h"

#include <QMouseEvent>

namespace ui {

Message MouseMessage(MessageKind kind, const QMouseEvent& event, const CWnd& wnd)
{
    Message msg{kind};
    const QPoint p = event.position().toPoint() - wnd.ClientOrigin();
    msg.x = p.x();
    msg.y = p.y();
    // On a release Qt no longer counts the released button here.
    const Qt::MouseButtons buttons = event.buttons();
    const Qt::KeyboardModifiers mods = event.modifiers();
    msg.param = (buttons & Qt::LeftButton ? MK_LBUTTON : 0) |
                (buttons & Qt::RightButton ? MK_RBUTTON : 0) |
                (buttons & Qt::MiddleButton ? MK_MBUTTON : 0) |
                (mods & Qt::ShiftModifier ? MK_SHIFT : 0) |
                (mods & Qt::ControlModifier ? MK_CONTROL : 0);
    return msg;
}

} // namespace ui
