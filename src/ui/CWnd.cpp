#include "ui/CWnd.h"

#include "ui/AppTitle.h"
#include "ui/CDataExchange.h"
#include "ui/CIcon.h"
#include "ui/Desktop.h"
#include "ui/LogFontConversion.h"
#include "ui/WidgetProperties.h"
#include "ui/WndLink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

namespace ui {
namespace {

QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

} // namespace

CWnd::~CWnd()
{
    Detach();
}

CWnd* CWnd::GetDlgItem(int) const
{
    return nullptr;
}

void CWnd::Attach(QWidget* widget, int id, CWnd* parent)
{
    Detach();
    m_widget = widget;
    m_id = id;
    m_parent = parent;
    if (!widget)
        return;
    widget->setProperty(kWndProperty, QVariant::fromValue(static_cast<void*>(this)));
    if (auto* link = dynamic_cast<WndLink*>(widget))
        link->SetLinkedWnd(this);
}

CWnd* CWnd::FromWidget(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    return static_cast<CWnd*>(widget->property(kWndProperty).value<void*>());
}

void CWnd::Detach()
{
    QWidget* widget = m_widget.data();
    if (widget && FromWidget(widget) == this)
        widget->setProperty(kWndProperty, QVariant());
    if (auto* link = dynamic_cast<WndLink*>(widget); link && link->LinkedWnd() == this)
        link->SetLinkedWnd(nullptr);
    m_widget = nullptr;
}

void CWnd::SetWindowText(const std::string& text)
{
    QWidget* w = m_widget.data();
    if (!w)
        return;
    const QString t = ToQt(text);
    if (w->isWindow())
        w->setWindowTitle(t);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(t);
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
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
    QWidget* w = m_widget.data();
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
    if (m_widget)
        m_widget->setEnabled(enable);
}

bool CWnd::IsWindowEnabled() const
{
    return m_widget && m_widget->isEnabled();
}

void CWnd::ShowWindow(int command)
{
    QWidget* w = m_widget.data();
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
    QWidget* w = m_widget.data();
    return w && w->window()->isVisible() && w->isVisibleTo(w->window());
}

bool CWnd::IsIconic() const
{
    return m_widget && m_widget->isWindow() && m_widget->isMinimized();
}

void CWnd::GetWindowRect(CRect* rect) const
{
    QWidget* w = m_widget.data();
    if (!rect)
        return;
    if (!w) {
        *rect = CRect{};
        return;
    }
    QRect r;
    if (w->isWindow())
        r = w->frameGeometry();
    else
        r = QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    *rect = CRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QPoint CWnd::ClientOrigin() const
{
    if (auto* frame = qobject_cast<QFrame*>(m_widget.data()); frame && !frame->isWindow())
        return frame->contentsRect().topLeft();
    return QPoint(0, 0);
}

void CWnd::GetClientRect(CRect* rect) const
{
    QWidget* w = m_widget.data();
    if (!rect)
        return;
    if (!w) {
        *rect = CRect{};
        return;
    }
    QSize size = w->size();
    if (auto* frame = qobject_cast<QFrame*>(w); frame && !frame->isWindow())
        size = frame->contentsRect().size();
    *rect = CRect{0, 0, size.width(), size.height()};
}

void CWnd::ScreenToClient(CPoint* point) const
{
    if (!point || !m_widget)
        return;
    const QPoint p = m_widget->mapFromGlobal(QPoint(point->x, point->y)) - ClientOrigin();
    *point = CPoint{p.x(), p.y()};
}

void CWnd::ScreenToClient(CRect* rect) const
{
    if (!rect)
        return;
    CPoint topLeft{rect->left, rect->top};
    ScreenToClient(&topLeft);
    *rect = CRect{topLeft.x, topLeft.y, topLeft.x + rect->Width(), topLeft.y + rect->Height()};
}

void CWnd::ClientToScreen(CPoint* point) const
{
    if (!point || !m_widget)
        return;
    const QPoint p = m_widget->mapToGlobal(QPoint(point->x, point->y) + ClientOrigin());
    *point = CPoint{p.x(), p.y()};
}

void CWnd::ClientToScreen(CRect* rect) const
{
    if (!rect)
        return;
    CPoint topLeft{rect->left, rect->top};
    ClientToScreen(&topLeft);
    *rect = CRect{topLeft.x, topLeft.y, topLeft.x + rect->Width(), topLeft.y + rect->Height()};
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    QWidget* w = m_widget.data();
    if (!w)
        return;
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (!w->isWindow()) {
        w->setGeometry(x, y, width, height);
    } else {
        // Outer bounds: the client area is what the frame leaves.
        const QRect frame = w->frameGeometry();
        const QRect client = w->geometry();
        const int left = client.left() - frame.left();
        const int top = client.top() - frame.top();
        const int clientW = std::max(width - (frame.width() - client.width()), 0);
        const int clientH = std::max(height - (frame.height() - client.height()), 0);
        // Template windows have a fixed size; lift it for the one geometry change.
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->setGeometry(x + left, y + top, clientW, clientH);
        w->setFixedSize(clientW, clientH);
    }
    if (repaint)
        w->update();
}

void CWnd::Invalidate(bool)
{
    if (m_widget)
        m_widget->update();
}

void CWnd::UpdateWindow()
{
    if (m_widget && m_widget->isVisible() && !m_painting)
        m_widget->repaint();
}

void CWnd::SetFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

CWnd* CWnd::GetFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return nullptr;
    auto* link = dynamic_cast<WndLink*>(focus->window());
    CWnd* dialog = link ? link->LinkedWnd() : nullptr;
    if (!dialog)
        return nullptr;
    if (focus == dialog->GetSafeWidget())
        return dialog;
    for (QWidget* w = focus; w && w != dialog->GetSafeWidget(); w = w->parentWidget()) {
        if (CWnd* item = dialog->GetDlgItem(w->property(kControlIdProperty).toInt());
            item && item->GetSafeWidget() == w)
            return item;
    }
    return nullptr;
}

HICON CWnd::SetIcon(HICON icon, bool bigIcon)
{
    HICON& slot = bigIcon ? m_bigIcon : m_smallIcon;
    const HICON previous = slot;
    slot = icon;
    if (m_widget && m_widget->isWindow()) {
        QIcon combined;
        for (HICON i : {m_bigIcon, m_smallIcon}) {
            if (!i)
                continue;
            for (const QSize& size : i->Icon().availableSizes())
                combined.addPixmap(i->Icon().pixmap(size));
        }
        m_widget->setWindowIcon(combined);
    }
    return previous;
}

HICON CWnd::GetIcon(bool bigIcon) const
{
    return bigIcon ? m_bigIcon : m_smallIcon;
}

HICON CWnd::QueryDragIcon()
{
    Message msg{MessageKind::QueryDragIcon};
    if (DeliverMessage(msg) && msg.icon)
        return msg.icon;
    return m_bigIcon;
}

std::optional<gdi::LOGFONT> CWnd::GetFont() const
{
    if (!m_widget)
        return std::nullopt;
    return QFontToLogFont(m_widget->font(), nullptr);
}

bool CWnd::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    ++m_exchangeDepth;
    DoDataExchange(&dx);
    --m_exchangeDepth;
    return !dx.Failed();
}

