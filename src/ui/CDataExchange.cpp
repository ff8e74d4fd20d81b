#include "ui/CDataExchange.h"

#include "base/TextUtil.h"
#include "gdi/CodePage.h"

#include "ui/AppTitle.h"
#include "ui/CButton.h"
#include "ui/CEdit.h"
#include "ui/CWnd.h"
#include "ui/DialogInteger.h"

#include <cstdio>

namespace ui {
namespace {

// The text a control shows for value.
std::string AsShown(const std::string& value)
{
    return CWnd::TextAsShown(value);
}

// Code points as UTF-8; one that is no character becomes U+FFFD.
std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

// The code points of UTF-8 text (a control's text); a byte that starts no well-formed
// character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();)
        out += NextUtf8Character(text, i);
    return out;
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
        std::fprintf(stderr, "data exchange: the dialog has no control %d\n", id);
    m_lastControl = control;
    return control;
}

void CDataExchange::Fail()
{
    m_failed = true;
    if (!m_lastControl)
        return;
    m_lastControl->SetFocus();
    CEdit::SetSelOf(m_lastControl, 0, -1);
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    if (pDX->Failed() || control.GetSafeHwnd())
        return;
    CWnd* site = pDX->PrepareCtrl(id);
    if (!site || !site->GetSafeHwnd())
        return;
    control.Attach(site->GetSafeHwnd(), id, pDX->m_pDlgWnd);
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
    const std::string shown = EncodeUtf8(decoded);
    const std::string text = control->GetWindowText();
    if (text == shown)
        return;
    if (!pDX->m_bSaveAndValidate) {
        control->SetWindowText(shown);
        return;
    }
    value = codePage.Encode(DecodeUtf8(text));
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
        value = CButton::GetCheckOf(control);
        return;
    }
    if (value < 0 || value > 2)
        value = 0;
    CButton::SetCheckOf(control, value);
}

} // namespace ui
