#include "ui/CDialog.h"

#include "ui/CButton.h"
#include "ui/CEdit.h"
#include "ui/CScrollBar.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/CStatic.h"
#include "ui/CWinApp.h"
#include "ui/Desktop.h"
#include "ui/DialogBuilder.h"
#include "ui/DialogWidget.h"
#include "ui/LogFontConversion.h"
#include "ui/ResourceTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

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
    DestroyWindow();
}

QDialog* CDialog::GetDialogWidget() const
{
    return m_dialog;
}

int CDialog::DoModal()
{
    if (!m_template)
        return -1;
    const int result = Desktop::Current().RunModal(*this);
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

void CDialog::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    if (m_dialog)
        m_dialog->done(result);
}

bool CDialog::BeginModal()
{
    m_ended = false;
    m_result = -1;
    if (!CreateWindowFromTemplate())
        return false;
    m_focusFirst = OnInitDialog();
    return true;
}

void CDialog::ShowModal()
{
    if (!m_dialog || m_ended)
        return;
    m_dialog->show();
    m_dialog->activateWindow();
    if (m_focusFirst)
        FocusFirstTabStop();
}

void CDialog::FocusFirstTabStop()
{
    for (const ControlSite& site : m_sites) {
        QWidget* w = site.widget;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(m_dialog)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CDialog::DestroyWindow()
{
    if (!m_dialog)
        return;
    for (ControlSite& site : m_sites) {
        if (site.wrapper)
            site.wrapper->Detach();
    }
    m_sites.clear();
    DialogWidget* widget = m_dialog;
    m_dialog = nullptr;
    Detach();
    delete widget;
}

bool CDialog::CreateWindowFromTemplate()
{
    if (m_dialog)
        return true;
    if (!m_template)
        return false;

    QWidget* owner = m_parent && m_parent->GetSafeWidget() ? m_parent->GetSafeWidget()->window()
                                                           : nullptr;
    m_dialog = new DialogWidget(owner);
    Attach(m_dialog, m_template->id, m_parent);

    m_dialog->setWindowFlags(DialogWindowFlags(m_template->style));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setWindowTitle(QString::fromUtf8(m_template->caption ? m_template->caption : ""));

    m_font = TemplateLogFont(*m_template);
    const QFont font = LogFontToQFont(m_font);
    m_dialog->setFont(font);
    const DialogBaseUnits units = MeasureBaseUnits(font);
    const QSize size = DialogUnitsToPixels(units, 0, 0, m_template->cx, m_template->cy).size();
    m_dialog->setFixedSize(size);

    for (const BuiltControl& c : BuildControls(m_dialog, *m_template, units)) {
        m_sites.push_back(ControlSite{c.tmpl->id, c.tmpl->kind, c.tmpl->style, c.group, c.widget,
                                      nullptr});
        ConnectControl(m_sites.size() - 1);
    }

    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), m_dialog);
    menuKey->setContext(Qt::WindowShortcut);
    QObject::connect(menuKey, &QShortcut::activated, m_dialog, [this] { TrackSystemMenu(); });
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), m_dialog);
    helpKey->setContext(Qt::WindowShortcut);
    QObject::connect(helpKey, &QShortcut::activated, m_dialog, [this] {
        Message msg{MessageKind::Command, ID_HELP};
        DeliverMessage(msg);
    });

    // Centred over the owner (or the screen), so that a dialog that sizes itself in
    // OnInitDialog keeps a sensible top-left corner.
    const QRect area = owner ? owner->frameGeometry()
                             : (QGuiApplication::primaryScreen()
                                    ? QGuiApplication::primaryScreen()->availableGeometry()
                                    : QRect(0, 0, size.width(), size.height()));
    m_dialog->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    // The platform window exists from here on, so the frame is known to OnInitDialog.
    m_dialog->winId();
    return true;
}

