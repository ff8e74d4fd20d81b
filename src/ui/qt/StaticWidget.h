#pragma once
// The widget of a plain static control: an optional sunken edge or border, custom
// painting through the attached object's paint handler and, with the notify style, mouse
// releases and double clicks over the client area delivered to that object.

#include "ui/qt/WndLink.h"

#include <QFrame>

namespace ui {

class StaticWidget : public QFrame, public WndLink {
public:
    StaticWidget(QWidget* parent, bool notify);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool InClientArea(const QMouseEvent& event) const;
};

} // namespace ui
