/*
 * Reads and sets the state of check boxes and radio buttons, and shows icons on buttons, through
 * the Qt widget behind the window. The check functions tell the widget's type by cast; another
 * type is left alone or reads as unchecked. SetIcon keeps the caption in a property while an icon
 * takes its place.
 */
#include "ui/CButton.h"

#include "ui/qt/IconPictures.h"
#include "ui/qt/QtWindow.h"
#include "ui/qt/WidgetProperties.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

void CButton::SetCheckOf(CWnd* wnd, int state)
{
    QWidget* button = WidgetOf(wnd);
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        if (state == BST_INDETERMINATE) {
            box->setCheckState(Qt::PartiallyChecked);
        } else {
            // A partial state makes Qt switch the box to three states; without this, later clicks
            // would still pass through the partial one.
            box->setTristate(false);
            box->setCheckState(state == BST_CHECKED ? Qt::Checked : Qt::Unchecked);
        }
    } else if (auto* radio = qobject_cast<QRadioButton*>(button)) {
        radio->setChecked(state == BST_CHECKED);
    }
}

int CButton::GetCheckOf(const CWnd* wnd)
{
    const QWidget* button = WidgetOf(wnd);
    if (auto* box = qobject_cast<const QCheckBox*>(button)) {
        switch (box->checkState()) {
        case Qt::Checked: return BST_CHECKED;
        case Qt::PartiallyChecked: return BST_INDETERMINATE;
        default: return BST_UNCHECKED;
        }
    }
    if (auto* radio = qobject_cast<const QRadioButton*>(button))
        return radio->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

HICON CButton::SetIcon(HICON icon)
{
    const HICON previous = m_icon;
    // Remembered even when there is no button widget to show it.
    m_icon = icon;
    auto* button = qobject_cast<QAbstractButton*>(WidgetOf(*this));
    if (!button)
        return previous;
    const std::string text = GetWindowText();
    if (!icon) {
        // An invalid QVariant removes the property, before the caption goes back on the button.
        button->setProperty(kIconButtonTextProperty, QVariant());
        button->setIcon(QIcon());
        SetWindowText(text);
        return previous;
    }
    // The larger picture when the button has room for it, else the small one.
    const int room = std::min(button->width(), button->height()) - 6;
    // A shorter side of 38 leaves 32 and takes the 32 pixel picture; 37 leaves 31 and takes the 16
    // pixel one.
    const int size = room >= 32 ? 32 : 16;
    button->setProperty(kIconButtonTextProperty, QString::fromStdString(text));
    button->setText(QString());
    button->setIcon(QIcon(IconPixmap(icon, size)));
    button->setIconSize(QSize(size, size));
    return previous;
}

} // namespace ui
