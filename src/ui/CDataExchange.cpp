#include "ui/CDataExchange.h"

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
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The code points of UTF-8 text (a control's text); a byte that starts no well-formed
// character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                       : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F
                                                                                    : lead & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && c >= kSmallest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        out += valid ? c : char32_t(0xFFFD);
        i += valid ? std::size_t(length) : 1;
    }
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
