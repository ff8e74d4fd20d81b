#include "ui/qt/StaticWidget.h"

#include "ui/CWnd.h"
#include "ui/qt/MouseMessage.h"

#include <QMouseEvent>

namespace ui {

StaticWidget::StaticWidget(QWidget* parent, bool notify) : QFrame(parent)
{
    // Without the notify style a static lets the mouse through to the dialog.
    setAttribute(Qt::WA_TransparentForMouseEvents, !notify);
    setFocusPolicy(Qt::NoFocus);
}

void StaticWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (CWnd* wnd = LinkedWnd())
        wnd->DeliverPaint();
}

void StaticWidget::mousePressEvent(QMouseEvent* event)
{
    // Taking the press makes the release and the double click come here.
    event->accept();
}

bool StaticWidget::InClientArea(const QMouseEvent& event) const
{
    return contentsRect().contains(event.position().toPoint());
}

void StaticWidget::mouseReleaseEvent(QMouseEvent* event)
{
    CWnd* wnd = LinkedWnd();
    if (wnd && event->button() == Qt::LeftButton) {
        // The press grabs the mouse, so the release can lie anywhere; a control hears only
        // what happens over its client area, not over its frame or beyond it.
        if (!InClientArea(*event))
            return;
        Message msg = MouseMessage(MessageKind::LButtonUp, *event, *wnd);
        wnd->DeliverMessage(msg);
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void StaticWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    CWnd* wnd = LinkedWnd();
    if (wnd && event->button() == Qt::LeftButton) {
        if (!InClientArea(*event))
            return;
        Message msg = MouseMessage(MessageKind::LButtonDblClk, *event, *wnd);
        wnd->DeliverMessage(msg);
        return;
    }
    QFrame::mouseDoubleClickEvent(event);
}

} // namespace ui
