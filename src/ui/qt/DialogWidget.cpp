#include "ui/qt/DialogWidget.h"

#include "ui/CDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>

namespace ui {

DialogWidget::DialogWidget(QWidget* parent) : QDialog(parent) {}

CDialog* DialogWidget::Dialog() const
{
    return dynamic_cast<CDialog*>(LinkedWnd());
}

void DialogWidget::reject()
{
    // Whatever asks Qt's dialog to cancel sends the cancel command instead.
    if (CDialog* dialog = Dialog()) {
        if (!dialog->IsEnded()) {
            Message msg{MessageKind::Command, IDCANCEL};
            dialog->DeliverMessage(msg);
        }
        return;
    }
    QDialog::reject();
}

void DialogWidget::keyPressEvent(QKeyEvent* event)
{
    CDialog* dialog = Dialog();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (dialog && mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: dialog->PressEnter(); return;
        case Qt::Key_Escape: {
            Message msg{MessageKind::Command, IDCANCEL};
            dialog->DeliverMessage(msg);
            return;
        }
        case Qt::Key_Menu: OpenKeyboardContextMenu(); return;
        default: break;
        }
    }
    if (mods == Qt::ShiftModifier && event->key() == Qt::Key_F10) {
        OpenKeyboardContextMenu();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The context menu of the control with the focus, at its centre; a control without one
// passes the request on to the dialog, which opens its system menu.
void DialogWidget::OpenKeyboardContextMenu()
{
    QWidget* target = QApplication::focusWidget();
    if (!target || (target != this && !isAncestorOf(target)))
        target = this;
    const QPoint centre = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
    QApplication::sendEvent(target, &request);
}

void DialogWidget::closeEvent(QCloseEvent* event)
{
    CDialog* dialog = Dialog();
    if (!dialog || dialog->IsEnded()) {
        QDialog::closeEvent(event);
        return;
    }
    // The close box asks the dialog; only EndDialog closes it.
    event->ignore();
    dialog->SendSysCommand(SC_CLOSE);
}

void DialogWidget::paintEvent(QPaintEvent* event)
{
    CDialog* dialog = Dialog();
    if (!dialog || !dialog->DeliverPaint())
        QDialog::paintEvent(event);
}

void DialogWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_frame = frameGeometry().size() - size();
    DeliverSize(event->size());
}

void DialogWidget::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // A window manager frames the window only once it is mapped, and its extents come with
    // the move that reparenting makes. A dialog that sizes itself by its frame (the sheet
    // viewer) then lays itself out again, as after a change of size.
    const QSize frame = frameGeometry().size() - size();
    if (frame == m_frame)
        return;
    m_frame = frame;
    if (isVisible())
        DeliverSize(size());
}

void DialogWidget::DeliverSize(const QSize& client)
{
    if (CDialog* dialog = Dialog()) {
        Message msg{MessageKind::Size};
        msg.param = isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
        msg.x = client.width();
        msg.y = client.height();
        dialog->DeliverMessage(msg);
    }
}

} // namespace ui
