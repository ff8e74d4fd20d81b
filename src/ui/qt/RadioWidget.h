#pragma once
// A radio button that a click always selects (never clears) and that is not exclusive by
// itself: its group clears the others on a click, and code may clear every radio of a
// group, which an exclusive Qt group could not show.

#include <QRadioButton>

namespace ui {

class RadioWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override { setChecked(true); }
};

} // namespace ui
