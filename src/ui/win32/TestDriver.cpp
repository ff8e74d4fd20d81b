#include "ui/TestDriver.h"

#include "ui/CWnd.h"
#include "ui/win32/WideText.h"
#include "ui/win32/Win32Api.h"

#include <cwchar>
#include <functional>

namespace ui {

namespace {

HWND ItemWindow(const CWnd& parent, int id)
{
    CWnd* item = parent.GetDlgItem(id);
    return item ? item->GetSafeHwnd() : nullptr;
}

bool IsClass(HWND window, const wchar_t* name)
{
    wchar_t text[64] = {};
    GetClassNameW(window, text, 64);
    return _wcsicmp(text, name) == 0;
}

LPARAM At(POINT point)
{
    return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

void ClickWindow(HWND window, POINT at)
{
    // The system gives a disabled window no mouse input.
    if (!IsWindowEnabled(window))
        return;
    if (IsClass(window, L"ScrollBar")) {
        // A native scroll bar takes the press into a tracking loop of its own, which reads
        // the release from the message queue: the release is queued first.
        PostMessageW(window, WM_LBUTTONUP, 0, At(at));
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, At(at));
        return;
    }
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, At(at));
    SendMessageW(window, WM_LBUTTONUP, 0, At(at));
}

POINT Centre(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {(client.left + client.right) / 2, (client.top + client.bottom) / 2};
}

UINT VirtualKey(TestDriver::Key key)
{
    switch (key) {
    case TestDriver::Key::Enter: return VK_RETURN;
    case TestDriver::Key::Escape: return VK_ESCAPE;
    case TestDriver::Key::Tab: return VK_TAB;
    case TestDriver::Key::Space: return VK_SPACE;
    case TestDriver::Key::Left: return VK_LEFT;
    case TestDriver::Key::Right: return VK_RIGHT;
    case TestDriver::Key::Up: return VK_UP;
    case TestDriver::Key::Down: return VK_DOWN;
    case TestDriver::Key::Home: return VK_HOME;
    case TestDriver::Key::End: return VK_END;
    case TestDriver::Key::PageUp: return VK_PRIOR;
    case TestDriver::Key::PageDown: return VK_NEXT;
    case TestDriver::Key::F1: return VK_F1;
    }
    return 0;
}

// One message as the message loop of a dialog hands it on: the dialog manager first (its
// keys: Enter, Escape, Tab, the arrows between controls), then the window itself.
void Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = GetMessageTime();
    HWND root = GetAncestor(window, GA_ROOT);
    if (root && IsDialogMessageW(root, &msg))
        return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

// What the system's input queue makes of a press of F1: help for the window that has the
// key, which a control's window procedure hands on to its parent.
void SendHelp(HWND window)
{
    HELPINFO help{};
    help.cbSize = sizeof(help);
    help.iContextType = HELPINFO_WINDOW;
    help.iCtrlId = int(GetWindowLongPtrW(window, GWLP_ID));
    help.hItemHandle = window;
    help.dwContextId = GetWindowContextHelpId(window);
    GetCursorPos(&help.MousePos);
    SendMessageW(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
}

void SendKey(HWND window, UINT key)
{
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    Deliver(window, WM_KEYDOWN, key, 1 | (LPARAM(scan) << 16));
    if (key == VK_F1)
        SendHelp(window);
    Deliver(window, WM_KEYUP, key, 1 | (LPARAM(scan) << 16) | (LPARAM(3) << 30));
}

// A drag whose button is still down: whileHeld runs, then the release is queued.
struct HeldDrag {
    HWND window;
    POINT end;
    const std::function<void()>* whileHeld;
    bool released = false;
};

constexpr UINT kRunWhileHeld = WM_APP + 0x4B;

LRESULT CALLBACK DragHelperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kRunWhileHeld) {
        auto* held = reinterpret_cast<HeldDrag*>(lParam);
        if (*held->whileHeld)
            (*held->whileHeld)();
        PostMessageW(held->window, WM_LBUTTONUP, 0, At(held->end));
        held->released = true;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A message-only window that runs the held part of a drag in the order of the queue.
HWND DragHelper()
{
    static HWND helper = [] {
        WNDCLASSEXW cls{};
        cls.cbSize = sizeof(cls);
        cls.lpfnWndProc = DragHelperProc;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.lpszClassName = L"LetterkilnTestDrag";
        RegisterClassExW(&cls);
        return CreateWindowExW(0, cls.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               cls.hInstance, nullptr);
    }();
    return helper;
}

// The native client area already leaves out a control's frame.
POINT ClientPoint(CPoint client)
{
    return {client.x, client.y};
}

} // namespace

bool TestDriver::Click(const CWnd& parent, int id)
{
    HWND item = ItemWindow(parent, id);
    if (!item)
        return false;
    if (IsClass(item, L"Button"))
        SendMessageW(item, BM_CLICK, 0, 0);
    else
        ClickWindow(item, Centre(item));
    ProcessEvents();
    return true;
}

void TestDriver::ClickAt(const CWnd& wnd, CPoint client)
{
    if (HWND window = wnd.GetSafeHwnd())
        ClickWindow(window, ClientPoint(client));
}

void TestDriver::DoubleClickAt(const CWnd& wnd, CPoint client)
{
    HWND window = wnd.GetSafeHwnd();
    if (!window || !IsWindowEnabled(window))
        return;
    const POINT at = ClientPoint(client);
    ClickWindow(window, at);
    SendMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, At(at));
    SendMessageW(window, WM_LBUTTONUP, 0, At(at));
}

