#include "ui/CDataExchange.h"

#include "gdi/CodePage.h"

#include "ui/AppTitle.h"
#include "ui/CButton.h"
#include "ui/CWnd.h"
#include "ui/DialogInteger.h"

#include <QDebug>
#include <QLineEdit>
#include <QString>

namespace ui {
namespace {

// The text a control shows for value: the controls hold Unicode, so bytes that are not
// UTF-8 come back as replacement characters.
std::string AsShown(const std::string& value)
{
    return QString::fromUtf8(value.data(), qsizetype(value.size())).toUtf8().toStdString();
}

// The control an exchange step works on; null once the exchange has failed or when the
// dialog has no such control.
CWnd* ExchangedControl(CDataExchange* pDX, int id)
{
    return pDX->Failed() ? nullptr : pDX->PrepareCtrl(id);
}

} // namespace

CDataExchange::CDataExchange(CWnd* dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
{
}

CWnd* CDataExchange::PrepareCtrl(int id)
{
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    if (!control)
        qWarning("data exchange: the dialog has no control %d", id);
    m_lastControl = control;
    return control;
}

void CDataExchange::Fail()
{
    m_failed = true;
    if (!m_lastControl)
        return;
    m_lastControl->SetFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(m_lastControl->GetSafeWidget()))
        edit->selectAll();
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    if (pDX->Failed() || control.GetSafeWidget())
        return;
    CWnd* site = pDX->PrepareCtrl(id);
    if (!site || !site->GetSafeWidget())
        return;
    control.Attach(site->GetSafeWidget(), id, pDX->m_pDlgWnd);
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value)
{
    CWnd* control = ExchangedControl(pDX, id);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate) {
        // A field that still shows the member keeps the member's own bytes, so reading the
        // controls never rewrites text that is not UTF-8 (a path from the settings file).
        std::string text = control->GetWindowText();
        if (text != AsShown(value))
            value = std::move(text);
    } else if (control->GetWindowText() != AsShown(value)) {
        // Writing only what differs keeps the caret and selection of an unchanged field.
        control->SetWindowText(value);
    }
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value, const gdi::CodePage& codePage)
{
    CWnd* control = ExchangedControl(pDX, id);
    if (!control)
        return;
    const std::u32string decoded = codePage.Decode(value);
    const std::string shown =
        QString::fromUcs4(decoded.data(), qsizetype(decoded.size())).toUtf8().toStdString();
    const std::string text = control->GetWindowText();
    if (text == shown)
        return;
    if (!pDX->m_bSaveAndValidate) {
        control->SetWindowText(shown);
        return;
    }
    const QList<uint> typed = QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4();
    value = codePage.Encode(std::u32string(typed.begin(), typed.end()));
}

void DDX_Text(CDataExchange* pDX, int id, std::int32_t& value)
{
    CWnd* control = ExchangedControl(pDX, id);
    if (!control)
        return;
    if (!pDX->m_bSaveAndValidate) {
        const std::string text = std::to_string(value);
        if (control->GetWindowText() != text)
            control->SetWindowText(text);
        return;
    }
    if (const std::optional<std::int32_t> read = ReadDialogInteger(control->GetWindowText())) {
        value = *read;
        return;
    }
    pDX->m_pDlgWnd->MessageBox(kPleaseEnterInteger, AfxGetAppTitle(), MB_OK | MB_ICONWARNING);
    pDX->Fail();
}

void DDX_Check(CDataExchange* pDX, int id, std::int32_t& value)
{
    CWnd* control = ExchangedControl(pDX, id);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = CButton::GetCheckOf(control->GetSafeWidget());
        return;
    }
    if (value < 0 || value > 2)
        value = 0;
    CButton::SetCheckOf(control->GetSafeWidget(), value);
}

} // namespace ui
