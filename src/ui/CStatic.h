#pragma once
// Static controls: labels, frames, bitmaps, icons, and the base of custom-painted controls
// (a derived class handles the paint message and draws through a CPaintDC).

#include "ui/CWnd.h"

namespace ui {

class CStatic : public CWnd {
public:
    // Shows the icon's picture in an icon or plain static. Returns the icon shown before.
    HICON SetIcon(HICON icon);
    HICON GetIcon() const { return m_icon; }

private:
    HICON m_icon = nullptr;
};

} // namespace ui
