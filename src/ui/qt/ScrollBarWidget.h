#pragma once
// The widget of a scroll bar control. Qt's slider actions become scroll codes delivered to
// the attached CScrollBar itself (HScroll or VScroll); the bar's position changes only
// when that handler sets it.

#include "ui/FrameworkTypes.h"
#include "ui/qt/WndLink.h"

#include <QRect>
#include <QScrollBar>
#include <QStyle>

#include <optional>

namespace ui {

class ScrollBarWidget : public QScrollBar, public WndLink {
public:
    ScrollBarWidget(Qt::Orientation orientation, QWidget* parent);

    // Sets the position without raising any scroll code.
    void SetPositionQuietly(int position);
    // Sets the range (the position kept inside it) without raising any scroll code.
    void SetRangeQuietly(int minimum, int maximum);

    // Where the style draws a part of bar (an arrow, a page area, the thumb), in bar's
    // coordinates.
    static QRect PartRect(const QScrollBar& bar, QStyle::SubControl part);

    // The scroll code of a slider action; empty for actions that have none.
    static std::optional<UINT> ScrollCodeOf(int action);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void OnAction(int action);
    void OnReleased();
    void OnValueChanged(int value);
    void Deliver(UINT code, int position);

    bool m_quiet = false;
    int m_position = 0;  // the position as the handlers last left it
};

} // namespace ui
