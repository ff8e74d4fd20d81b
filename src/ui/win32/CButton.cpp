#include "ui/CButton.h"

#include "ui/win32/IconPictures.h"
#include "ui/win32/Win32Api.h"

#include <algorithm>

namespace ui {

void CButton::SetCheckOf(CWnd* button, int state)
{
    if (HWND window = button ? button->GetSafeHwnd() : nullptr)
        SendMessageW(window, BM_SETCHECK, WPARAM(state), 0);
}

int CButton::GetCheckOf(const CWnd* button)
{
    HWND window = button ? button->GetSafeHwnd() : nullptr;
    return window ? int(SendMessageW(window, BM_GETCHECK, 0, 0)) : BST_UNCHECKED;
}

HICON CButton::SetIcon(HICON icon)
{
    const HICON previous = m_icon;
    m_icon = icon;
    HWND window = GetSafeHwnd();
    if (!window)
        return previous;
    // The button shows the picture in place of its text, which stays its window text.
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    SetWindowLongW(window, GWL_STYLE, icon ? style | BS_ICON : style & ~BS_ICON);
    RECT r{};
    ::GetClientRect(window, &r);
    // The larger picture when the button has room for it, else the small one.
    const int room = std::min(r.right - r.left, r.bottom - r.top) - 6;
    SendMessageW(window, BM_SETIMAGE, IMAGE_ICON,
                 reinterpret_cast<LPARAM>(NativeIcon(icon, room >= 32 ? 32 : 16)));
    InvalidateRect(window, nullptr, TRUE);
    return previous;
}

} // namespace ui
