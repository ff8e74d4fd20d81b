/*
 * Runs a template dialog from creation to result and routes what its controls and window send.
 * DoModal hands the dialog to the current desktop; BeginModal makes the window and lets
 * OnInitDialog fill the controls. Notifications become Message objects that go through
 * DeliverMessage, and OnMessage gives OK, Cancel and Help their standard meaning. Controls are
 * reached through GetDlgItem, which makes wrapper objects when they are first needed.
 */
#include "ui/CDialog.h"

#include "ui/CButton.h"
#include "ui/CEdit.h"
#include "ui/CScrollBar.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/CStatic.h"
#include "ui/CWinApp.h"
#include "ui/Desktop.h"
#include "ui/ResourceTable.h"

namespace ui {

CDialog::CDialog(int templateId, CWnd* parent) : m_template(FindDialogTemplate(templateId))
{
    m_parent = parent;
}

CDialog::CDialog(const DialogTemplate* tmpl, CWnd* parent) : m_template(tmpl)
{
    m_parent = parent;
}

CDialog::~CDialog()
{
    // DoModal already destroys the window; this covers a dialog whose run was started through
    // BeginModal directly.
    DestroyWindow();
}

int CDialog::DoModal()
{
    if (!m_template)
        return -1;
    const int result = Desktop::Current().RunModal(*this);
    // The controls are gone once DoModal returns, so a caller reads the members that OnOK filled,
    // not the controls.
    DestroyWindow();
    return result;
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool CDialog::BeginModal()
{
    // Reset before OnInitDialog, so that the end and result of an earlier run do not carry over
    // when the same object is shown again.
    m_ended = false;
    m_result = -1;
    if (!CreateWindowFromTemplate())
        return false;
    m_focusFirst = OnInitDialog();
    return true;
}

void CDialog::NotifyCommand(int id)
{
    // Writing a member into a control can itself raise a notification; handling it in the middle
    // of an exchange would act on members and controls that do not match yet.
    if (InDataExchange())
        return;
    Message msg{MessageKind::Command, id};
    DeliverMessage(msg);
}

void CDialog::NotifyEditChange(int id)
{
    if (InDataExchange())
        return;
    Message msg{MessageKind::EditChange, id};
    DeliverMessage(msg);
}

void CDialog::SendSysCommand(UINT command)
{
    Message msg{MessageKind::SysCommand};
    msg.param = command;
    // The default action runs only when no handler took the command, so a handler can replace what
    // closing does.
    if (!DeliverMessage(msg))
        DefaultMessage(msg);
}

CMenu* CDialog::GetSystemMenu(bool revert)
{
    if (revert) {
        m_systemMenu.RemoveAll();
        return nullptr;
    }
    return &m_systemMenu;
}

std::vector<CMenu::Item> CDialog::SystemMenuItems() const
{
    // Built anew on each call because the greyed items follow the window state. With only
    // WS_MINIMIZEBOX and a normal window: Restore (grey), Move, Minimize, a separator, Close, then
    // the appended items.
    std::vector<CMenu::Item> items;
    const std::uint32_t style = m_template ? m_template->style : 0;
    const bool minBox = style & WS_MINIMIZEBOX;
    const bool maxBox = style & WS_MAXIMIZEBOX;
    const bool minimized = IsIconic();
    const bool maximized = IsZoomed();
    if (minBox || maxBox)
        items.push_back({minimized || maximized ? MF_STRING : MF_GRAYED, SC_RESTORE, "&Restore"});
    items.push_back({minimized || maximized ? MF_GRAYED : MF_STRING, SC_MOVE, "&Move"});
    if (minBox)
        items.push_back({minimized ? MF_GRAYED : MF_STRING, SC_MINIMIZE, "Mi&nimize"});
    if (maxBox)
        items.push_back({maximized ? MF_GRAYED : MF_STRING, SC_MAXIMIZE, "Ma&ximize"});
    items.push_back({MF_SEPARATOR, 0, {}});
    items.push_back({MF_STRING, SC_CLOSE, "&Close\tAlt+F4"});
    for (const CMenu::Item& item : m_systemMenu.Items())
        items.push_back(item);
    return items;
}

bool CDialog::OnMessage(Message& msg)
{
    if (msg.kind == MessageKind::Command) {
        switch (msg.id) {
        // OnOK and OnCancel are virtual, so a derived dialog can change them without a table
        // entry.
        case IDOK: OnOK(); return true;
        case IDCANCEL: OnCancel(); return true;
        case ID_HELP:
            if (CWinApp* app = AfxGetApp())
                return app->OnMessage(msg);
            return false;
        default: break;
        }
    }
    return CWnd::OnMessage(msg);
}

std::optional<gdi::LOGFONT> CDialog::GetFont() const
{
    if (!GetSafeHwnd())
        return std::nullopt;
    return m_font;
}

CWnd* CDialog::SiteWnd(std::size_t index) const
{
    // m_sites is mutable, so this const method can store the wrapper it makes. An object the
    // program attached itself, as DDX_Control does, wins over a wrapper. The site owns the
    // wrapper, so callers must not delete the pointer.
    ControlSite& site = m_sites[index];
    if (CWnd* attached = CWnd::FromHandle(site.window))
        return attached;
    if (!site.wrapper) {
        switch (site.kind) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox: site.wrapper = std::make_unique<CButton>(); break;
        case ControlKind::Edit: site.wrapper = std::make_unique<CEdit>(); break;
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar: site.wrapper = std::make_unique<CScrollBar>(); break;
        case ControlKind::UpDown: site.wrapper = std::make_unique<CSpinButtonCtrl>(); break;
        default: site.wrapper = std::make_unique<CStatic>(); break;
        }
    }
    site.wrapper->Attach(site.window, site.id, const_cast<CDialog*>(this));
    return site.wrapper.get();
}

CWnd* CDialog::GetDlgItem(int id) const
{
    // The controls went with the window, also where the window system took it first.
    if (!GetSafeHwnd())
        return nullptr;
    // With duplicate ids the first control in m_sites is found.
    for (std::size_t i = 0; i < m_sites.size(); ++i) {
        if (m_sites[i].id == id)
            return SiteWnd(i);
    }
    return nullptr;
}

} // namespace ui
