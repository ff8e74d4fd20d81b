/*
 * Turns a DialogTemplate into an in-memory Win32 template, has the dialog manager build the window
 * from it, and translates the window's messages into calls on the CDialog. RunModal enters the
 * dialog manager's loop, while Create makes a hidden window that the caller initializes and shows.
 * In both, WM_INITDIALOG brings the CDialog pointer, which is stored in the window and found again
 * for later messages. The stack of system modal runs tells the two apart, so a dialog must be on
 * it before its window is created. Painted statics have a window class of their own, which must be
 * registered before a template that names it is used.
 */
#include "ui/win32/DialogWindow.h"

#include "ui/CButton.h"
#include "ui/CIcon.h"
#include "ui/CScrollBar.h"
#include "ui/CWinApp.h"
#include "ui/SystemMetrics.h"
#include "ui/win32/IconPictures.h"
#include "ui/win32/PaintScope.h"
#include "ui/win32/UpDownWindow.h"
#include "ui/win32/WideText.h"
#include "ui/win32/Win32Api.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace ui {
namespace {

constexpr wchar_t kPaintedStaticClass[] = L"LetterkilnStatic";

// Writes a dialog template: words and double words in order, strings as UTF-16 with their
// terminating zero, items aligned to double words.
class TemplateWriter {
public:
    // Low byte first, as Windows reads it: 0x1234 is stored as 0x34, 0x12.
    void Word(std::uint16_t value) { m_bytes.push_back(value & 0xFF), m_bytes.push_back(value >> 8); }
    void Dword(std::uint32_t value)
    {
        Word(std::uint16_t(value & 0xFFFF));
        Word(std::uint16_t(value >> 16));
    }
    void Text(const std::string& utf8)
    {
        // wchar_t is 16 bits on Windows, so each element is one UTF-16 unit. An empty string still
        // writes its zero word, which the template's layout needs.
        for (wchar_t c : Widen(utf8))
            Word(std::uint16_t(c));
        Word(0);
    }
    void AlignDword()
    {
        // A length of 6 grows to 8; one that is already a multiple of 4 stays.
        while (m_bytes.size() % 4)
            m_bytes.push_back(0);
    }
    std::vector<std::uint32_t> Finish()
    {
        AlignDword();
        // Double words rather than bytes, so that the buffer has the alignment the dialog manager
        // expects of a template. The padding above makes the division exact.
        std::vector<std::uint32_t> out(m_bytes.size() / 4);
        std::memcpy(out.data(), m_bytes.data(), m_bytes.size());
        return out;
    }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Maps the framework's style flags one by one to the Win32 values; a flag not tested here is
// dropped. DS_SETFONT announces the font fields that BuildTemplate writes after the caption.
// WS_VISIBLE is left out, so a window made by Create stays hidden until it is shown.
std::uint32_t DialogStyleOf(std::uint32_t style)
{
    std::uint32_t out = WS_POPUP | DS_SETFONT;
    if (style & DS_MODALFRAME)
        out |= win32::kDsModalframe;
    if (style & WS_CAPTION)
        out |= win32::kWsCaption;
    if (style & WS_SYSMENU)
        out |= win32::kWsSysmenu;
    if (style & WS_MINIMIZEBOX)
        out |= win32::kWsMinimizebox;
    if (style & WS_MAXIMIZEBOX)
        out |= win32::kWsMaximizebox;
    return out;
}

struct ItemClass {
    std::uint16_t atom;   // 0: the class is named
    const wchar_t* name;
    std::uint32_t style;
    std::uint32_t exStyle;
};

// Chooses the window class and the class-specific styles of a control. The atoms are the
// predefined ones: 0x80 button, 0x81 edit, 0x82 static, 0x84 scroll bar. Visibility, tab stop,
// group and disabled state are added by BuildTemplate.
ItemClass ItemClassOf(const ControlTemplate& c)
{
    const std::uint32_t s = c.style;
    const std::uint32_t edge = s & WS_BORDER ? win32::kWsBorder : 0;
    const std::uint32_t sunken = s & SS_SUNKEN ? WS_EX_STATICEDGE : 0;
    switch (c.kind) {
    case ControlKind::PushButton:
        return {0x80, nullptr,
                std::uint32_t(s & BS_DEFPUSHBUTTON ? win32::kBsDefpushbutton : BS_PUSHBUTTON) |
                    (s & BS_LEFT ? win32::kBsLeft : 0),
                0};
    // The framework toggles check boxes and selects radios itself (a click leaves the
    // indeterminate state for checked; a radio group may be cleared by code).
    case ControlKind::CheckBox: return {0x80, nullptr, BS_3STATE, 0};
    case ControlKind::RadioButton: return {0x80, nullptr, BS_RADIOBUTTON, 0};
    case ControlKind::GroupBox: return {0x80, nullptr, BS_GROUPBOX, 0};
    case ControlKind::Label: {
        // Centring wins when both alignment flags are set.
        const std::uint32_t align = s & SS_CENTER ? win32::kSsCenter
                                  : s & SS_RIGHT  ? win32::kSsRight
                                                  : SS_LEFT;
        // SS_NOPREFIX shows an ampersand in the text as it is, instead of underlining the next
        // letter.
        return {0x82, nullptr,
                align | SS_NOPREFIX | (s & SS_NOTIFY ? win32::kSsNotify : 0) |
                    (s & SS_SUNKEN ? win32::kSsSunken : 0) | edge,
                0};
    }
    case ControlKind::Edit:
        // The right alignment of an edit is read from the same flag as a label's, and a border or
        // a sunken flag gives the same client edge.
        return {0x81, nullptr,
                (s & ES_READONLY ? win32::kEsReadonly : 0) |
                    (s & ES_AUTOHSCROLL ? win32::kEsAutohscroll : 0) |
                    (s & SS_RIGHT ? std::uint32_t(ES_RIGHT) : std::uint32_t(ES_LEFT)),
                s & (WS_BORDER | SS_SUNKEN) ? std::uint32_t(WS_EX_CLIENTEDGE) : 0};
    case ControlKind::Static:
        // A class of its own, so that PaintedStaticProc can pass painting and mouse events to the
        // attached object.
        return {0, kPaintedStaticClass, (s & SS_NOTIFY ? win32::kSsNotify : 0) | edge, sunken};
    case ControlKind::Bitmap: return {0x82, nullptr, SS_BITMAP | edge, sunken};
    case ControlKind::Icon: return {0x82, nullptr, SS_ICON | edge, sunken};
    case ControlKind::HScrollBar: return {0x84, nullptr, SBS_HORZ, 0};
    case ControlKind::VScrollBar: return {0x84, nullptr, SBS_VERT, 0};
    case ControlKind::UpDown:
        // UDS_SETBUDDYINT writes the position into the buddy, and UDS_NOTHOUSANDS keeps it plain
        // digits: 1000 without a separator.
        return {0, UPDOWN_CLASSW,
                UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS |
                    (s & UDS_WRAP ? win32::kUdsWrap : 0),
                0};
    }
    return {0x82, nullptr, SS_LEFT, 0};
}

CDialog* DialogOf(HWND window)
{
    // Null until WM_INITDIALOG has stored the pointer; Proc relies on this for the messages that
    // come earlier.
    return reinterpret_cast<CDialog*>(GetWindowLongPtrW(window, DWLP_USER));
}

// Centred over the owner (or the work area), as a dialog that sizes itself in OnInitDialog
// keeps a sensible top-left corner.
void Centre(HWND window)
{
    RECT own{};
    GetWindowRect(window, &own);
    RECT area{};
    HWND owner = GetWindow(window, GW_OWNER);
    // A hidden or minimized owner has no useful place on the screen, so the work area is used
    // instead.
    if (owner && IsWindowVisible(owner) && !IsIconic(owner)) {
        GetWindowRect(owner, &area);
    } else {
        const CRect work = GetWorkArea();
        area = RECT{work.left, work.top, work.right, work.bottom};
    }
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    // For an area from 0 to 1000 and a width of 400, the left edge is (0 + 1000 - 400) / 2 = 300.
    SetWindowPos(window, nullptr, (area.left + area.right - width) / 2,
                 (area.top + area.bottom - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A dialog procedure's return value says only whether it handled the message. The message's actual
// result goes through DWLP_MSGRESULT, with TRUE returned to make it count.
LRESULT Result(HWND window, LRESULT value)
{
    SetWindowLongPtrW(window, DWLP_MSGRESULT, value);
    return TRUE;
}

LRESULT CALLBACK PaintedStaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandle(window);
    switch (message) {
    case WM_NCHITTEST:
        // Without the notify style a static lets the mouse through to the dialog.
        if (!(GetWindowLongW(window, GWL_STYLE) & win32::kSsNotify))
            return HTTRANSPARENT;
        break;
    case WM_ERASEBKGND: return 1;  // the paint fills the whole client area
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint validates the update region; without it Windows would go on sending WM_PAINT.
        HDC dc = BeginPaint(window, &ps);
        bool painted = false;
        if (wnd) {
            // Makes this device context the one that CPaintDC's destructor finds for the window
            // when it copies its surface.
            PaintScope scope(window, dc);
            painted = wnd->DeliverPaint();
        }
        // Without an object, or when it painted nothing, the face colour has to be filled in here,
        // since WM_ERASEBKGND erases nothing.
        if (!painted)
            FillRect(dc, &ps.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
        EndPaint(window, &ps);
        return 0;
    }
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        if (wnd) {
            Message msg{message == WM_LBUTTONUP ? MessageKind::LButtonUp
                                                : MessageKind::LButtonDblClk};
            msg.param = UINT(wParam);
            // The cast to short keeps the sign: during a capture, a point left of the window
            // arrives as 0xFFFF and must become -1, not 65535.
            msg.x = short(LOWORD(lParam));
            msg.y = short(HIWORD(lParam));
            // The control hears what happens over its client area only, as on every back
            // end: a release that a capture brings from elsewhere is not its own.
            RECT client{};
            GetClientRect(window, &client);
            // The right and bottom edges are exclusive: in a client 100 wide, x = 99 is inside and
            // x = 100 is not.
            if (msg.x >= client.left && msg.x < client.right && msg.y >= client.top &&
                msg.y < client.bottom)
                wnd->DeliverMessage(msg);
            return 0;
        }
        break;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The dialogs that the dialog manager's own modal loop runs, the innermost last.
std::vector<const CDialog*>& SystemModalRuns()
{
    // A stack, because a handler of one modal dialog can open another; RunModal pushes and pops in
    // matching order.
    static std::vector<const CDialog*> runs;
    return runs;
}

} // namespace

// What the dialog manager's side of a dialog does with the dialog object.
struct CDialog::BackEnd {
    // Attaches the window the dialog manager made, with its controls in template order.
    static void AttachWindow(CDialog& dialog, HWND window);
    // A click on the button control of the dialog: a checked check box is cleared and one
    // in any other state becomes checked; a radio selects itself in its group.
    static void ButtonClicked(CDialog& dialog, HWND control);
    // Returns the result that EndDialog recorded, or -1 when the dialog could not be run.
    static int RunModal(CDialog& dialog, const DLGTEMPLATE* tmpl, HWND owner);
};

bool DialogWindow::RunsSystemModal(const CDialog& dialog)
{
    const std::vector<const CDialog*>& runs = SystemModalRuns();
    return std::find(runs.begin(), runs.end(), &dialog) != runs.end();
}

void CDialog::BackEnd::AttachWindow(CDialog& dialog, HWND window)
{
    dialog.Attach(window, dialog.m_template->id, dialog.m_parent);
    // The controls are the dialog's children in creation order, which is template order.
    HWND child = GetWindow(window, GW_CHILD);
    // Each control with WS_GROUP starts a new group: flags of yes, no, yes, no number the controls
    // 1, 1, 2, 2. Controls before the first flag are in group 0. SelectRadioInGroup compares these
    // numbers.
    int group = 0;
    for (const ControlTemplate& c : dialog.m_template->controls) {
        // Fewer windows than template controls leave the remaining ones without a site.
        if (!child)
            break;
        if (c.style & WS_GROUP)
            ++group;
        dialog.m_sites.push_back(
            CDialog::ControlSite{c.id, c.kind, c.style, group, child, nullptr});
        if (c.kind == ControlKind::UpDown) {
            UpDownWindow::StepWhileBuddyDisabled(child);
        } else if (c.kind == ControlKind::Icon) {
            // The picture is set by message, since BuildTemplate writes no text or resource name
            // for icons and bitmaps.
            SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(NativeIcon(CIcon::Load(c.resource), 32)), 0);
        } else if (c.kind == ControlKind::Bitmap) {
            SendMessageW(child, STM_SETIMAGE, IMAGE_BITMAP,
                         reinterpret_cast<LPARAM>(LoadBitmapResource(c.resource)));
        }
        child = GetWindow(child, GW_HWNDNEXT);
    }
    // The base class's GetFont is named explicitly, so the font comes from CWnd's version; m_font
    // keeps its value when that has none.
    if (const std::optional<gdi::LOGFONT> font = dialog.CWnd::GetFont())
        dialog.m_font = *font;
    // Done before OnInitDialog runs, so a dialog that resizes itself there keeps this top-left
    // corner.
    Centre(window);
}

void DialogWindow::AppendSystemMenu(CDialog& dialog)
{
    // FALSE gives the window's own copy of the system menu, which may be changed; there is none
    // for a window without WS_SYSMENU.
    HMENU menu = ::GetSystemMenu(dialog.GetSafeHwnd(), FALSE);
    if (!menu)
        return;
    // Copies the items kept in the dialog object to the real menu. Both callers reach this after
    // the dialog's initialization, so items added there are included. Each call appends all of
    // them again, so it belongs once per window.
    for (const CMenu::Item& item : dialog.GetSystemMenu(false)->Items()) {
        if (item.flags & MF_SEPARATOR)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(menu, MF_STRING | (item.flags & MF_GRAYED), item.id,
                        Widen(item.text).c_str());
    }
}

void CDialog::BackEnd::ButtonClicked(CDialog& dialog, HWND control)
{
    // While data exchange is writing to the controls, a click notification must not toggle
    // anything.
    if (dialog.InDataExchange())
        return;
    for (std::size_t i = 0; i < dialog.m_sites.size(); ++i) {
        const ControlSite& site = dialog.m_sites[i];
        if (site.window != control)
            continue;
        if (site.kind == ControlKind::CheckBox) {
            const LRESULT state = SendMessageW(control, BM_GETCHECK, 0, 0);
            // The buttons use the non-automatic styles, so their state changes only here:
            // unchecked or indeterminate becomes checked, and checked becomes unchecked.
            SendMessageW(control, BM_SETCHECK, state == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        } else if (site.kind == ControlKind::RadioButton) {
            dialog.SelectRadioInGroup(i);
        }
    }
}

// The dialog manager's messages as the dialog object's messages.
INT_PTR CALLBACK DialogWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        // lParam is the CDialog pointer given to the creating call. It is stored first, so that
        // later messages find the object through DialogOf.
        auto* dialog = reinterpret_cast<CDialog*>(lParam);
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        CDialog::BackEnd::AttachWindow(*dialog, window);
        if (!RunsSystemModal(*dialog))
            return FALSE;  // the caller runs OnInitDialog and shows the window
        const bool focusFirst = dialog->OnInitDialog();
        AppendSystemMenu(*dialog);
        // TRUE lets the dialog manager focus the first tab stop; FALSE keeps the focus that
        // OnInitDialog has set.
        return focusFirst ? TRUE : FALSE;
    }
    CDialog* dialog = DialogOf(window);
    // Messages before WM_INITDIALOG have no object yet, and those after Detach no longer match its
    // handle; both are left to the dialog manager.
    if (!dialog || dialog->GetSafeHwnd() != window)
        return FALSE;
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        const auto control = reinterpret_cast<HWND>(lParam);
        if (control && code == EN_CHANGE) {
            dialog->NotifyEditChange(id);
            return TRUE;
        }
        if (control && code == BN_CLICKED) {
            // The check state changes before the command is sent, so the command's handler reads
            // the new state.
            CDialog::BackEnd::ButtonClicked(*dialog, control);
            dialog->NotifyCommand(id);
            return TRUE;
        }
        if (!control || code == BN_CLICKED) {
            // Enter, Escape and accelerators: the command itself.
            Message msg{MessageKind::Command, id};
            dialog->DeliverMessage(msg);
            return TRUE;
        }
        return FALSE;
    }
    case WM_SYSCOMMAND: {
        Message msg{MessageKind::SysCommand};
        msg.param = UINT(wParam);
        msg.lParam = lParam;
        // An unhandled command returns FALSE, which leaves moving, sizing or closing to the dialog
        // manager.
        return dialog->DeliverMessage(msg) ? Result(window, 0) : FALSE;
    }
    case WM_CLOSE: {
        // The close box and the system menu's Close end as the cancel command.
        Message cancel{MessageKind::Command, IDCANCEL};
        dialog->DeliverMessage(cancel);
        return TRUE;
    }
    case WM_HELP: {
        Message help{MessageKind::Command, ID_HELP};
        dialog->DeliverMessage(help);
        return TRUE;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        {
            // The inner block ends the scope before EndPaint releases the device context.
            PaintScope scope(window, dc);
            dialog->DeliverPaint();
        }
        EndPaint(window, &ps);
        return TRUE;
    }
    case WM_SIZE: {
        Message msg{MessageKind::Size};
        msg.param = UINT(wParam);
        msg.x = LOWORD(lParam);
        msg.y = HIWORD(lParam);
        dialog->DeliverMessage(msg);
        return TRUE;
    }
    case WM_QUERYDRAGICON:
        // The icon handle is the message's result, so it goes through Result rather than the
        // return value.
        return Result(window, reinterpret_cast<LRESULT>(NativeIcon(dialog->QueryDragIcon(), 32)));
    case WM_HSCROLL:
    case WM_VSCROLL: {
        auto* bar = dynamic_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
        // Without a CScrollBar attached to the sending control, the message stays unhandled.
        if (!bar)
            return FALSE;
        const UINT code = LOWORD(wParam);
        UINT pos = HIWORD(wParam);
        // The message carries only 16 bits: a thumb at 70000 would arrive as 70000 - 65536 = 4464.
        // If the query fails, that shorter value is kept.
        if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) {
            // The 32-bit thumb position, not the 16 bits of the message.
            SCROLLINFO info{sizeof(info), SIF_TRACKPOS, 0, 0, 0, 0, 0};
            if (GetScrollInfo(reinterpret_cast<HWND>(lParam), SB_CTL, &info))
                pos = UINT(info.nTrackPos);
        }
        if (message == WM_HSCROLL)
            bar->HScroll(code, pos);
        else
            bar->VScroll(code, pos);
        return TRUE;
    }
    default: return FALSE;
    }
}

