/*
 * Passes the buddy, range and position of a spin control on to its UpDownWidget. Without that
 * widget, range and position read as 0 and setting them has no effect, while the buddy is still
 * remembered in the object.
 */
#include "ui/CSpinButtonCtrl.h"

#include "ui/qt/QtWindow.h"
#include "ui/qt/UpDownWidget.h"

#include <QLineEdit>

namespace ui {
namespace {

UpDownWidget* UpDownOf(QWidget* widget) { return dynamic_cast<UpDownWidget*>(widget); }

} // namespace

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    CWnd* previous = m_buddy;
    m_buddy = buddy;
    // The widget works with a QLineEdit only: for a buddy of another kind it gets nullptr, though
    // m_buddy still holds the window passed in.
    if (UpDownWidget* w = UpDownOf(WidgetOf(*this)))
        w->SetBuddy(buddy ? qobject_cast<QLineEdit*>(WidgetOf(buddy)) : nullptr);
    return previous;
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    if (UpDownWidget* w = UpDownOf(WidgetOf(*this)))
        w->SetRange(lower, upper);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    UpDownWidget* w = UpDownOf(WidgetOf(*this));
    lower = w ? w->Lower() : 0;
    upper = w ? w->Upper() : 0;
}

int CSpinButtonCtrl::SetPos(int pos)
{
    UpDownWidget* w = UpDownOf(WidgetOf(*this));
    if (!w)
        return 0;
    // Taken before SetPosition, which replaces it.
    const int previous = w->Position();
    w->SetPosition(pos);
    return previous;
}

int CSpinButtonCtrl::GetPos() const
{
    UpDownWidget* w = UpDownOf(WidgetOf(*this));
    return w ? w->Position() : 0;
}

} // namespace ui
