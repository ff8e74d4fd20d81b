#pragma once
// Push buttons, check boxes and radio buttons.

#include "ui/CWnd.h"

namespace ui {

enum : int {
    BST_UNCHECKED = 0,
    BST_CHECKED = 1,
    BST_INDETERMINATE = 2,
};

class CButton : public CWnd {
public:
    // Check boxes: 0, 1 or 2 (indeterminate). Radio buttons: 0 or 1. Push buttons: 0.
    void SetCheck(int state);
    int GetCheck() const;

    // Shows the icon instead of the text (the text stays the window text). Returns the
    // icon shown before.
    HICON SetIcon(HICON icon);
    HICON GetIcon() const { return m_icon; }

    // The same on any button window, whatever object is attached to it.
    static void SetCheckOf(CWnd* button, int state);
    static int GetCheckOf(const CWnd* button);

private:
    HICON m_icon = nullptr;
};

} // namespace ui