// Writes the fields in the fixed order of the extended dialog template; moving or omitting one
// shifts all that follow. Coordinates and sizes are dialog units, which the dialog manager scales
// by the template's font.
std::vector<std::uint32_t> DialogWindow::BuildTemplate(const DialogTemplate& tmpl)
{
    TemplateWriter w;
    w.Word(1);       // dlgVer
    w.Word(0xFFFF);  // signature: DLGTEMPLATEEX
    w.Dword(0);      // helpID
    w.Dword(tmpl.style & WS_EX_APPWINDOW ? win32::kWsExAppwindow : 0);
    w.Dword(DialogStyleOf(tmpl.style));
    w.Word(std::uint16_t(tmpl.controls.size()));
    // Position 0, 0 is a placeholder, as AttachWindow centres the window.
    w.Word(0);
    w.Word(0);
    w.Word(std::uint16_t(tmpl.cx));
    w.Word(std::uint16_t(tmpl.cy));
    w.Word(0);  // no menu
    w.Word(0);  // the dialog class
    w.Text(tmpl.caption ? tmpl.caption : "");
    w.Word(std::uint16_t(tmpl.fontPoints));
    w.Word(gdi::FW_NORMAL);
    // The low byte, written first, is the italic flag, and the high byte the character set: 1 << 8
    // gives the bytes 0, 1.
    w.Word(gdi::DEFAULT_CHARSET << 8);  // italic 0, character set
    w.Text(tmpl.fontFace ? tmpl.fontFace : "");
    for (const ControlTemplate& c : tmpl.controls) {
        // Each item must start on a double word; the strings before it can end on any word.
        w.AlignDword();
        const ItemClass cls = ItemClassOf(c);
        // The Win32 style is built from scratch, and the hidden flag is inverted: a control is
        // visible unless the template hides it.
        std::uint32_t style = WS_CHILD | cls.style;
        if (!(c.style & WS_HIDDEN))
            style |= WS_VISIBLE;
        if (c.style & WS_DISABLED)
            style |= win32::kWsDisabled;
        if (c.style & WS_TABSTOP)
            style |= win32::kWsTabstop;
        if (c.style & WS_GROUP)
            style |= win32::kWsGroup;
        w.Dword(0);  // helpID
        w.Dword(cls.exStyle);
        w.Dword(style);
        w.Word(std::uint16_t(c.x));
        w.Word(std::uint16_t(c.y));
        w.Word(std::uint16_t(c.cx));
        w.Word(std::uint16_t(c.cy));
        w.Dword(std::uint32_t(c.id));
        // The word 0xFFFF marks a class given by atom; otherwise the class name follows as a
        // zero-terminated string.
        if (cls.atom) {
            w.Word(0xFFFF);
            w.Word(cls.atom);
        } else {
            for (const wchar_t* p = cls.name; *p; ++p)
                w.Word(std::uint16_t(*p));
            w.Word(0);
        }
        // A static with a picture style would take its text as a resource name, so the text stays
        // empty and AttachWindow sets the picture.
        const bool picture = c.kind == ControlKind::Bitmap || c.kind == ControlKind::Icon;
        w.Text(picture || !c.text ? "" : c.text);
        w.Word(0);  // no creation data
    }
    return w.Finish();
}

