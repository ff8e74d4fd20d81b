/*
 * Drives a dialog's window in either of two ways: inside the dialog manager's own modal loop, or
 * as a window that is created hidden from the template, shown by ShowModal and hidden again by
 * EndDialog. DialogWindow::RunsSystemModal tells which applies, and so who may end and destroy the
 * window. The control sites, kept in template order, serve focus, radio groups and the Enter key.
 */
#include "ui/CDialog.h"

#include "ui/CButton.h"
#include "ui/win32/DialogWindow.h"
#include "ui/win32/Win32Api.h"

namespace ui {

void CDialog::EndDialog(int result)
{
    // Recorded before the window is looked at, so a dialog ended before it is shown stays hidden:
    // ShowModal checks m_ended.
    m_result = result;
    m_ended = true;
    if (!GetSafeHwnd())
        return;
    if (DialogWindow::RunsSystemModal(*this))
        ::EndDialog(GetSafeHwnd(), result);
    else
        ::ShowWindow(GetSafeHwnd(), SW_HIDE);
}

void CDialog::ShowModal()
{
    if (!GetSafeHwnd() || m_ended)
        return;
    ::ShowWindow(GetSafeHwnd(), SW_SHOW);
    SetForegroundWindow(GetSafeHwnd());
    DialogWindow::AppendSystemMenu(*this);
    if (m_focusFirst)
        FocusFirstTabStop();
}

void CDialog::FocusFirstTabStop()
{
    for (const ControlSite& site : m_sites) {
        const LONG style = GetWindowLongW(site.window, GWL_STYLE);
        if ((style & win32::kWsTabstop) && ::IsWindowEnabled(site.window) &&
            ::IsWindowVisible(site.window)) {
            // WM_NEXTDLGCTL rather than SetFocus, so that the dialog manager also updates the
            // default button; TRUE says that wParam is a window handle.
            SendMessageW(GetSafeHwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(site.window), TRUE);
            return;
        }
    }
}

void CDialog::DestroyWindow()
{
    for (ControlSite& site : m_sites) {
        if (site.wrapper)
            site.wrapper->Detach();
    }
    m_sites.clear();
    // Read before Detach, because the handle is still needed to destroy the window.
    HWND window = GetSafeHwnd();
    Detach();
    // A window of the dialog manager's modal loop is destroyed by the loop itself.
    if (window && !DialogWindow::RunsSystemModal(*this) && IsWindow(window))
        ::DestroyWindow(window);
}

bool CDialog::CreateWindowFromTemplate()
{
    if (GetSafeHwnd())
        return true;
    if (!m_template)
        return false;
    return DialogWindow::Create(*this);
}

// The index must be that of an existing site. Other kinds of control in the same group are passed
// over.
void CDialog::SelectRadioInGroup(std::size_t index)
{
    const int group = m_sites[index].group;
    for (std::size_t i = 0; i < m_sites.size(); ++i) {
        if (m_sites[i].group == group && m_sites[i].kind == ControlKind::RadioButton)
            SendMessageW(m_sites[i].window, BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

void CDialog::PressEnter()
{
    for (const ControlSite& site : m_sites) {
        if (site.kind == ControlKind::PushButton && (site.style & BS_DEFPUSHBUTTON) &&
            ::IsWindowVisible(site.window)) {
            // A disabled default button swallows Enter: the function returns without falling back
            // to IDOK.
            if (::IsWindowEnabled(site.window))
                SendMessageW(site.window, BM_CLICK, 0, 0);
            return;
        }
    }
    Message msg{MessageKind::Command, IDOK};
    DeliverMessage(msg);
}

void CDialog::TrackSystemMenu(std::optional<CPoint> at)
{
    HWND window = GetSafeHwnd();
    if (!window)
        return;
    if (!at) {
        // As Alt+Space opens it.
        SendMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        return;
    }
    // TPM_RETURNCMD hands back the chosen id instead of posting it; 0 means that nothing was
    // chosen.
    const UINT command = UINT(TrackPopupMenu(::GetSystemMenu(window, FALSE),
                                             TPM_RETURNCMD | TPM_RIGHTBUTTON, at->x, at->y, 0,
                                             window, nullptr));
    if (command)
        SendMessageW(window, WM_SYSCOMMAND, command, 0);
}

void CDialog::DefaultMessage(const Message& msg)
{
    // Only system commands are handled here. Passing them straight to DefWindowProcW keeps them
    // from coming back through the dialog procedure, as a sent message would.
    if (msg.kind != MessageKind::SysCommand || !GetSafeHwnd()) {
        CWnd::DefaultMessage(msg);
        return;
    }
    // What the window system does with the command: moving, sizing, minimizing, and for
    // Close the close message, which the dialog turns into the cancel command.
    DefWindowProcW(GetSafeHwnd(), WM_SYSCOMMAND, msg.param, msg.lParam);
}

} // namespace ui
