/*
 * Carries out window object calls on the QWidget behind the handle. Attach ties object and widget
 * together through a widget property, the widget's WndLink if it has one, and a watch on its
 * destruction; Detach undoes all three, and FromHandle follows the property back to the object.
 * The text, state and geometry methods turn the handle into a widget on each call and do nothing,
 * or give an empty value, when there is none. Where a top-level window differs from a child, they
 * branch on isWindow().
 */
#include "ui/CWnd.h"

#include "ui/qt/IconPictures.h"
#include "ui/qt/LogFontConversion.h"
#include "ui/qt/QtWindow.h"
#include "ui/qt/WidgetProperties.h"
#include "ui/qt/WndLink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

#include <unordered_map>

namespace ui {
namespace {

// The size is passed along, so a zero byte inside the text does not end it.
QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

} // namespace

// The connections that drop a window object's handle when its widget goes first: with
// its dialog, or with an owner that Qt deletes it with.
namespace {

// Holds at most one connection for each object, since Attach calls Detach before it adds one.
std::unordered_map<const CWnd*, QMetaObject::Connection>& Watches()
{
    static std::unordered_map<const CWnd*, QMetaObject::Connection> watches;
    return watches;
}

} // namespace

void CWnd::Attach(HWND window, int id, CWnd* parent)
{
    // The old watch has to go first: otherwise the end of the former widget would clear the handle
    // of the new one.
    Detach();
    m_hWnd = window;
    m_id = id;
    m_parent = parent;
    QWidget* widget = ToWidget(window);
    if (!widget)
        return;
    widget->setProperty(kWndProperty, QVariant::fromValue(static_cast<void*>(this)));
    if (auto* link = dynamic_cast<WndLink*>(widget))
        link->SetLinkedWnd(this);
    // The handler runs while the widget is being destroyed, so it clears the handle and leaves the
    // widget alone. It captures this, so Detach has to disconnect it before the object goes.
    // Erasing the entry drops only the connection's handle, not the running handler.
    Watches()[this] = QObject::connect(widget, &QObject::destroyed, [this] {
        m_hWnd = nullptr;
        Watches().erase(this);
    });
}

CWnd* CWnd::FromHandle(HWND window)
{
    const QWidget* widget = ToWidget(window);
    if (!widget)
        return nullptr;
    // The property holds a void* made from a CWnd*, so it must be cast back to exactly that type.
    // A widget without the property gives null.
    return static_cast<CWnd*>(widget->property(kWndProperty).value<void*>());
}

void CWnd::Detach()
{
    QWidget* widget = ToWidget(m_hWnd);
    // Another object may have attached itself to the same widget in the meantime; its property and
    // link must stay, so each is cleared only if it still names this object.
    if (widget && FromHandle(m_hWnd) == this)
        widget->setProperty(kWndProperty, QVariant());
    if (auto* link = dynamic_cast<WndLink*>(widget); link && link->LinkedWnd() == this)
        link->SetLinkedWnd(nullptr);
    if (auto watch = Watches().find(this); watch != Watches().end()) {
        QObject::disconnect(watch->second);
        Watches().erase(watch);
    }
    m_hWnd = nullptr;
}

std::string CWnd::TextAsShown(const std::string& text)
{
    // The round trip gives the text as a control would hold it: bytes that are not valid UTF-8
    // come back as replacement characters.
    return FromQt(ToQt(text));
}

void CWnd::SetWindowText(const std::string& text)
{
    QWidget* w = ToWidget(m_hWnd);
    if (!w)
        return;
    const QString t = ToQt(text);
    // The window test comes before the type tests, so any top-level widget takes the text as its
    // title. GetWindowText tests in the same order and must keep doing so to read back what was
    // set here.
    if (w->isWindow())
        w->setWindowTitle(t);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(t);
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // A button that carries this property keeps its text there and not on its face. The
        // property must exist already; setting a text does not turn a button into such a one.
        if (button->property(kIconButtonTextProperty).isValid())
            button->setProperty(kIconButtonTextProperty, t);
        else
            button->setText(t);
    } else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(t);
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(t);
    else
        w->setWindowTitle(t);
}

std::string CWnd::GetWindowText() const
{
    QWidget* w = ToWidget(m_hWnd);
    if (!w)
        return {};
    if (w->isWindow())
        return FromQt(w->windowTitle());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return FromQt(edit->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QVariant kept = button->property(kIconButtonTextProperty);
        return FromQt(kept.isValid() ? kept.toString() : button->text());
    }
    if (auto* label = qobject_cast<QLabel*>(w))
        return FromQt(label->text());
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return FromQt(group->title());
    return FromQt(w->windowTitle());
}

void CWnd::EnableWindow(bool enable)
{
    if (m_hWnd)
        ToWidget(m_hWnd)->setEnabled(enable);
}

bool CWnd::IsWindowEnabled() const
{
    // Qt counts the parents too: a control in a disabled dialog reports false.
    return m_hWnd && ToWidget(m_hWnd)->isEnabled();
}

