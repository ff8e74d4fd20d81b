/*
 * Steps a number by arrow buttons or by the Up and Down keys of a buddy edit. Both ways end in
 * StepOnce, which reads the position back from the buddy, computes the next one and writes it
 * there. The buddy's text therefore outranks m_position, which serves when there is no buddy or
 * its text is not a number.
 */
#include "ui/qt/UpDownWidget.h"

#include "ui/UpDownStep.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <charconv>

namespace ui {

UpDownWidget::UpDownWidget(QWidget* parent, bool wrap)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)), m_wrap(wrap)
{
    for (QToolButton* b : {m_up, m_down}) {
        // Clicking an arrow leaves the keyboard focus where it is, for instance in the buddy.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(false);
        b->setArrowType(b == m_up ? Qt::UpArrow : Qt::DownArrow);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { StepOnce(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { StepOnce(false); });
    setFocusPolicy(Qt::NoFocus);
}

void UpDownWidget::resizeEvent(QResizeEvent*)
{
    // The lower button takes the odd pixel: height 21 gives 10 and 11.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

void UpDownWidget::SetBuddy(QLineEdit* buddy)
{
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    m_buddyObject = buddy;
    if (!buddy)
        return;
    buddy->installEventFilter(this);
    // Geometry is relative to the parent, so the two can be lined up only under the same one.
    // QRect::right() is the last pixel inside, hence the + 1.
    if (buddy->parentWidget() == parentWidget()) {
        const QRect b = buddy->geometry();
        setGeometry(b.right() + 1, b.top(), width(), b.height());
    }
}

// Neither the position nor the buddy's text is adjusted to the new range.
void UpDownWidget::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
}

void UpDownWidget::SetPosition(int position)
{
    // The range may run downwards, and std::clamp needs its bounds in order.
    const int lo = std::min(m_lower, m_upper);
    const int hi = std::max(m_lower, m_upper);
    m_position = std::clamp(position, lo, hi);
    if (m_buddy)
        m_buddy->setText(QString::number(m_position));
}

int UpDownWidget::Position()
{
    if (!m_buddy)
        return m_position;
    const std::string text = m_buddy->text().trimmed().toStdString();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be a number that fits an int: "12a", "+5" or an empty text keeps
    // the last position.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty())
        m_position = value;
    return m_position;
}

void UpDownWidget::StepOnce(bool up)
{
    const int next = UpDownStep(Position(), UpDownDelta(up, m_lower, m_upper), m_lower, m_upper, m_wrap);
    m_position = next;
    if (!m_buddy)
        return;
    const QString text = QString::number(next);
    // At a stopping end nothing changes, and the buddy is not written.
    if (m_buddy->text() != text)
        m_buddy->setText(text);
}

bool UpDownWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Compared as plain objects: the buddy may be half destroyed when its last events
    // pass through here, and the guarded pointer would cast it to an edit.
    if (watched == m_buddyObject && !m_buddy.isNull() && event->type() == QEvent::KeyPress &&
        isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            StepOnce(key->key() == Qt::Key_Up);
            // The key is consumed, so the edit does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
