/*
 * Answers questions about live windows by asking Windows at the moment of the call: class, style,
 * text, colours, pixels, focus and position. KindOfWindow does the sorting that KindOf,
 * BackgroundColour and Controls build on, so a new control class has to be taught there first. The
 * queries keep nothing between calls, and a window without a handle gives an empty, false or zero
 * result. Events is the exception: it subclasses a window and counts its paint and size messages
 * for as long as the object lives.
 */
#include "ui/TestView.h"

#include "ui/CWnd.h"
#include "ui/TestDriver.h"
#include "ui/win32/DialogWindow.h"
#include "ui/win32/WideText.h"
#include "ui/win32/Win32Api.h"

#include <cwchar>

namespace ui {

namespace {

// The returned length sets the string's size, so a failed call, which returns 0, gives an empty
// name. Names longer than 63 characters are cut to the buffer.
std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    const int length = GetClassNameW(window, name, 64);
    return std::wstring(name, std::size_t(length > 0 ? length : 0));
}

// Windows compares window class names without regard to case, so this does too.
bool IsClass(const std::wstring& cls, const wchar_t* name) { return _wcsicmp(cls.c_str(), name) == 0; }

std::uint32_t StyleOf(HWND window) { return std::uint32_t(GetWindowLongW(window, GWL_STYLE)); }

std::string TextOf(HWND window)
{
    // The reported length can be larger than the text, so it only sizes the buffer, with one more
    // place for the terminator. The count that GetWindowTextW returns then trims the string.
    const int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return {};
    std::wstring text(std::size_t(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), int(text.size()));
    text.resize(std::size_t(copied > 0 ? copied : 0));
    return Narrow(text);
}

// The kind of control a child window of a dialog is, read from its window class and the
// type bits of its style, as the dialog template made it.
std::optional<ControlKind> KindOfWindow(HWND window)
{
    // A top-level window has no WS_CHILD and therefore no kind, which is how BackgroundColour
    // comes to treat it as a dialog.
    if (!window || !(StyleOf(window) & WS_CHILD))
        return std::nullopt;
    const std::wstring cls = ClassOf(window);
    const std::uint32_t style = StyleOf(window);
    if (IsClass(cls, L"Button")) {
        // The button types are numbers, not flags, so the masked value is compared whole.
        // BS_AUTOCHECKBOX is 3, which contains the bits of both BS_DEFPUSHBUTTON (1) and
        // BS_CHECKBOX (2); a bit test would mix them up.
        switch (style & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: return ControlKind::CheckBox;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return ControlKind::RadioButton;
        case BS_GROUPBOX: return ControlKind::GroupBox;
        // Default and owner-drawn buttons land here as well as plain ones.
        default: return ControlKind::PushButton;
        }
    }
    if (IsClass(cls, L"Edit"))
        return ControlKind::Edit;
    if (IsClass(cls, L"Static")) {
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case win32::kSsCenter:
        case win32::kSsRight:
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP: return ControlKind::Label;
        case SS_BITMAP: return ControlKind::Bitmap;
        case SS_ICON: return ControlKind::Icon;
        // Frames, filled rectangles and owner-drawn statics have other type values and end here.
        default: return ControlKind::Static;
        }
    }
    if (IsClass(cls, DialogWindow::PaintedStaticClass()))
        return ControlKind::Static;
    // SBS_HORZ is 0, so a horizontal bar is known by the missing SBS_VERT bit.
    if (IsClass(cls, L"ScrollBar"))
        return style & SBS_VERT ? ControlKind::VScrollBar : ControlKind::HScrollBar;
    if (IsClass(cls, UPDOWN_CLASSW))
        return ControlKind::UpDown;
    return std::nullopt;
}

// Narrower than ControlKind::PushButton: an owner-drawn button has that kind but fails this test,
// because its type value leaves no room for the default style.
bool IsPushButton(HWND window)
{
    if (!window || !IsClass(ClassOf(window), L"Button"))
        return false;
    const std::uint32_t type = StyleOf(window) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == win32::kBsDefpushbutton;
}

