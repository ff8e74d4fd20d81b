/*
 * Handles a mouse press on an up-down control in one case: the control is enabled and its buddy is
 * not. Proc then keeps the message to itself and Step carries out the click, asking the owner
 * first, setting the position next and reporting the scroll last. Other messages go on to the
 * control's own procedure.
 */
#include "ui/win32/UpDownWindow.h"

#include "ui/UpDownStep.h"

namespace ui {

namespace {

constexpr UINT_PTR kSubclassId = 0x4C4B5544;  // one subclass per control

} // namespace

void UpDownWindow::StepWhileBuddyDisabled(HWND window)
{
    // With the same procedure and id, a repeated call updates the existing subclass and does not
    // add a second one.
    SetWindowSubclass(window, Proc, kSubclassId, 0);
}

LRESULT CALLBACK UpDownWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR)
{
    // The second press of a quick pair arrives as a double-click message, so without it every
    // other fast click would be lost.
    if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) && IsWindowEnabled(window)) {
        const auto buddy = reinterpret_cast<HWND>(SendMessageW(window, UDM_GETBUDDY, 0, 0));
        if (buddy && !IsWindowEnabled(buddy)) {
            RECT client{};
            GetClientRect(window, &client);
            // The cast through short keeps the sign: 0xFFFF is -1, not 65535.
            const int x = static_cast<short>(LOWORD(lParam));
            const int y = static_cast<short>(HIWORD(lParam));
            // The up arrow is the upper half, or the right half of a horizontal control.
            const bool up = (GetWindowLongW(window, GWL_STYLE) & UDS_HORZ)
                                ? x >= (client.left + client.right) / 2
                                : y < (client.top + client.bottom) / 2;
            Step(window, up);
            return 0;
        }
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, Proc, id);
    return DefSubclassProc(window, message, wParam, lParam);
}

void UpDownWindow::Step(HWND window, bool up)
{
    int lower = 0;
    int upper = 0;
    SendMessageW(window, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    // Reads the number the buddy shows, as the control's own click does.
    const int pos = static_cast<int>(SendMessageW(window, UDM_GETPOS32, 0, 0));

    HWND owner = GetParent(window);
    NMUPDOWN change{};
    change.hdr.hwndFrom = window;
    change.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
    change.hdr.code = UDN_DELTAPOS;
    change.iPos = pos;
    change.iDelta = UpDownDelta(up, lower, upper);
    if (owner && SendMessageW(owner, WM_NOTIFY, change.hdr.idFrom, reinterpret_cast<LPARAM>(&change)))
        return;  // the owner refused the step

    const bool wrap = (GetWindowLongW(window, GWL_STYLE) & win32::kUdsWrap) != 0;
    // The delta is read back from the notification because the owner may have changed it there.
    const int next = UpDownStep(pos, change.iDelta, lower, upper, wrap);
    SendMessageW(window, UDM_SETPOS32, 0, static_cast<LPARAM>(next));
    if (owner) {
        const UINT scroll = (GetWindowLongW(window, GWL_STYLE) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
        SendMessageW(owner, scroll, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(next)),
                     reinterpret_cast<LPARAM>(window));
        SendMessageW(owner, scroll, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(window));
    }
}

} // namespace ui
