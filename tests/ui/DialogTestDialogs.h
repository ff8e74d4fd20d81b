/*
 * Describes two small dialogs as constant templates and gives the richer one classes whose
 * handlers only count or store what reaches them. A test drives the window and then reads the
 * public fields, which grow until the test clears them. DoDataExchange ties the template's static
 * to m_swatch, so the paints and clicks of that control land in the Swatch member.
 */
#pragma once
// The dialogs of the dialog suites (DialogTest.cpp on every back end, DialogQtTest.cpp on
// Qt alone): a dialog with a custom-painted notify static, a plain static, a default button
// and "Done", which records its system commands, cancels and sizes; and one with OK and no
// default button.

#include "ui/CDataExchange.h"
#include "ui/CDialog.h"
#include "ui/CPaintDC.h"
#include "ui/CStatic.h"
#include "ui/MessageMap.h"

#include <utility>
#include <vector>

namespace dialogtest {

using namespace ui;

// The low four bits of IDM_ABOUTBOX are zero, so the mask in OnSysCommand leaves it whole: 0x0010
// & 0xFFF0 is 0x0010.
enum : int { kEdit = 301, kGo = 302, kSwatch = 303, kPlain = 304, IDM_ABOUTBOX = 0x0010 };

inline constexpr ControlTemplate kControls[] = {
    {kEdit, ControlKind::Edit, "", 7, 7, 60, 12, WS_TABSTOP | WS_BORDER},
    {kSwatch, ControlKind::Static, "", 7, 25, 40, 20, SS_SUNKEN | WS_BORDER | SS_NOTIFY},
    {kPlain, ControlKind::Static, "", 50, 25, 20, 20, SS_SUNKEN},
    {kGo, ControlKind::PushButton, "Go", 80, 7, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Done", 80, 24, 50, 14, WS_TABSTOP},
};
inline constexpr DialogTemplate kTemplate{902, "Window", 140, 50, "MS Sans Serif", 8,
                                   DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, kControls};

inline constexpr ControlTemplate kOkControls[] = {
    {kEdit, ControlKind::Edit, "", 7, 7, 60, 12, WS_TABSTOP | WS_BORDER},
    {IDOK, ControlKind::PushButton, "OK", 80, 7, 50, 14, WS_TABSTOP},
};
// No button here has BS_DEFPUSHBUTTON, so Enter finds no default button to press.
inline constexpr DialogTemplate kOkTemplate{903, "No default", 140, 30, "MS Sans Serif", 8,
                                     WS_CAPTION | WS_SYSMENU, kOkControls};

inline constexpr gdi::COLORREF kSwatchColor = gdi::RGB(0x30, 0x20, 0x10);

class Swatch : public CStatic {
public:
    std::vector<Message> mouse;
    int paints = 0;
    CRect paintedClient{};

    void OnPaint()
    {
        ++paints;
        CPaintDC dc(this);
        paintedClient = dc.ClientRect();
        dc.GetDC().FillSolidRect(dc.ClientRect(), kSwatchColor);
    }
    void OnLButtonUp(UINT flags, CPoint p)
    {
        Message m{MessageKind::LButtonUp};
        m.param = flags;
        m.x = p.x;
        m.y = p.y;
        mouse.push_back(m);
    }
    void OnLButtonDblClk(UINT, CPoint p)
    {
        // Unlike OnLButtonUp, this drops the flags: param keeps its initial value.
        Message m{MessageKind::LButtonDblClk};
        m.x = p.x;
        m.y = p.y;
        mouse.push_back(m);
    }
    DECLARE_MESSAGE_MAP()
};

class WindowDialog : public CDialog {
public:
    explicit WindowDialog(CWnd* parent = nullptr) : CDialog(&kTemplate, parent) {}

    Swatch m_swatch;
    int m_go = 0;
    int m_cancels = 0;
    bool m_endOnCancel = false;
    std::vector<UINT> m_sysCommands;
    std::vector<std::pair<int, int>> m_sizes;

    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kSwatch, m_swatch); }
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (CMenu* menu = GetSystemMenu(false)) {
            menu->AppendMenu(MF_SEPARATOR);
            menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, "&About Quillet...");
        }
        return true;
    }
    void OnCancel() override
    {
        ++m_cancels;
        // Without the flag the base class is not called and the dialog stays open, so one test can
        // cancel several times.
        if (m_endOnCancel)
            CDialog::OnCancel();
    }
    void OnGo() { ++m_go; }
    void OnSysCommand(UINT id, LPARAM lParam)
    {
        m_sysCommands.push_back(id);
        // The About command stops here; other commands go on to the base class, which turns
        // SC_CLOSE into a cancel.
        if ((id & 0xFFF0) != IDM_ABOUTBOX)
            CDialog::OnSysCommand(id, lParam);
    }
    void OnSize(UINT, int cx, int cy) { m_sizes.emplace_back(cx, cy); }

    DECLARE_MESSAGE_MAP()
};

} // namespace dialogtest
