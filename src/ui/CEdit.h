#pragma once
// Single-line edit controls.

#include "ui/CWnd.h"

namespace ui {

class CEdit : public CWnd {
public:
    // Selects characters start to end (end -1: to the end of the text; start -1: no
    // selection).
    void SetSel(int start, int end);
    // The same on any edit window, whatever object is attached to it; nothing on others.
    static void SetSelOf(CWnd* edit, int start, int end);
    void GetSel(int& start, int& end) const;
    void SetReadOnly(bool readOnly = true);
    bool IsReadOnly() const;
};

} // namespace ui