const wchar_t* DialogWindow::PaintedStaticClass()
{
    // The initializer of a static local runs once, so the repeated calls before each dialog cost
    // nothing and register the class a single time.
    static const bool registered = [] {
        WNDCLASSEXW cls{};
        cls.cbSize = sizeof(cls);
        // Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK; the redraw flags repaint
        // all of it when its size changes.
        cls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        cls.lpfnWndProc = PaintedStaticProc;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        cls.lpszClassName = kPaintedStaticClass;
        return RegisterClassExW(&cls) != 0;
    }();
    (void)registered;
    return kPaintedStaticClass;
}

namespace {

HWND OwnerWindow(const CDialog& dialog)
{
    const CWnd* parent = dialog.GetParent();
    HWND owner = parent ? parent->GetSafeHwnd() : nullptr;
    // The owner must be a top-level window, while the parent object may be a control inside one,
    // so its root is taken.
    return owner ? GetAncestor(owner, GA_ROOT) : nullptr;
}

} // namespace

int DialogWindow::RunModal(CDialog& dialog)
{
    const DialogTemplate* tmpl = dialog.GetTemplate();
    if (!tmpl)
        return -1;
    PaintedStaticClass();
    // The buffer has to outlive the call below, which gets only a pointer into it.
    const std::vector<std::uint32_t> bytes = BuildTemplate(*tmpl);
    return CDialog::BackEnd::RunModal(dialog, reinterpret_cast<const DLGTEMPLATE*>(bytes.data()),
                                      OwnerWindow(dialog));
}

