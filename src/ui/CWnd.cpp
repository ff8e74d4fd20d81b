/*
 * Holds the window logic that needs no back end: message delivery, default processing, icons, data
 * exchange and message boxes. A delivered message is remembered while its handler runs, so
 * Default() can pass it to DefaultMessage, which derived windows override. The default handlers
 * instead rebuild a message from their arguments, so a derived handler can pass on changed values.
 * Message boxes become a request to the current Desktop.
 */
#include "ui/CWnd.h"

#include "ui/AppTitle.h"
#include "ui/CDataExchange.h"
#include "ui/Desktop.h"

namespace ui {

CWnd::~CWnd()
{
    Detach();
}

CWnd* CWnd::GetDlgItem(int) const
{
    return nullptr;
}

HICON CWnd::SetIcon(HICON icon, bool bigIcon)
{
    HICON& slot = bigIcon ? m_bigIcon : m_smallIcon;
    const HICON previous = slot;
    slot = icon;
    ShowWindowIcons();
    return previous;
}

HICON CWnd::GetIcon(bool bigIcon) const
{
    return bigIcon ? m_bigIcon : m_smallIcon;
}

HICON CWnd::QueryDragIcon()
{
    Message msg{MessageKind::QueryDragIcon};
    // A handler that takes the message but leaves the icon null still falls through to the big
    // icon.
    if (DeliverMessage(msg) && msg.icon)
        return msg.icon;
    return m_bigIcon;
}

bool CWnd::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    // Counts nested exchanges, since DoDataExchange may itself lead to another UpdateData on this
    // window.
    ++m_exchangeDepth;
    DoDataExchange(&dx);
    --m_exchangeDepth;
    return !dx.Failed();
}

void CWnd::DoDataExchange(CDataExchange*)
{
}

int CWnd::MessageBox(const std::string& text, const std::string& caption, UINT type)
{
    Desktop::MessageBoxRequest request;
    request.text = text;
    request.caption = caption.empty() ? AfxGetAppTitle() : caption;
    // The type packs three fields: bits 0-3 choose the buttons, 4-7 the icon, 8-11 the default
    // button. Button sets other than MB_YESNO become a single OK, and Yes is the default unless
    // MB_DEFBUTTON2 is given.
    request.buttons = (type & 0xF) == MB_YESNO ? Desktop::Buttons::YesNo : Desktop::Buttons::Ok;
    request.icon = (type & 0xF0) == MB_ICONWARNING ? Desktop::Icon::Warning : Desktop::Icon::None;
    if (request.buttons == Desktop::Buttons::YesNo)
        request.defaultButton = (type & 0xF00) == MB_DEFBUTTON2 ? IDNO : IDYES;
    else
        request.defaultButton = IDOK;
    return Desktop::Current().MessageBox(this, request);
}

void CWnd::Default()
{
    DefaultMessage(m_lastMessage);
}

bool CWnd::DeliverMessage(Message& msg)
{
    // Handlers can cause further deliveries to the same window. Restoring the outer message
    // afterwards lets the outer handler still call Default() for its own message rather than the
    // nested one. The saved copy is taken before the handler runs, so its changes to msg don't
    // reach Default().
    const Message outer = m_lastMessage;
    m_lastMessage = msg;
    const bool handled = OnMessage(msg);
    m_lastMessage = outer;
    return handled;
}

bool CWnd::DeliverPaint()
{
    Message msg{MessageKind::Paint};
    // Restores the earlier value instead of false, so a nested paint doesn't end the outer one's
    // painting state.
    const bool outer = m_painting;
    m_painting = true;
    const bool handled = DeliverMessage(msg);
    m_painting = outer;
    return handled;
}

void CWnd::OnPaint()
{
    DefaultMessage(Message{MessageKind::Paint});
}

void CWnd::OnSize(UINT type, int cx, int cy)
{
    Message msg{MessageKind::Size};
    msg.param = type;
    msg.x = cx;
    msg.y = cy;
    DefaultMessage(msg);
}

void CWnd::OnSysCommand(UINT id, LPARAM lParam)
{
    Message msg{MessageKind::SysCommand};
    msg.param = id;
    msg.lParam = lParam;
    DefaultMessage(msg);
}

void CWnd::DefaultMouseMessage(MessageKind kind, UINT flags, CPoint point)
{
    Message msg{kind};
    msg.param = flags;
    msg.x = point.x;
    msg.y = point.y;
    DefaultMessage(msg);
}

void CWnd::OnLButtonUp(UINT flags, CPoint point)
{
    DefaultMouseMessage(MessageKind::LButtonUp, flags, point);
}

void CWnd::OnLButtonDblClk(UINT flags, CPoint point)
{
    DefaultMouseMessage(MessageKind::LButtonDblClk, flags, point);
}

HICON CWnd::OnQueryDragIcon()
{
    return m_bigIcon;
}

void CWnd::DefaultMessage(const Message&)
{
    // Painting, sizing and mouse messages need nothing beyond what the widget does itself.
}

void CWnd::ScreenToClient(CRect* rect) const
{
    if (!rect)
        return;
    // Only the top-left corner is converted; the far edges are rebuilt from the unchanged width
    // and height.
    CPoint topLeft{rect->left, rect->top};
    ScreenToClient(&topLeft);
    *rect = CRect{topLeft.x, topLeft.y, topLeft.x + rect->Width(), topLeft.y + rect->Height()};
}

void CWnd::ClientToScreen(CRect* rect) const
{
    if (!rect)
        return;
    CPoint topLeft{rect->left, rect->top};
    ClientToScreen(&topLeft);
    *rect = CRect{topLeft.x, topLeft.y, topLeft.x + rect->Width(), topLeft.y + rect->Height()};
}

} // namespace ui