// The system's colours have the framework's layout (red in the low byte).
gdi::COLORREF ToColorRef(COLORREF native) { return gdi::COLORREF(native & 0xFFFFFF); }

// The colour of a brush a window fills its background with; the system colour when the
// brush is none or not one colour.
gdi::COLORREF BrushColour(HBRUSH brush, int systemColour)
{
    LOGBRUSH info{};
    if (brush && GetObjectW(brush, sizeof(info), &info) == sizeof(info) && info.lbStyle == BS_SOLID)
        return ToColorRef(info.lbColor);
    return ToColorRef(GetSysColor(systemColour));
}

// Asks the window that gives window its background brush, as the control or the dialog
// manager asks it before painting.
gdi::COLORREF AskedBackground(HWND window, HWND asked, UINT message, int systemColour)
{
    // The message carries a scratch memory DC, so text colours or modes the handler sets do not
    // touch a DC in use. The screen DC serves just to create it and can be released at once.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(asked, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window)));
    // The brush still belongs to the window that answered, so its colour is read and the brush is
    // not deleted.
    const gdi::COLORREF colour = BrushColour(brush, systemColour);
    DeleteDC(dc);
    return colour;
}

// The control's text as it shows it; none for the controls that show no text.
std::string ShownText(HWND window, ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::Edit: return TextOf(window);
    default: return {};
    }
}

} // namespace

TestImage TestView::GrabClient(const CWnd& wnd)
{
    TestImage image;
    HWND window = wnd.GetSafeHwnd();
    if (!window)
        return image;
    TestDriver::ProcessEvents();
    // What is marked for painting is painted now, the window's controls included.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Measured after the events and the repaint, since handling either may change the window's
    // size.
    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width <= 0 || height <= 0)
        return image;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a row has no padding, so the copy loop can walk the bitmap as one flat array. A
    // row 5 pixels wide takes exactly 20 bytes; at 24 bits it would take 15, padded to 16.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC source = GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
        // GDI may batch drawing calls; the flush makes sure the copy has reached the bitmap's
        // memory before it is read directly.
        GdiFlush();
        // The size is filled in only once a bitmap exists, so a failed grab returns the same empty
        // image as a window with no client area.
        image.width = width;
        image.height = height;
        image.pixels.reserve(std::size_t(width) * std::size_t(height));
        const auto* row = static_cast<const std::uint32_t*>(bits);
        for (std::size_t i = 0, n = std::size_t(width) * std::size_t(height); i < n; ++i) {
            const std::uint32_t p = row[i];  // 0x00RRGGBB
            // A bitmap pixel has blue in its low byte, while the framework's colours have red
            // there. For p = 0x00112233 the red, green and blue passed on are 0x11, 0x22 and 0x33.
            image.pixels.push_back(gdi::RGB(std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)));
        }
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first.
        SelectObject(memory, previous);
    }
    if (bitmap)
        DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
    return image;
}

// Repeats the WM_CTLCOLOR message that a control of this kind sends its parent, and reads the
// colour of the brush it gets back. Without a handle the result is 0, which is also the value of
// black.
gdi::COLORREF TestView::BackgroundColour(const CWnd& wnd)
{
    HWND window = wnd.GetSafeHwnd();
    if (!window)
        return 0;
    const std::optional<ControlKind> kind = KindOfWindow(window);
    HWND parent = GetParent(window);
    if (!kind) {
        // A dialog erases its background with the brush it gives itself.
        return AskedBackground(window, window, WM_CTLCOLORDLG, COLOR_BTNFACE);
    }
    switch (*kind) {
    case ControlKind::Edit:
        // A read-only or disabled edit asks as a static does.
        if (!(StyleOf(window) & win32::kEsReadonly) && IsWindowEnabled(window))
            return AskedBackground(window, parent, WM_CTLCOLOREDIT, COLOR_WINDOW);
        return AskedBackground(window, parent, WM_CTLCOLORSTATIC, COLOR_BTNFACE);
    case ControlKind::PushButton: return AskedBackground(window, parent, WM_CTLCOLORBTN, COLOR_BTNFACE);
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::Bitmap:
    case ControlKind::Icon: return AskedBackground(window, parent, WM_CTLCOLORSTATIC, COLOR_BTNFACE);
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: return AskedBackground(window, parent, WM_CTLCOLORSCROLLBAR, COLOR_SCROLLBAR);
    // These two kinds send no question to the parent here and take the system's face colour
    // directly.
    case ControlKind::Static:   // the framework's painted static fills with the face colour
    case ControlKind::UpDown: break;
    }
    return ToColorRef(GetSysColor(COLOR_BTNFACE));
}

