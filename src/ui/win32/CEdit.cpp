#include "ui/CEdit.h"

#include "ui/win32/Win32Api.h"

namespace ui {

void CEdit::SetSelOf(CWnd* edit, int start, int end)
{
    HWND window = edit ? edit->GetSafeHwnd() : nullptr;
    if (!window)
        return;
    // -1 as the start removes the selection; -1 as the end runs to the end of the text.
    SendMessageW(window, EM_SETSEL, WPARAM(start), LPARAM(end));
}

void CEdit::GetSel(int& start, int& end) const
{
    start = end = 0;
    if (!GetSafeHwnd())
        return;
    DWORD from = 0, to = 0;
    SendMessageW(GetSafeHwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                 reinterpret_cast<LPARAM>(&to));
    start = int(from);
    end = int(to);
}

void CEdit::SetReadOnly(bool readOnly)
{
    if (GetSafeHwnd())
        SendMessageW(GetSafeHwnd(), EM_SETREADONLY, readOnly, 0);
}

bool CEdit::IsReadOnly() const
{
    return GetSafeHwnd() && (GetWindowLongW(GetSafeHwnd(), GWL_STYLE) & win32::kEsReadonly);
}

} // namespace ui