void CDialog::ConnectControl(std::size_t index)
{
    const ControlSite& site = m_sites[index];
    const int id = site.id;
    if (auto* button = qobject_cast<QAbstractButton*>(site.widget)) {
        const bool radio = site.kind == ControlKind::RadioButton;
        QObject::connect(button, &QAbstractButton::clicked, m_dialog, [this, index, id, radio] {
            if (radio)
                SelectRadioInGroup(index);
            NotifyCommand(id);
        });
    } else if (auto* edit = qobject_cast<QLineEdit*>(site.widget)) {
        QObject::connect(edit, &QLineEdit::textChanged, m_dialog,
                         [this, id] { NotifyEditChange(id); });
    }
}

void CDialog::SelectRadioInGroup(std::size_t index)
{
    const int group = m_sites[index].group;
    for (std::size_t i = 0; i < m_sites.size(); ++i) {
        if (m_sites[i].group != group || m_sites[i].kind != ControlKind::RadioButton)
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(m_sites[i].widget))
            radio->setChecked(i == index);
    }
}

void CDialog::NotifyCommand(int id)
{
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
    if (!DeliverMessage(msg))
        DefaultMessage(msg);
}

void CDialog::PressEnter()
{
    for (const ControlSite& site : m_sites) {
        auto* button = qobject_cast<QPushButton*>(site.widget);
        if (button && button->isDefault() && button->isVisibleTo(m_dialog)) {
            if (button->isEnabled())
                button->click();
            return;
        }
    }
    Message msg{MessageKind::Command, IDOK};
    DeliverMessage(msg);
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
    std::vector<CMenu::Item> items;
    const std::uint32_t style = m_template ? m_template->style : 0;
    const bool minBox = style & WS_MINIMIZEBOX;
    const bool maxBox = style & WS_MAXIMIZEBOX;
    const bool minimized = m_dialog && m_dialog->isMinimized();
    const bool maximized = m_dialog && m_dialog->isMaximized();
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

void CDialog::TrackSystemMenu()
{
    if (!m_dialog)
        return;
    QMenu menu(m_dialog);
    for (const CMenu::Item& item : SystemMenuItems()) {
        if (item.flags & MF_SEPARATOR) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromUtf8(item.text.c_str()));
        action->setEnabled(!(item.flags & MF_GRAYED));
        action->setData(item.id);
    }
    if (QAction* chosen = menu.exec(m_dialog->mapToGlobal(QPoint(0, 0))))
        SendSysCommand(chosen->data().toUInt());
}

bool CDialog::OnMessage(Message& msg)
{
    if (msg.kind == MessageKind::Command) {
        switch (msg.id) {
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

void CDialog::DefaultMessage(const Message& msg)
{
    if (msg.kind != MessageKind::SysCommand || !m_dialog) {
        CWnd::DefaultMessage(msg);
        return;
    }
    switch (msg.param & 0xFFF0) {
    case SC_CLOSE: {
        Message cancel{MessageKind::Command, IDCANCEL};
        DeliverMessage(cancel);
        break;
    }
    case SC_MINIMIZE: m_dialog->showMinimized(); break;
    case SC_MAXIMIZE: m_dialog->showMaximized(); break;
    case SC_RESTORE: m_dialog->showNormal(); break;
    case SC_MOVE:
        if (QWindow* window = m_dialog->windowHandle())
            window->startSystemMove();
        break;
    case SC_SIZE:
        if (QWindow* window = m_dialog->windowHandle())
            window->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
        break;
    default: break;
    }
}

std::optional<gdi::LOGFONT> CDialog::GetFont() const
{
    if (!m_dialog)
        return std::nullopt;
    return m_font;
}

CWnd* CDialog::SiteWnd(std::size_t index) const
{
    ControlSite& site = m_sites[index];
    if (CWnd* attached = CWnd::FromWidget(site.widget))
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
    site.wrapper->Attach(site.widget, site.id, const_cast<CDialog*>(this));
    return site.wrapper.get();
}

CWnd* CDialog::GetDlgItem(int id) const
{
    for (std::size_t i = 0; i < m_sites.size(); ++i) {
        if (m_sites[i].id == id)
            return SiteWnd(i);
    }
    return nullptr;
}

} // namespace ui
