/*
 * Drives a native up-down control by messages and keeps the buddy object beside it. Without a
 * window the range reads 0 to 0 and the position 0.
 */
#include "ui/CSpinButtonCtrl.h"

#include "ui/win32/Win32Api.h"

namespace ui {

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    CWnd* previous = m_buddy;
    // The buddy is remembered even when there is no window, but only an existing control is told
    // of it. A null buddy is sent as a null handle.
    m_buddy = buddy;
    if (GetSafeHwnd())
        SendMessageW(GetSafeHwnd(), UDM_SETBUDDY,
                     reinterpret_cast<WPARAM>(buddy ? buddy->GetSafeHwnd() : nullptr), 0);
    return previous;
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    if (GetSafeHwnd())
        SendMessageW(GetSafeHwnd(), UDM_SETRANGE32, WPARAM(lower), LPARAM(upper));
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    lower = upper = 0;
    if (GetSafeHwnd())
        SendMessageW(GetSafeHwnd(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                     reinterpret_cast<LPARAM>(&upper));
}

int CSpinButtonCtrl::SetPos(int pos)
{
    return GetSafeHwnd() ? int(SendMessageW(GetSafeHwnd(), UDM_SETPOS32, 0, LPARAM(pos))) : 0;
}

int CSpinButtonCtrl::GetPos() const
{
    // The control reads the number the buddy shows (UDS_SETBUDDYINT).
    return GetSafeHwnd() ? int(SendMessageW(GetSafeHwnd(), UDM_GETPOS32, 0, 0)) : 0;
}

} // namespace ui
