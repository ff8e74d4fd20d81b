/*
 * Ties a window object to a native handle and passes window calls through to it. Attach stores the
 * object as a window property, which lets FromHandle find it from a bare handle, and subclasses
 * the window so that its destruction clears the object's handle; Detach undoes both. Text is
 * converted between narrow strings and the system's wide ones on the way in and out. Without a
 * window the calls do nothing or give an empty, false or zero answer.
 */
#include "ui/CWnd.h"

#include "gdi/GdiTypes.h"
#include "ui/CDialog.h"
#include "ui/win32/IconPictures.h"
#include "ui/win32/LogFontW.h"
#include "ui/win32/WideText.h"
#include "ui/win32/Win32Api.h"

#include <algorithm>

namespace ui {
namespace {

constexpr wchar_t kWndProperty[] = L"Letterkiln.Wnd";

// Drops a window object's handle when its window is destroyed first (with its dialog, or
// with an owner that the system destroys it with).
LRESULT CALLBACK WatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                           UINT_PTR, DWORD_PTR data)
{
    // This is the last message a window receives. Detach removes this procedure from the chain,
    // and the message still travels on below.
    if (message == WM_NCDESTROY)
        reinterpret_cast<CWnd*>(data)->Detach();
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

void CWnd::Attach(HWND window, int id, CWnd* parent)
{
    // An object holds one window at a time, so the earlier one loses its property and subclass
    // first.
    Detach();
    m_hWnd = window;
    m_id = id;
    m_parent = parent;
    if (!window)
        return;
    SetPropW(window, kWndProperty, this);
    // The object's address serves as the subclass id, so Detach removes exactly this entry and no
    // other object's.
    SetWindowSubclass(window, WatchProc, reinterpret_cast<UINT_PTR>(this),
                      reinterpret_cast<DWORD_PTR>(this));
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    return static_cast<CWnd*>(GetPropW(window, kWndProperty));
}

void CWnd::Detach()
{
    HWND window = m_hWnd;
    m_hWnd = nullptr;
    if (!window)
        return;
    // Another object may have attached to the same window since; its property has to stay.
    if (FromHandle(window) == this)
        RemovePropW(window, kWndProperty);
    RemoveWindowSubclass(window, WatchProc, reinterpret_cast<UINT_PTR>(this));
}

std::string CWnd::TextAsShown(const std::string& text)
{
    // Makes the same two conversions as SetWindowText followed by GetWindowText, without needing a
    // window.
    return Narrow(Widen(text));
}

void CWnd::SetWindowText(const std::string& text)
{
    if (m_hWnd)
        SetWindowTextW(m_hWnd, Widen(text).c_str());
}

std::string CWnd::GetWindowText() const
{
    if (!m_hWnd)
        return {};
    const int length = GetWindowTextLengthW(m_hWnd);
    // One more than the length, for the terminating zero: a title of 5 characters gets a buffer of
    // 6 and is then cut to the count copied.
    std::wstring text(std::size_t(std::max(length, 0)) + 1, L'\0');
    const int copied = GetWindowTextW(m_hWnd, text.data(), int(text.size()));
    text.resize(std::size_t(std::max(copied, 0)));
    return Narrow(text);
}

void CWnd::EnableWindow(bool enable)
{
    if (m_hWnd)
        ::EnableWindow(m_hWnd, enable);
}

bool CWnd::IsWindowEnabled() const
{
    return m_hWnd && ::IsWindowEnabled(m_hWnd);
}

void CWnd::ShowWindow(int command)
{
    if (m_hWnd)
        ::ShowWindow(m_hWnd, command);
}

bool CWnd::IsWindowVisible() const
{
    return m_hWnd && ::IsWindowVisible(m_hWnd);
}

bool CWnd::IsIconic() const
{
    return m_hWnd && ::IsIconic(m_hWnd);
}

bool CWnd::IsZoomed() const
{
    return m_hWnd && ::IsZoomed(m_hWnd);
}

void CWnd::GetWindowRect(CRect* rect) const
{
    if (!rect)
        return;
    RECT r{};
    if (m_hWnd)
        ::GetWindowRect(m_hWnd, &r);
    *rect = CRect{r.left, r.top, r.right, r.bottom};
}

void CWnd::GetClientRect(CRect* rect) const
{
    if (!rect)
        return;
    RECT r{};
    if (m_hWnd)
        ::GetClientRect(m_hWnd, &r);
    *rect = CRect{r.left, r.top, r.right, r.bottom};
}

void CWnd::ScreenToClient(CPoint* point) const
{
    if (!point || !m_hWnd)
        return;
    POINT p{point->x, point->y};
    ::ScreenToClient(m_hWnd, &p);
    *point = CPoint{p.x, p.y};
}

void CWnd::ClientToScreen(CPoint* point) const
{
    if (!point || !m_hWnd)
        return;
    POINT p{point->x, point->y};
    ::ClientToScreen(m_hWnd, &p);
    *point = CPoint{p.x, p.y};
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    if (m_hWnd)
        ::MoveWindow(m_hWnd, x, y, std::max(width, 0), std::max(height, 0), repaint);
}

void CWnd::Invalidate(bool erase)
{
    if (m_hWnd)
        InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::UpdateWindow()
{
    // UpdateWindow sends the paint message at once, which would start a second paint inside the
    // one that is running.
    if (m_hWnd && !m_painting)
        ::UpdateWindow(m_hWnd);
}

void CWnd::SetFocus()
{
    if (m_hWnd)
        ::SetFocus(m_hWnd);
}

CWnd* CWnd::GetFocus()
{
    HWND focus = ::GetFocus();
    if (!focus)
        return nullptr;
    if (CWnd* attached = FromHandle(focus))
        return attached;
    // A control that no object is attached to yet: its dialog's item.
    auto* dialog = dynamic_cast<CDialog*>(FromHandle(GetAncestor(focus, GA_ROOT)));
    if (!dialog)
        return nullptr;
    CWnd* item = dialog->GetDlgItem(::GetDlgCtrlID(focus));
    // The lookup goes by control id, so the handle is compared too: an item with the same id but
    // another window is not the focus.
    return item && item->GetSafeHwnd() == focus ? item : nullptr;
}

void CWnd::ShowWindowIcons()
{
    // Only top-level windows carry these icons; child windows are left alone.
    if (!m_hWnd || (GetWindowLongW(m_hWnd, GWL_STYLE) & WS_CHILD))
        return;
    // Each size falls back on the other icon, so a window with only one of them still shows it in
    // both places.
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(NativeIcon(m_bigIcon ? m_bigIcon : m_smallIcon, 32)));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(NativeIcon(m_smallIcon ? m_smallIcon : m_bigIcon, 16)));
}

std::optional<gdi::LOGFONT> CWnd::GetFont() const
{
    if (!m_hWnd)
        return std::nullopt;
    auto font = reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    LOGFONTW lf{};
    if (!font || GetObjectW(font, sizeof(lf), &lf) != sizeof(lf))
        return std::nullopt;
    return FromLogFontW(lf);
}

} // namespace ui
