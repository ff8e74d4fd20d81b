/*
 * Shows an icon in a static control and returns the one it replaces, which is tracked even without
 * a window.
 */
#include "ui/CStatic.h"

#include "ui/win32/IconPictures.h"
#include "ui/win32/Win32Api.h"

namespace ui {

HICON CStatic::SetIcon(HICON icon)
{
    const HICON previous = m_icon;
    m_icon = icon;
    if (HWND window = GetSafeHwnd()) {
        const LONG style = GetWindowLongW(window, GWL_STYLE);
        // The control takes an icon only when its type bits say SS_ICON, so the type is switched
        // before the message.
        if ((style & SS_TYPEMASK) != SS_ICON)
            SetWindowLongW(window, GWL_STYLE, (style & ~SS_TYPEMASK) | SS_ICON);
        SendMessageW(window, STM_SETICON, reinterpret_cast<WPARAM>(NativeIcon(icon, 32)), 0);
    }
    return previous;
}

} // namespace ui