std::optional<ControlKind> TestView::KindOf(const CWnd& wnd)
{
    return KindOfWindow(wnd.GetSafeHwnd());
}

bool TestView::IsReadOnly(const CWnd& wnd)
{
    HWND window = wnd.GetSafeHwnd();
    // The class is tested first because the low style bits mean different things in different
    // window classes.
    return window && IsClass(ClassOf(window), L"Edit") && (StyleOf(window) & win32::kEsReadonly);
}

bool TestView::IsDefaultButton(const CWnd& wnd)
{
    HWND window = wnd.GetSafeHwnd();
    if (!IsPushButton(window))
        return false;
    // As the dialog manager picks the button for Enter: the push button with the focus when
    // it shows the default style (the dialog manager gives it that as the focus comes to
    // it), else the dialog's default.
    HWND dialog = GetParent(window);
    HWND focus = ::GetFocus();
    // When the focused control is another button with the default style, that one takes Enter, so
    // the answer is false even for the dialog's own default.
    if (focus && IsChild(dialog, focus) && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
        return focus == window;
    const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    // The reply has DC_HASDEFID in its high word and the id in its low word: 0x534B0001 means that
    // button 1 is the default. The button's id is cut to 16 bits to match.
    return HIWORD(def) == DC_HASDEFID && LOWORD(def) == LOWORD(GetDlgCtrlID(window));
}

std::string TestView::SelectedText(const CWnd& wnd)
{
    HWND window = wnd.GetSafeHwnd();
    if (!window || !IsClass(ClassOf(window), L"Edit"))
        return {};
    DWORD from = 0, to = 0;
    // The offsets are fetched through pointers because the message's return value has just 16 bits
    // for each.
    SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const int length = GetWindowTextLengthW(window);
    std::wstring text(std::size_t(length > 0 ? length : 0) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), int(text.size()));
    text.resize(std::size_t(copied > 0 ? copied : 0));
    if (to > text.size())
        to = DWORD(text.size());
    // Equal offsets are a bare caret. The test also covers a start beyond the clamped end, for
    // which substr would throw.
    if (from >= to)
        return {};
    // The offsets count UTF-16 units, so the cut comes before the conversion. In "éab" the
    // selection 1 to 3 is "ab"; the same offsets in UTF-8 would start in the middle of the
    // two-byte é.
    return Narrow(std::wstring_view(text).substr(from, to - from));
}

bool TestView::HasFocus(const CWnd& wnd)
{
    HWND window = wnd.GetSafeHwnd();
    // GetFocus sees the calling thread's windows, so the result is false while another thread has
    // the focus.
    return window && ::GetFocus() == window;
}

std::vector<TestView::Control> TestView::Controls(const CWnd& dialog)
{
    std::vector<Control> controls;
    HWND window = dialog.GetSafeHwnd();
    if (!window)
        return controls;
    // The dialog manager makes the controls in template order, each after the last.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::optional<ControlKind> kind = KindOfWindow(child);
        // Children of a class KindOfWindow does not know are left out, so the list can be shorter
        // than the dialog's child windows.
        if (!kind)
            continue;
        Control c;
        const int id = GetDlgCtrlID(child);
        c.id = id == -1 || id == 0xFFFF ? IDC_STATIC : id;  // the template's id of none, in 32 or 16 bits
        c.kind = *kind;
        c.text = ShownText(child, *kind);
        // IsWindowVisible takes the parents into account: in a hidden dialog the controls read as
        // not visible. The enabled state below is the control's own.
        c.visible = ::IsWindowVisible(child) != FALSE;
        c.enabled = ::IsWindowEnabled(child) != FALSE;
        controls.push_back(c);
    }
    return controls;
}

