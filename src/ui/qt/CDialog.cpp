/*
 * Runs a dialog on a Qt window: builds it from its template, turns Qt signals into framework
 * messages, and handles focus, Enter, the system menu and closing. CreateWindowFromTemplate has to
 * come before ShowModal; it fills m_sites, one entry per control, which the focus, radio and Enter
 * code then walks in order. EndDialog records the result and closes the window, while
 * DestroyWindow lets go of the controls and deletes it.
 */
#include "ui/CDialog.h"

#include "ui/qt/DialogBuilder.h"
#include "ui/qt/DialogWidget.h"
#include "ui/qt/LogFontConversion.h"
#include "ui/qt/QtWindow.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace ui {
namespace {

// The dialog's window; null before it is made and once it is gone.
DialogWidget* WindowOf(const CDialog& dialog)
{
    // The cast relies on the attached widget being the DialogWidget that CreateWindowFromTemplate
    // makes.
    return static_cast<DialogWidget*>(WidgetOf(dialog));
}

} // namespace

void CDialog::EndDialog(int result)
{
    DialogWidget* const dialogWindow = WindowOf(*this);
    // Recorded even without a window, and m_ended keeps ShowModal from showing a dialog that was
    // ended before it came up.
    m_result = result;
    m_ended = true;
    if (dialogWindow)
        dialogWindow->done(result);
}

void CDialog::ShowModal()
{
    DialogWidget* const dialogWindow = WindowOf(*this);
    if (!dialogWindow || m_ended)
        return;
    dialogWindow->show();
    dialogWindow->activateWindow();
    if (m_focusFirst)
        FocusFirstTabStop();
}

void CDialog::FocusFirstTabStop()
{
    DialogWidget* const dialogWindow = WindowOf(*this);
    for (const ControlSite& site : m_sites) {
        QWidget* w = ToWidget(site.window);
        // isVisibleTo asks whether the control shows whenever the dialog does, so the answer does
        // not depend on the dialog being on screen yet.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(dialogWindow)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CDialog::DestroyWindow()
{
    // The wrappers let go first, since the control widgets are deleted along with the dialog's
    // window below.
    for (ControlSite& site : m_sites) {
        if (site.wrapper)
            site.wrapper->Detach();
    }
    m_sites.clear();
    // The window has an owner for its place on the screen, and Qt deletes it with that
    // owner when the owner goes first: the handle is dropped then, and nothing is left to
    // delete here.
    DialogWidget* window = WindowOf(*this);
    // Detached after the pointer is read and before the delete, so this object holds no handle to
    // a widget being destroyed. Deleting null does nothing.
    Detach();
    delete window;
}

bool CDialog::CreateWindowFromTemplate()
{
    // A second call keeps the existing window and reports success.
    if (GetSafeHwnd())
        return true;
    if (!m_template)
        return false;

    // window() climbs to the top-level widget, so a parent that is itself a control still gives a
    // proper owner.
    QWidget* owner = WidgetOf(m_parent) ? WidgetOf(m_parent)->window() : nullptr;
    auto* const dialogWindow = new DialogWidget(owner);
    Attach(ToHandle(dialogWindow), m_template->id, m_parent);

    dialogWindow->setWindowFlags(DialogWindowFlags(m_template->style));
    dialogWindow->setWindowModality(Qt::ApplicationModal);
    dialogWindow->setWindowTitle(QString::fromUtf8(m_template->caption ? m_template->caption : ""));

    // The font comes first: the base units are measured from it, and the dialog's size and the
    // controls built below depend on those units.
    m_font = TemplateLogFont(*m_template);
    const QFont font = LogFontToQFont(m_font);
    dialogWindow->setFont(font);
    const DialogBaseUnits units = MeasureBaseUnits(font);
    const QSize size = DialogUnitsToPixels(units, 0, 0, m_template->cx, m_template->cy).size();
    dialogWindow->setFixedSize(size);

    for (const BuiltControl& c : BuildControls(dialogWindow, *m_template, units)) {
        // Stored before ConnectControl, which finds the entry by its index. Indexes stay valid
        // while the vector grows; references into it may not.
        m_sites.push_back(ControlSite{c.tmpl->id, c.tmpl->kind, c.tmpl->style, c.group,
                                      ToHandle(c.widget), nullptr});
        ConnectControl(m_sites.size() - 1);
    }

    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), dialogWindow);
    menuKey->setContext(Qt::WindowShortcut);
    QObject::connect(menuKey, &QShortcut::activated, dialogWindow, [this] { TrackSystemMenu(); });
    // The same menu as the dialog's context menu; controls with a menu of their own (the
    // edits' Copy and Paste) keep it.
    dialogWindow->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(dialogWindow, &QWidget::customContextMenuRequested, dialogWindow,
                     [this, dialogWindow](const QPoint& pos) {
                         const QPoint at = dialogWindow->mapToGlobal(pos);
                         TrackSystemMenu(CPoint{at.x(), at.y()});
                     });
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), dialogWindow);
    helpKey->setContext(Qt::WindowShortcut);
    QObject::connect(helpKey, &QShortcut::activated, dialogWindow, [this] {
        Message msg{MessageKind::Command, ID_HELP};
        DeliverMessage(msg);
    });

    // Centred over the owner (or the screen), so that a dialog that sizes itself in
    // OnInitDialog keeps a sensible top-left corner.
    const QRect area = owner ? owner->frameGeometry()
                             : (QGuiApplication::primaryScreen()
                                    ? QGuiApplication::primaryScreen()->availableGeometry()
                                    : QRect(0, 0, size.width(), size.height()));
    // Half the client size is taken off the centre: a 300 x 200 dialog over a centre of 500, 400
    // gets its corner at 350, 300.
    dialogWindow->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    // The platform window exists from here on, so the frame is known to OnInitDialog.
    dialogWindow->winId();
    return true;
}

