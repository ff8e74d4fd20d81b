#pragma once
// A check box whose click toggles between checked and unchecked; the indeterminate state
// is set only by code, and a click leaves it for checked.

#include <QCheckBox>

namespace ui {

class CheckBoxWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override
    {
        const bool check = checkState() != Qt::Checked;
        setTristate(false);
        setCheckState(check ? Qt::Checked : Qt::Unchecked);
    }
};

} // namespace ui
