#pragma once
// The widget of an up-down control: two arrow buttons that step a buddy edit by one per
// click, and the Up and Down keys in the buddy doing the same. The position is written
// into the buddy as plain decimal digits and read back from it before each step.

#include "ui/qt/WndLink.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace ui {

class UpDownWidget : public QWidget, public WndLink {
public:
    UpDownWidget(QWidget* parent, bool wrap);

    // Attaches the buddy and moves the control against its right edge, as high as it.
    void SetBuddy(QLineEdit* buddy);
    QLineEdit* Buddy() const { return m_buddy.data(); }
    // lower may exceed upper; Up then counts down.
    void SetRange(int lower, int upper);
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }
    void SetPosition(int position);
    // The position, read back from the buddy when it holds a number.
    int Position();
    bool Wraps() const { return m_wrap; }

    // One step as a click on an arrow does.
    void StepOnce(bool up);

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    QPointer<QLineEdit> m_buddy;
    const QObject* m_buddyObject = nullptr;  // the buddy as its events name it
    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
    bool m_wrap;
};

} // namespace ui