void TestDriver::DragFromTo(const CWnd& wnd, CPoint from, CPoint to)
{
    DragFromTo(wnd, from, to, {});
}

void TestDriver::DragFromTo(const CWnd& wnd, CPoint from, CPoint to, const std::function<void()>& whileHeld)
{
    HWND window = wnd.GetSafeHwnd();
    if (!window)
        return;
    const POINT start = ClientPoint(from);
    const POINT end = ClientPoint(to);
    // A native scroll bar takes the press into a tracking loop of its own, which reads the
    // moves and the release from the message queue until the release comes; so the move
    // is queued before the press, and the release only once whileHeld has run (from the
    // queue too, behind the move), since whileHeld may deliver what is waiting itself.
    // Any other window takes them from the queue after the press in the same order.
    HeldDrag held{window, end, &whileHeld};
    PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, At(end));
    PostMessageW(DragHelper(), kRunWhileHeld, 0, reinterpret_cast<LPARAM>(&held));
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, At(start));
    ProcessEvents();
    if (!held.released) {
        // The queue was emptied before the helper's message came (the window went).
        if (IsWindow(window))
            SendMessageW(window, WM_LBUTTONUP, 0, At(end));
        MSG stale{};
        while (PeekMessageW(&stale, DragHelper(), kRunWhileHeld, kRunWhileHeld, PM_REMOVE)) {}
    }
}

void TestDriver::Close(const CWnd& window)
{
    HWND handle = window.GetSafeHwnd();
    if (!handle)
        return;
    // The close box's command, which the dialog may take; by default the window system
    // turns it into WM_CLOSE, which the dialog ends as the cancel command.
    SendMessageW(GetAncestor(handle, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
    ProcessEvents();
}

bool TestDriver::ClickSpin(const CWnd& parent, int id, bool up)
{
    HWND spin = ItemWindow(parent, id);
    if (!spin || !IsClass(spin, UPDOWN_CLASSW))
        return false;
    RECT client{};
    GetClientRect(spin, &client);
    const bool horizontal = (GetWindowLongW(spin, GWL_STYLE) & UDS_HORZ) != 0;
    POINT at = Centre(spin);
    if (horizontal)
        at.x = up ? client.right - 2 : client.left + 2;
    else
        at.y = up ? client.top + 2 : client.bottom - 2;
    ClickWindow(spin, at);
    ProcessEvents();
    return true;
}

bool TestDriver::Type(const CWnd& parent, int id, const std::string& text)
{
    HWND item = ItemWindow(parent, id);
    if (!item)
        return false;
    ::SetFocus(item);
    for (const wchar_t unit : Widen(text))
        Deliver(item, WM_CHAR, unit, 1);
    ProcessEvents();
    return true;
}

void TestDriver::PressKey(const CWnd& wnd, Key key)
{
    if (HWND window = wnd.GetSafeHwnd())
        SendKey(window, VirtualKey(key));
    ProcessEvents();
}

void TestDriver::PressKeyInFocus(const CWnd& wnd, Key key)
{
    HWND window = wnd.GetSafeHwnd();
    if (!window)
        return;
    HWND focus = ::GetFocus();
    SendKey(focus && (focus == window || IsChild(window, focus)) ? focus : window, VirtualKey(key));
    ProcessEvents();
}

void TestDriver::ProcessEvents()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
        if (root && IsDialogMessageW(root, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

} // namespace ui
