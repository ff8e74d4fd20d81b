/*
 * Answers queries about the live Qt widget behind a CWnd: its pixels, colours, control state and
 * window geometry. Each query looks the widget up afresh through WidgetOf and keeps nothing, so an
 * answer holds for the moment of the call. With no widget, or one of another type than the query
 * needs, the answer is an empty, zero or false value. Events differs: it holds an event filter on
 * one widget and counts its paints and resizes until it is destroyed.
 */
#include "ui/TestView.h"

#include "ui/CWnd.h"
#include "ui/TestDriver.h"
#include "ui/qt/QtWindow.h"
#include "ui/qt/ScrollBarWidget.h"
#include "ui/qt/WidgetProperties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace ui {

namespace {

// Alpha is dropped: a QRgb of 0xFF102030 gives red 0x10, green 0x20 and blue 0x30.
gdi::COLORREF ToColorRef(QRgb rgb)
{
    return gdi::RGB(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)));
}

std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

// The text a control shows: a group box's title, a button's label (or the text kept for
// a button that shows an icon), a label's or an edit's text.
std::string ShownText(const QWidget* w)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return FromQt(edit->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        // An unset property reads as an invalid QVariant, so a kept text that is empty still wins
        // over the button's label.
        const QVariant kept = button->property(kIconButtonTextProperty);
        return FromQt(kept.isValid() ? kept.toString() : button->text());
    }
    if (auto* label = qobject_cast<const QLabel*>(w))
        return FromQt(label->text());
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return FromQt(group->title());
    // A null widget ends here too, since qobject_cast passes null through.
    return {};
}

} // namespace

TestImage TestView::GrabClient(const CWnd& wnd)
{
    TestImage image;
    QWidget* widget = WidgetOf(wnd);
    if (!widget)
        return image;
    // Runs before the client rectangle is read, so a resize that it handles counts in the size
    // below.
    TestDriver::ProcessEvents();
    CRect client;
    wnd.GetClientRect(&client);
    // On a screen with device pixel ratio 2, a 100 by 50 client is grabbed as 200 by 100 pixels;
    // scaling brings it back to one pixel per client unit.
    const QImage shot = widget->grab(QRect(ClientOrigin(wnd), QSize(client.Width(), client.Height())))
                            .toImage()
                            .scaled(client.Width(), client.Height())
                            .convertToFormat(QImage::Format_RGB32);
    image.width = shot.width();
    image.height = shot.height();
    image.pixels.reserve(std::size_t(image.width) * std::size_t(image.height));
    // Rows go top to bottom, so the pixel (x, y) is at y * width + x: with width 100, (3, 2) is
    // entry 203.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.pixels.push_back(ToColorRef(shot.pixel(x, y)));
    return image;
}

// The palette's colour for the widget's background role, not a painted pixel. The 0 for a missing
// widget can't be told from black.
gdi::COLORREF TestView::BackgroundColour(const CWnd& wnd)
{
    QWidget* widget = WidgetOf(wnd);
    return widget ? ToColorRef(widget->palette().color(widget->backgroundRole()).rgb()) : 0;
}

// Empty when there is no widget or when the kind property was never set on it.
std::optional<ControlKind> TestView::KindOf(const CWnd& wnd)
{
    QWidget* widget = WidgetOf(wnd);
    const QVariant kind = widget ? widget->property(kControlKindProperty) : QVariant();
    if (!kind.isValid())
        return std::nullopt;
    return static_cast<ControlKind>(kind.toInt());
}

bool TestView::IsReadOnly(const CWnd& wnd)
{
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(wnd));
    return edit && edit->isReadOnly();
}

bool TestView::IsDefaultButton(const CWnd& wnd)
{
    auto* button = qobject_cast<QPushButton*>(WidgetOf(wnd));
    return button && button->isDefault();
}

std::string TestView::SelectedText(const CWnd& wnd)
{
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(wnd));
    return edit ? FromQt(edit->selectedText()) : std::string();
}

// True for the widget itself only; focus in one of its children does not count.
bool TestView::HasFocus(const CWnd& wnd)
{
    QWidget* widget = WidgetOf(wnd);
    return widget && QApplication::focusWidget() == widget;
}

std::vector<TestView::Control> TestView::Controls(const CWnd& dialog)
{
    std::vector<Control> controls;
    QWidget* window = WidgetOf(dialog);
    if (!window)
        return controls;
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Child widgets without a kind are not template controls and are left out.
        const QVariant kind = w->property(kControlKindProperty);
        if (!kind.isValid())
            continue;
        Control c;
        c.id = w->property(kControlIdProperty).toInt();
        c.kind = static_cast<ControlKind>(kind.toInt());
        c.text = ShownText(w);
        // isVisible is false for the controls of a window that is itself hidden.
        c.visible = w->isVisible();
        c.enabled = w->isEnabled();
        controls.push_back(c);
    }
    return controls;
}

CRect TestView::FrameRect(const CWnd& window)
{
    QWidget* widget = WidgetOf(window);
    if (!widget)
        return {};
    const QRect frame = widget->window()->frameGeometry();
    // QRect::right() is left + width - 1, while this rectangle's right edge is exclusive: left 10
    // and width 200 give 210, not 209.
    return CRect(frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height());
}

CWnd* TestView::OwnerWindow(const CWnd& window)
{
    QWidget* widget = WidgetOf(window);
    // The parent of a top-level widget is its owner; it may be a widget inside another window,
    // hence the second window() call below.
    QWidget* owner = widget ? widget->window()->parentWidget() : nullptr;
    return owner ? CWnd::FromHandle(ToHandle(owner->window())) : nullptr;
}

CPoint TestView::ThumbCentre(const CWnd& wnd)
{
    auto* bar = qobject_cast<QScrollBar*>(WidgetOf(wnd));
    if (!bar)
        return {};
    // PartRect's centre less the client origin: a centre at (8, 40) with the origin at (1, 1)
    // gives (7, 39).
    const QPoint centre =
        ScrollBarWidget::PartRect(*bar, QStyle::SC_ScrollBarSlider).center() - ClientOrigin(wnd);
    return CPoint(centre.x(), centre.y());
}

// An event filter on the widget; it goes with the widget if the widget goes first.
struct TestView::Events::Watch : QObject {
    explicit Watch(QWidget* w) : widget(w)
    {
        if (w)
            w->installEventFilter(this);
    }
    ~Watch() override
    {
        if (widget)
            widget->removeEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget) {
            if (event->type() == QEvent::Paint)
                ++paints;
            else if (event->type() == QEvent::Resize)
                ++resizes;
        }
        // False lets the event go on to the widget, so counting does not alter its behaviour.
        return false;
    }

    // Turns null when the widget is destroyed, which keeps the destructor from touching it.
    QPointer<QWidget> widget;
    int paints = 0;
    int resizes = 0;
};

TestView::Events::Events(const CWnd& wnd) : m_watch(std::make_unique<Watch>(WidgetOf(wnd))) {}
TestView::Events::~Events() = default;
int TestView::Events::Paints() const { return m_watch->paints; }
int TestView::Events::Resizes() const { return m_watch->resizes; }
void TestView::Events::Reset() { m_watch->paints = m_watch->resizes = 0; }

} // namespace ui