CWnd* TestView::OwnerWindow(const CWnd& window)
{
    HWND handle = window.GetSafeHwnd();
    // Ownership belongs to top-level windows, so a control is first traced up to its root.
    HWND root = handle ? GetAncestor(handle, GA_ROOT) : nullptr;
    HWND owner = root ? GetWindow(root, GW_OWNER) : nullptr;
    return owner ? CWnd::FromHandle(owner) : nullptr;
}

CRect TestView::FrameRect(const CWnd& window)
{
    HWND handle = window.GetSafeHwnd();
    if (!handle)
        return {};
    // For a control this gives the frame of the top-level window it sits in, in screen
    // coordinates.
    HWND root = GetAncestor(handle, GA_ROOT);
    RECT frame{};
    ::GetWindowRect(root ? root : handle, &frame);
    return CRect{frame.left, frame.top, frame.right, frame.bottom};
}

CPoint TestView::ThumbCentre(const CWnd& wnd)
{
    HWND window = wnd.GetSafeHwnd();
    if (!window || !IsClass(ClassOf(window), L"ScrollBar"))
        return {};
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    // OBJID_CLIENT is the value for a window that is itself a scroll bar, not one with bars on its
    // edges.
    if (!GetScrollBarInfo(window, OBJID_CLIENT, &info))
        return {};
    // The thumb's ends are offsets from the bar's edge along it.
    const bool vertical = StyleOf(window) & SBS_VERT;
    const RECT& bar = info.rcScrollBar;
    const int along = (info.xyThumbTop + info.xyThumbBottom) / 2;
    // The bar's rectangle is in screen coordinates, hence the conversion at the end. For a
    // horizontal bar starting at x = 100 with its thumb from 20 to 40, the centre is at 100 + 30 =
    // 130 on the screen.
    POINT centre = vertical ? POINT{(bar.left + bar.right) / 2, bar.top + along}
                            : POINT{bar.left + along, (bar.top + bar.bottom) / 2};
    ::ScreenToClient(window, &centre);
    return CPoint{centre.x, centre.y};
}

// A subclass of the window; it takes itself off when the window goes first.
struct TestView::Events::Watch {
    explicit Watch(HWND w) : window(w)
    {
        // The object's address is the subclass id, so several watches on one window count
        // separately. If installing fails, the handle is cleared and the destructor has nothing to
        // remove.
        if (window && !SetWindowSubclass(window, Proc, reinterpret_cast<UINT_PTR>(this),
                                         reinterpret_cast<DWORD_PTR>(this)))
            window = nullptr;
    }
    ~Watch()
    {
        if (window)
            RemoveWindowSubclass(window, Proc, reinterpret_cast<UINT_PTR>(this));
    }

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                 UINT_PTR id, DWORD_PTR data)
    {
        auto* watch = reinterpret_cast<Watch*>(data);
        switch (message) {
        case WM_PAINT: ++watch->paints; break;
        case WM_SIZE: ++watch->resizes; break;
        // This is the last message a window gets. Clearing the handle keeps the destructor from
        // using it after the window is gone.
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, Proc, id);
            watch->window = nullptr;
            break;
        default: break;
        }
        // Messages are counted and then passed on unchanged, so watching does not alter what the
        // window does.
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND window;
    int paints = 0;
    int resizes = 0;
};

// The subclass holds a raw pointer to the Watch, so it lives on the heap, where its address stays
// fixed.
TestView::Events::Events(const CWnd& wnd) : m_watch(std::make_unique<Watch>(wnd.GetSafeHwnd())) {}
TestView::Events::~Events() = default;
int TestView::Events::Paints() const { return m_watch->paints; }
int TestView::Events::Resizes() const { return m_watch->resizes; }
void TestView::Events::Reset() { m_watch->paints = m_watch->resizes = 0; }

} // namespace ui