int CDialog::BackEnd::RunModal(CDialog& dialog, const DLGTEMPLATE* tmpl, HWND owner)
{
    // Clears what an earlier run of the same object left behind.
    dialog.m_ended = false;
    dialog.m_result = -1;
    // Pushed before the call, because WM_INITDIALOG arrives during it and Proc then asks
    // RunsSystemModal whether to run OnInitDialog itself.
    SystemModalRuns().push_back(&dialog);
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), tmpl, owner,
                                                   DialogWindow::Proc, reinterpret_cast<LPARAM>(&dialog));
    SystemModalRuns().pop_back();
    // The dialog manager returns -1 when it could not make the dialog; otherwise the answer is
    // what CDialog::EndDialog stored.
    if (result == -1)
        return -1;
    return dialog.m_result;
}

// The dialog must have a template, which CreateWindowFromTemplate checks first. Since the dialog
// is not among the system modal runs, WM_INITDIALOG only attaches the window and its controls,
// leaving OnInitDialog and showing to the caller.
bool DialogWindow::Create(CDialog& dialog)
{
    PaintedStaticClass();
    const std::vector<std::uint32_t> bytes = BuildTemplate(*dialog.GetTemplate());
    HWND window = CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(bytes.data()),
        OwnerWindow(dialog), DialogWindow::Proc, reinterpret_cast<LPARAM>(&dialog));
    return window != nullptr;
}

} // namespace ui