void CWnd::DoDataExchange(CDataExchange*)
{
}

int CWnd::MessageBox(const std::string& text, const std::string& caption, UINT type)
{
    Desktop::MessageBoxRequest request;
    request.text = text;
    request.caption = caption.empty() ? AfxGetAppTitle() : caption;
    request.buttons = (type & 0xF) == MB_YESNO ? Desktop::Buttons::YesNo : Desktop::Buttons::Ok;
    request.icon = (type & 0xF0) == MB_ICONWARNING ? Desktop::Icon::Warning : Desktop::Icon::None;
    if (request.buttons == Desktop::Buttons::YesNo)
        request.defaultButton = (type & 0xF00) == MB_DEFBUTTON2 ? IDNO : IDYES;
    else
        request.defaultButton = IDOK;
    return Desktop::Current().MessageBox(this, request);
}

void CWnd::Default()
{
    DefaultMessage(m_lastMessage);
}

bool CWnd::DeliverMessage(Message& msg)
{
    const Message outer = m_lastMessage;
    m_lastMessage = msg;
    const bool handled = OnMessage(msg);
    m_lastMessage = outer;
    return handled;
}

bool CWnd::DeliverPaint()
{
    Message msg{MessageKind::Paint};
    const bool outer = m_painting;
    m_painting = true;
    const bool handled = DeliverMessage(msg);
    m_painting = outer;
    return handled;
}

void CWnd::OnPaint()
{
    DefaultMessage(Message{MessageKind::Paint});
}

void CWnd::OnSize(UINT type, int cx, int cy)
{
    Message msg{MessageKind::Size};
    msg.param = type;
    msg.x = cx;
    msg.y = cy;
    DefaultMessage(msg);
}

void CWnd::OnSysCommand(UINT id, LPARAM lParam)
{
    Message msg{MessageKind::SysCommand};
    msg.param = id;
    msg.lParam = lParam;
    DefaultMessage(msg);
}

void CWnd::DefaultMouseMessage(MessageKind kind, UINT flags, CPoint point)
{
    Message msg{kind};
    msg.param = flags;
    msg.x = point.x;
    msg.y = point.y;
    DefaultMessage(msg);
}

void CWnd::OnLButtonUp(UINT flags, CPoint point)
{
    DefaultMouseMessage(MessageKind::LButtonUp, flags, point);
}

void CWnd::OnLButtonDblClk(UINT flags, CPoint point)
{
    DefaultMouseMessage(MessageKind::LButtonDblClk, flags, point);
}

HICON CWnd::OnQueryDragIcon()
{
    return m_bigIcon;
}

void CWnd::DefaultMessage(const Message&)
{
    // Painting, sizing and mouse messages need nothing beyond what the widget does itself.
}

} // namespace ui
