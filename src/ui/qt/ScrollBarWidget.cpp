#include "ui/qt/ScrollBarWidget.h"

#include "ui/CScrollBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>

namespace ui {

ScrollBarWidget::ScrollBarWidget(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    setRange(0, 0);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { OnAction(action); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { OnReleased(); });
    connect(this, &QAbstractSlider::valueChanged, this, [this](int value) { OnValueChanged(value); });
}

QRect ScrollBarWidget::PartRect(const QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.subControls = QStyle::SC_All;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = bar.orientation();
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    opt.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &bar);
}

std::optional<UINT> ScrollBarWidget::ScrollCodeOf(int action)
{
    switch (action) {
    case SliderSingleStepSub: return SB_LINEUP;
    case SliderSingleStepAdd: return SB_LINEDOWN;
    case SliderPageStepSub: return SB_PAGEUP;
    case SliderPageStepAdd: return SB_PAGEDOWN;
    case SliderMove: return SB_THUMBTRACK;
    case SliderToMinimum: return SB_TOP;
    case SliderToMaximum: return SB_BOTTOM;
    default: return std::nullopt;
    }
}

void ScrollBarWidget::SetPositionQuietly(int position)
{
    const bool outer = m_quiet;
    m_quiet = true;
    setValue(position);
    setSliderPosition(value());
    m_position = value();
    m_quiet = outer;
}

void ScrollBarWidget::SetRangeQuietly(int minimum, int maximum)
{
    const bool outer = m_quiet;
    m_quiet = true;
    setRange(minimum, maximum);
    m_position = value();
    m_quiet = outer;
}

void ScrollBarWidget::OnValueChanged(int value)
{
    if (m_quiet) {
        m_position = value;
        return;
    }
    // Actions come through OnAction and leave the value alone; what changes it directly is
    // a jump such as the context menu's "Scroll here". Put the bar back and let the handler
    // decide, as for a thumb released at that position.
    SetPositionQuietly(m_position);
    Deliver(SB_THUMBPOSITION, value);
    Deliver(SB_ENDSCROLL, 0);
}

void ScrollBarWidget::OnAction(int action)
{
    if (m_quiet)
        return;
    const std::optional<UINT> code = ScrollCodeOf(action);
    if (!code)
        return;
    // Qt has moved the slider to where the action leads; put it back, the handler decides.
    // (Inside an action Qt does not trigger a further one for this.)
    const int proposed = sliderPosition();
    setSliderPosition(value());
    Deliver(*code, proposed);
}

void ScrollBarWidget::OnReleased()
{
    if (m_quiet)
        return;
    Deliver(SB_THUMBPOSITION, sliderPosition());
    // What the handler did not take is undone, without a further code.
    SetPositionQuietly(value());
}

void ScrollBarWidget::keyPressEvent(QKeyEvent* event)
{
    // Keys act as on a scroll bar of the platform: left and up towards the start, right
    // and down towards the end (Qt's scroll bar inverts the arrow keys).
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: action = SliderSingleStepSub; break;
    case Qt::Key_Right:
    case Qt::Key_Down: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QScrollBar::keyPressEvent(event); return;
    }
    if (event->modifiers() != Qt::NoModifier) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}

void ScrollBarWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        Deliver(SB_ENDSCROLL, 0);
}

void ScrollBarWidget::keyReleaseEvent(QKeyEvent* event)
{
    QScrollBar::keyReleaseEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!event->isAutoRepeat())
            Deliver(SB_ENDSCROLL, 0);
        break;
    default: break;
    }
}

void ScrollBarWidget::Deliver(UINT code, int position)
{
    auto* bar = dynamic_cast<CScrollBar*>(LinkedWnd());
    if (!bar)
        return;
    const UINT pos = UINT(position);
    if (orientation() == Qt::Horizontal)
        bar->HScroll(code, pos);
    else
        bar->VScroll(code, pos);
}

} // namespace ui