void CDialog::ConnectControl(std::size_t index)
{
    DialogWidget* const dialogWindow = WindowOf(*this);
    const ControlSite& site = m_sites[index];
    const int id = site.id;
    if (auto* button = qobject_cast<QAbstractButton*>(ToWidget(site.window))) {
        const bool radio = site.kind == ControlKind::RadioButton;
        // The lambda holds copies, not site, because m_sites may still move its entries. The radio
        // group is settled before the command goes out, so a handler sees the new choice.
        // setChecked does not emit clicked, so settling the group sends no further commands.
        QObject::connect(button, &QAbstractButton::clicked, dialogWindow, [this, index, id, radio] {
            if (radio)
                SelectRadioInGroup(index);
            NotifyCommand(id);
        });
    } else if (auto* edit = qobject_cast<QLineEdit*>(ToWidget(site.window))) {
        // textChanged also fires when the program sets the text, not only when the user types.
        QObject::connect(edit, &QLineEdit::textChanged, dialogWindow,
                         [this, id] { NotifyEditChange(id); });
    }
}

void CDialog::SelectRadioInGroup(std::size_t index)
{
    const int group = m_sites[index].group;
    for (std::size_t i = 0; i < m_sites.size(); ++i) {
        // Other kinds of control with the same group number keep their state.
        if (m_sites[i].group != group || m_sites[i].kind != ControlKind::RadioButton)
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(ToWidget(m_sites[i].window)))
            radio->setChecked(i == index);
    }
}

void CDialog::PressEnter()
{
    DialogWidget* const dialogWindow = WindowOf(*this);
    for (const ControlSite& site : m_sites) {
        auto* button = qobject_cast<QPushButton*>(ToWidget(site.window));
        // The first visible default button decides. If it is disabled, Enter does nothing; IDOK is
        // sent only when there is no such button.
        if (button && button->isDefault() && button->isVisibleTo(dialogWindow)) {
            if (button->isEnabled())
                button->click();
            return;
        }
    }
    Message msg{MessageKind::Command, IDOK};
    DeliverMessage(msg);
}

void CDialog::TrackSystemMenu(std::optional<CPoint> at)
{
    DialogWidget* const dialogWindow = WindowOf(*this);
    if (!dialogWindow)
        return;
    QMenu menu(dialogWindow);
    for (const CMenu::Item& item : SystemMenuItems()) {
        if (item.flags & MF_SEPARATOR) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromUtf8(item.text.c_str()));
        action->setEnabled(!(item.flags & MF_GRAYED));
        // The command id travels with the action and is read back once the user has chosen.
        action->setData(item.id);
    }
    const QPoint where = at ? QPoint(at->x, at->y) : dialogWindow->mapToGlobal(QPoint(0, 0));
    // exec waits for the choice and returns null when the menu is dismissed, in which case no
    // command is sent.
    if (QAction* chosen = menu.exec(where))
        SendSysCommand(chosen->data().toUInt());
}

void CDialog::DefaultMessage(const Message& msg)
{
    DialogWidget* const dialogWindow = WindowOf(*this);
    if (msg.kind != MessageKind::SysCommand || !dialogWindow) {
        CWnd::DefaultMessage(msg);
        return;
    }
    // Clears the low four bits, so 0xF012 is handled as SC_MOVE, 0xF010.
    switch (msg.param & 0xFFF0) {
    case SC_CLOSE: {
        // Closing goes out as the cancel command, so the dialog's own handler for IDCANCEL gets to
        // decide what happens.
        Message cancel{MessageKind::Command, IDCANCEL};
        DeliverMessage(cancel);
        break;
    }
    case SC_MINIMIZE: dialogWindow->showMinimized(); break;
    case SC_MAXIMIZE: dialogWindow->showMaximized(); break;
    case SC_RESTORE: dialogWindow->showNormal(); break;
    case SC_MOVE:
        // windowHandle is null while the widget has no native window. The window system carries
        // out the move from here, as it does the resize below.
        if (QWindow* window = dialogWindow->windowHandle())
            window->startSystemMove();
        break;
    case SC_SIZE:
        if (QWindow* window = dialogWindow->windowHandle())
            window->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
        break;
    default: break;
    }
}

} // namespace ui