void CWnd::ShowWindow(int command)
{
    QWidget* w = ToWidget(m_hWnd);
    if (!w)
        return;
    switch (command) {
    case SW_HIDE: w->hide(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED: w->showMinimized(); break;
    case SW_SHOWMAXIMIZED: w->showMaximized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: w->isWindow() ? w->showNormal() : w->show(); break;
    default: w->show(); break;
    }
}

bool CWnd::IsWindowVisible() const
{
    QWidget* w = ToWidget(m_hWnd);
    // True only if the window is shown and neither the control nor a parent between them is
    // hidden.
    return w && w->window()->isVisible() && w->isVisibleTo(w->window());
}

bool CWnd::IsZoomed() const
{
    return m_hWnd && ToWidget(m_hWnd)->isWindow() && ToWidget(m_hWnd)->isMaximized();
}

bool CWnd::IsIconic() const
{
    return m_hWnd && ToWidget(m_hWnd)->isWindow() && ToWidget(m_hWnd)->isMinimized();
}

void CWnd::GetWindowRect(CRect* rect) const
{
    QWidget* w = ToWidget(m_hWnd);
    if (!rect)
        return;
    if (!w) {
        *rect = CRect{};
        return;
    }
    // A window is measured with its frame, a child by its own area in screen coordinates. Right
    // and bottom lie one past the last pixel, so they are computed from the width and height: for
    // left 10 and width 5, QRect::right() is 14 but the result is 15.
    QRect r;
    if (w->isWindow())
        r = w->frameGeometry();
    else
        r = QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    *rect = CRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CWnd::GetClientRect(CRect* rect) const
{
    QWidget* w = ToWidget(m_hWnd);
    if (!rect)
        return;
    if (!w) {
        *rect = CRect{};
        return;
    }
    // The client area of a framed control is what lies inside its frame.
    QSize size = w->size();
    if (auto* frame = qobject_cast<QFrame*>(w); frame && !frame->isWindow())
        size = frame->contentsRect().size();
    *rect = CRect{0, 0, size.width(), size.height()};
}

void CWnd::ScreenToClient(CPoint* point) const
{
    if (!point || !m_hWnd)
        return;
    // mapFromGlobal counts from the widget's corner; taking off ClientOrigin makes the point
    // relative to the client area. ClientToScreen adds the same offset before mapping, so the two
    // undo each other.
    const QPoint p = ToWidget(m_hWnd)->mapFromGlobal(QPoint(point->x, point->y)) - ClientOrigin(*this);
    *point = CPoint{p.x(), p.y()};
}

void CWnd::ClientToScreen(CPoint* point) const
{
    if (!point || !m_hWnd)
        return;
    const QPoint p = ToWidget(m_hWnd)->mapToGlobal(QPoint(point->x, point->y) + ClientOrigin(*this));
    *point = CPoint{p.x(), p.y()};
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    QWidget* w = ToWidget(m_hWnd);
    if (!w)
        return;
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (!w->isWindow()) {
        w->setGeometry(x, y, width, height);
    } else {
        // Outer bounds: the client area is what the frame leaves.
        const QRect frame = w->frameGeometry();
        // The frame's share is the difference of the two rectangles: if it is 8 wider and 30
        // taller than the client area, a request for 300 x 200 leaves 292 x 170. The client corner
        // moves in from x, y by left and top.
        const QRect client = w->geometry();
        const int left = client.left() - frame.left();
        const int top = client.top() - frame.top();
        const int clientW = std::max(width - (frame.width() - client.width()), 0);
        const int clientH = std::max(height - (frame.height() - client.height()), 0);
        // Template windows have a fixed size; lift it for the one geometry change.
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->setGeometry(x + left, y + top, clientW, clientH);
        // Minimum and maximum both become the new size, so the user cannot resize the window.
        w->setFixedSize(clientW, clientH);
    }
    if (repaint)
        w->update();
}

void CWnd::Invalidate(bool)
{
    if (m_hWnd)
        ToWidget(m_hWnd)->update();
}

void CWnd::UpdateWindow()
{
    // repaint() paints at once and must not be called from within a paint, so the request is
    // dropped while m_painting is set.
    if (m_hWnd && ToWidget(m_hWnd)->isVisible() && !m_painting)
        ToWidget(m_hWnd)->repaint();
}

void CWnd::SetFocus()
{
    if (m_hWnd)
        ToWidget(m_hWnd)->setFocus(Qt::OtherFocusReason);
}

CWnd* CWnd::GetFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return nullptr;
    // Only the top-level widget is asked for its object; focus in a window without a linked one
    // gives null.
    auto* link = dynamic_cast<WndLink*>(focus->window());
    CWnd* dialog = link ? link->LinkedWnd() : nullptr;
    if (!dialog)
        return nullptr;
    if (focus == WidgetOf(dialog))
        return dialog;
    // The focus may be on a widget inside a control, so the search climbs the parents up to the
    // dialog. The id alone proves nothing, since a widget without the property reads as 0; the
    // item found must also own this very widget.
    for (QWidget* w = focus; w && w != WidgetOf(dialog); w = w->parentWidget()) {
        if (CWnd* item = dialog->GetDlgItem(w->property(kControlIdProperty).toInt());
            item && WidgetOf(item) == w)
            return item;
    }
    return nullptr;
}

void CWnd::ShowWindowIcons()
{
    QWidget* w = ToWidget(m_hWnd);
    if (!w || !w->isWindow())
        return;
    // Every size of both icons goes into one QIcon, from which Qt picks the size it needs.
    QIcon combined;
    for (HICON i : {m_bigIcon, m_smallIcon}) {
        if (!i)
            continue;
        for (const QSize& size : IconOf(i).availableSizes())
            combined.addPixmap(IconOf(i).pixmap(size));
    }
    w->setWindowIcon(combined);
}

std::optional<gdi::LOGFONT> CWnd::GetFont() const
{
    if (!m_hWnd)
        return std::nullopt;
    return QFontToLogFont(ToWidget(m_hWnd)->font(), nullptr);
}

} // namespace ui
