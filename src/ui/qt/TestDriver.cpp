/*
 * Plays a user's mouse and keyboard by building Qt events and sending them straight to the widget
 * attached to a CWnd or found by control id. sendEvent runs the handlers before it returns, so
 * direct effects are in place at once; ProcessEvents then drains what those handlers posted.
 * Points arrive in client coordinates and are shifted by ClientOrigin into widget coordinates.
 */
#include "ui/TestDriver.h"

#include "ui/CWnd.h"
#include "ui/qt/QtWindow.h"
#include "ui/qt/UpDownWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

namespace ui {

namespace {

QWidget* ItemWidget(const CWnd& parent, int id)
{
    CWnd* item = parent.GetDlgItem(id);
    return item ? WidgetOf(item) : nullptr;
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // A move is caused by no button; the buttons argument tells which are held during it.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Click(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    // The button state is the one after the event, so the release reports none held.
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

Qt::Key QtKey(TestDriver::Key key)
{
    switch (key) {
    case TestDriver::Key::Enter: return Qt::Key_Return;
    case TestDriver::Key::Escape: return Qt::Key_Escape;
    case TestDriver::Key::Tab: return Qt::Key_Tab;
    case TestDriver::Key::Space: return Qt::Key_Space;
    case TestDriver::Key::Left: return Qt::Key_Left;
    case TestDriver::Key::Right: return Qt::Key_Right;
    case TestDriver::Key::Up: return Qt::Key_Up;
    case TestDriver::Key::Down: return Qt::Key_Down;
    case TestDriver::Key::Home: return Qt::Key_Home;
    case TestDriver::Key::End: return Qt::Key_End;
    case TestDriver::Key::PageUp: return Qt::Key_PageUp;
    case TestDriver::Key::PageDown: return Qt::Key_PageDown;
    case TestDriver::Key::F1: return Qt::Key_F1;
    }
    // Reached only by a value outside the enumeration.
    return Qt::Key_unknown;
}

void SendKey(QWidget* widget, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

} // namespace

// True means that the control exists, not that it reacted: click() does nothing on a disabled
// button.
bool TestDriver::Click(const CWnd& parent, int id)
{
    QWidget* widget = ItemWidget(parent, id);
    if (!widget)
        return false;
    // A button's own click, as the native back end's: the press lands where the button
    // takes it whatever the size of its label.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->click();
    else
        ui::Click(widget, widget->rect().center());
    ProcessEvents();
    return true;
}

// A client point of (0, 0) in a static with a frame of 2 pixels lands at (2, 2) of the widget. The
// event queue is not drained here, so a caller that checks posted work such as repaints calls
// ProcessEvents first.
void TestDriver::ClickAt(const CWnd& wnd, CPoint client)
{
    QWidget* widget = WidgetOf(wnd);
    if (!widget)
        return;
    ui::Click(widget, ClientOrigin(wnd) + QPoint(client.x, client.y));
}

void TestDriver::DoubleClickAt(const CWnd& wnd, CPoint client)
{
    QWidget* widget = WidgetOf(wnd);
    if (!widget)
        return;
    const QPoint at = ClientOrigin(wnd) + QPoint(client.x, client.y);
    // The widget sees press, release, press, double click, release. Like ClickAt, this leaves
    // posted events in the queue.
    ui::Click(widget, at);
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void TestDriver::DragFromTo(const CWnd& wnd, CPoint from, CPoint to)
{
    DragFromTo(wnd, from, to, {});
}

void TestDriver::DragFromTo(const CWnd& wnd, CPoint from, CPoint to, const std::function<void()>& whileHeld)
{
    QWidget* widget = WidgetOf(wnd);
    if (!widget)
        return;
    const QPoint start = ClientOrigin(wnd) + QPoint(from.x, from.y);
    const QPoint end = ClientOrigin(wnd) + QPoint(to.x, to.y);
    SendMouse(widget, QEvent::MouseButtonPress, start, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, end, Qt::LeftButton);
    // Runs after the move and before the release, so the callback sees the drag in progress.
    // Events posted by the move are still pending unless it drains them.
    if (whileHeld)
        whileHeld();
    SendMouse(widget, QEvent::MouseButtonRelease, end, Qt::NoButton);
    ProcessEvents();
}

void TestDriver::Close(const CWnd& window)
{
    // close() sends a close event, which the window may refuse; the caller has to look at the
    // window to know.
    if (QWidget* widget = WidgetOf(window))
        widget->close();
    ProcessEvents();
}

bool TestDriver::ClickSpin(const CWnd& parent, int id, bool up)
{
    // The cast gives null both for a missing control and for one of another kind.
    auto* spin = dynamic_cast<UpDownWidget*>(ItemWidget(parent, id));
    if (!spin)
        return false;
    QToolButton* arrow = up ? spin->UpButton() : spin->DownButton();
    // Clicking the arrow itself, rather than calling StepOnce, exercises the signal connection as
    // well.
    ui::Click(arrow, arrow->rect().center());
    ProcessEvents();
    return true;
}

bool TestDriver::Type(const CWnd& parent, int id, const std::string& text)
{
    QWidget* widget = ItemWidget(parent, id);
    if (!widget)
        return false;
    // With a Tab reason a QLineEdit would select its whole text and the first character would
    // replace it.
    widget->setFocus(Qt::OtherFocusReason);
    // The characters travel as the text of the key events, and the key code stays unknown.
    // Decoding comes first, so an "é" of two UTF-8 bytes is one key press.
    for (const QChar ch : QString::fromUtf8(text.data(), qsizetype(text.size())))
        SendKey(widget, Qt::Key_unknown, QString(ch));
    ProcessEvents();
    return true;
}

void TestDriver::PressKey(const CWnd& wnd, Key key)
{
    if (QWidget* widget = WidgetOf(wnd))
        SendKey(widget, QtKey(key), key == Key::Space ? QStringLiteral(" ") : QString());
    ProcessEvents();
}

void TestDriver::PressKeyInFocus(const CWnd& wnd, Key key)
{
    QWidget* window = WidgetOf(wnd);
    if (!window)
        return;
    QWidget* focus = QApplication::focusWidget();
    // Focus may be nowhere or in another window; the key then goes to the window itself.
    QWidget* target = focus && window->isAncestorOf(focus) ? focus : window;
    SendKey(target, QtKey(key), key == Key::Space ? QStringLiteral(" ") : QString());
    ProcessEvents();
}

void TestDriver::ProcessEvents()
{
    QApplication::processEvents();
}

} // namespace ui
